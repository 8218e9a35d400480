#include "WholeFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace zorek {

namespace {

constexpr qsizetype kWriteSize = 1 << 16;

// Why the last system call failed, in the system's words ("No space left on
// device"): Qt's own text for a failed write is often only "Unknown error".
QString systemReason(const QFileDevice& file)
{
    const int code = errno;
    if (code != 0) {
        return QString::fromLocal8Bit(std::strerror(code));
    }
    return file.errorString();
}

} // namespace

WholeFileWriter::WholeFileWriter(const QString& path, FileAccess access)
    : m_file(path)
{
    // A link at the name is replaced, never written through: the save-file would
    // resolve it and overwrite whatever file it points at (a planted link at
    // Players.csv would cost the operator the file at its target).
    if (QFileInfo(path).isSymLink() && !QFile::remove(path)) {
        m_failure = QStringLiteral("a link stands at its name and cannot be removed");
        return;
    }
    errno = 0;
    if (!m_file.open(QIODevice::WriteOnly)) {
        m_failure = systemReason(m_file);
        return;
    }
    if (access == FileAccess::OwnerOnly) {
        m_file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    m_buffer.reserve(kWriteSize);
}

WholeFileWriter::~WholeFileWriter()
{
    if (m_file.isOpen()) {
        m_file.cancelWriting();
    }
}

bool WholeFileWriter::spill()
{
    if (!m_failure.isEmpty()) {
        return false;
    }
    // A save-file can commit after a short write (a full disk): check every step.
    errno = 0;
    if (m_file.write(m_buffer) != m_buffer.size()) {
        m_failure = systemReason(m_file);
        if (m_failure.isEmpty()) {
            m_failure = QStringLiteral("it could not be written whole");
        }
    }
    m_buffer.clear();
    return m_failure.isEmpty();
}

void WholeFileWriter::append(std::string_view bytes)
{
    if (!m_failure.isEmpty()) {
        return;
    }
    m_buffer.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (m_buffer.size() >= kWriteSize) {
        spill();
    }
}

QString WholeFileWriter::commit()
{
    if (!m_buffer.isEmpty()) {
        spill();
    }
    errno = 0;
    if (m_failure.isEmpty() && !m_file.flush()) {
        m_failure = systemReason(m_file);
    }
    if (!m_failure.isEmpty()) {
        // The save-file removes its temporary when it goes; the old file stays.
        m_file.cancelWriting();
        return m_failure;
    }
    errno = 0;
    if (!m_file.commit()) {
        return systemReason(m_file);
    }
    // The save-file synced the bytes before its rename; the rename itself lasts
    // only once the folder is synced too.
    SyncFolderOf(m_file.fileName());
    return {};
}

namespace {

bool syncOpened(const QByteArray& name, int flags)
{
    const int fd = ::open(name.constData(), flags | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace

bool SyncFile(const QString& path)
{
    return syncOpened(QFile::encodeName(path), O_RDONLY);
}

bool SyncFolderOf(const QString& path)
{
    return syncOpened(QFile::encodeName(QFileInfo(path).absolutePath()), O_RDONLY | O_DIRECTORY);
}

QString WriteWholeFile(const QString& path, const QByteArray& bytes, FileAccess access)
{
    WholeFileWriter file(path, access);
    file.append(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return file.commit();
}

} // namespace zorek

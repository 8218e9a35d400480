#include "WholeFile.h"

#include <QCoreApplication>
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

QString WholeFileWriter::finish()
{
    if (m_finished) {
        return m_failure;
    }
    m_finished = true;
    if (!m_buffer.isEmpty()) {
        spill();
    }
    errno = 0;
    if (m_failure.isEmpty() && !m_file.flush()) {
        m_failure = systemReason(m_file);
    }
    // A full disk may tell only when the bytes land.
    errno = 0;
    if (m_failure.isEmpty() && ::fsync(m_file.handle()) != 0) {
        m_failure = systemReason(m_file);
    }
    return m_failure;
}

QString WholeFileWriter::commit()
{
    finish();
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

QString TemporaryNameBeside(const QString& path, const char* kind)
{
    return path + u'.' + QLatin1String(kind) + u'-'
        + QString::number(QCoreApplication::applicationPid());
}

namespace {

QString lastReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

int createTemporary(const QByteArray& name)
{
    // unlink() takes away a link itself, never its target.
    if (::unlink(name.constData()) != 0 && errno != ENOENT) {
        return -1;
    }
    return ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

} // namespace

QString MakeTemporaryFile(const QString& path)
{
    const int fd = createTemporary(QFile::encodeName(path));
    if (fd < 0) {
        return lastReason();
    }
    ::close(fd);
    return {};
}

QString ReplaceFileWhole(const QString& path, const QByteArray& bytes)
{
    const QByteArray temporary = QFile::encodeName(TemporaryNameBeside(path, "new"));
    const int fd = createTemporary(temporary);
    if (fd < 0) {
        return lastReason();
    }
    const auto fail = [&temporary, fd](bool open) {
        const QString why = lastReason();
        if (open) {
            ::close(fd);
        }
        ::unlink(temporary.constData());
        return why;
    };
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t wrote
            = ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            if (wrote == 0) {
                errno = ENOSPC;
            }
            return fail(true);
        }
        done += wrote;
    }
    // A full disk may only tell at the sync (space is taken when the bytes land).
    if (::fsync(fd) != 0) {
        return fail(true);
    }
    if (::close(fd) != 0) {
        return fail(false);
    }
    if (::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        return fail(false);
    }
    SyncFolderOf(path);
    return {};
}

QString WriteWholeFile(const QString& path, const QByteArray& bytes, FileAccess access)
{
    WholeFileWriter file(path, access);
    file.append(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return file.commit();
}

} // namespace zorek

#include "OpenFailure.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace zorek {

namespace {

// An encrypted file is whole pages of random-looking bytes; a plain SQLite file
// says so in its first sixteen.
bool looksEncrypted(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const qint64 size = file.size();
    const QByteArray header = file.read(16);
    return size > 0 && size % 512 == 0 && !header.startsWith("SQLite format 3");
}

// The name of the program (as the system keeps it) that holds SQLite's lock on
// the file, or empty. SQLite locks a byte range at the 1 GiB mark; the system
// tells who holds a lock there, unless it is this process itself.
std::string lockHolder(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    struct flock lock
    { };
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0x40000000; // SQLite's pending, reserved and shared bytes
    lock.l_len = 512 + 2;
    const bool asked = ::fcntl(fd, F_GETLK, &lock) == 0;
    ::close(fd);
    if (!asked || lock.l_type == F_UNLCK || lock.l_pid <= 0) {
        return {};
    }
    QFile comm(QStringLiteral("/proc/%1/comm").arg(lock.l_pid));
    if (!comm.open(QIODevice::ReadOnly)) {
        return {};
    }
    return comm.readAll().trimmed().toStdString();
}

} // namespace

OpenFailure ClassifyOpenFailure(const QString& path, const StoreError& error, bool keyAccepted)
{
    switch (error.engineCode() & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        // The operator learns whether a command or the program holds it.
        return lockHolder(path) == "zorek-admin" ? OpenFailure::InUseByCommand : OpenFailure::InUse;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return QFileInfo::exists(path) ? OpenFailure::NotWritable : OpenFailure::Missing;
    case SQLITE_NOTADB:
        // Refused at the first read: the key, unless the file is no encrypted
        // database to begin with. Later reads fail on damaged pages.
        return !keyAccepted && looksEncrypted(path) ? OpenFailure::WrongPassword
                                                    : OpenFailure::Damaged;
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_ERROR: // a table the file should hold is not there
        return OpenFailure::Damaged;
    case 0:
        return keyAccepted ? OpenFailure::Damaged : OpenFailure::Other;
    default:
        return OpenFailure::Other;
    }
}

} // namespace zorek

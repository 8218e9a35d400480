#include "OpenFailure.h"

#include "WriterLock.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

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

} // namespace

OpenFailure ClassifyOpenFailure(const QString& path, const StoreError& error, bool keyAccepted)
{
    switch (error.engineCode() & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        // The operator learns whether a command or the program holds it.
        return WriterHolding(path) == Writer::Command ? OpenFailure::InUseByCommand
                                                      : OpenFailure::InUse;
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

#include "FailureReason.h"

#include "StoreError.h"

#include <sqlite3.h>

namespace zorek {

QString FailureReason(const StoreError& error)
{
    switch (error.engineCode() & 0xff) {
    case SQLITE_FULL:
        return QStringLiteral("the disk is full");
    case SQLITE_READONLY:
        return QStringLiteral("Info.mdb cannot be written");
    case SQLITE_IOERR:
        return QStringLiteral("the disk could not read or write Info.mdb");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("Info.mdb is in use");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("Info.mdb is damaged");
    case SQLITE_CANTOPEN:
        return QStringLiteral("Info.mdb cannot be opened");
    case SQLITE_CONSTRAINT:
        return QStringLiteral("a value does not fit its column");
    default:
        return QString::fromStdString(error.what());
    }
}

bool IsDamagedFile(const StoreError& error)
{
    const int code = error.engineCode() & 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

} // namespace zorek

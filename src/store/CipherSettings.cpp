#include "CipherSettings.h"

#include <QStringList>

#include <sqlite3.h>

namespace zorek {

CipherSettings CipherSettings::ForNewDatabases()
{
    CipherSettings settings;
    settings.pageSize = 4096;
    return settings;
}

QString CipherEngineVersion()
{
    static const QString version = [] {
        sqlite3* db = nullptr;
        QString found;
        if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, "PRAGMA cipher_version", -1, &statement, nullptr)
                    == SQLITE_OK
                && sqlite3_step(statement) == SQLITE_ROW) {
                found = QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            }
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return found.section(u' ', 0, 0);
    }();
    return version;
}

QStringList KdfAlgorithmsOfTheEngine()
{
    // SQLCipher before 4 derives keys and checks pages with SHA-1 alone, and passes
    // over a setting naming another: a file said to be SHA-256 would be SHA-1, and
    // would no longer open once an engine that honours the setting came.
    if (CipherEngineVersion().section(u'.', 0, 0).toInt() < 4) {
        return { QStringLiteral("PBKDF2_HMAC_SHA1") };
    }
    return { QStringLiteral("PBKDF2_HMAC_SHA1"), QStringLiteral("PBKDF2_HMAC_SHA256"),
        QStringLiteral("PBKDF2_HMAC_SHA512") };
}

QStringList HmacAlgorithmsOfTheEngine()
{
    if (CipherEngineVersion().section(u'.', 0, 0).toInt() < 4) {
        return { QStringLiteral("HMAC_SHA1") };
    }
    return { QStringLiteral("HMAC_SHA1"), QStringLiteral("HMAC_SHA256"),
        QStringLiteral("HMAC_SHA512") };
}

std::optional<QString> CipherSettingsProblem(const CipherSettings& settings)
{
    const int page = settings.pageSize;
    if (page < 512 || page > 65536 || (page & (page - 1)) != 0) {
        return QStringLiteral("the page size %1 is not a power of two from 512 to 65536").arg(page);
    }
    if (settings.kdfIterations < 1 || settings.kdfIterations > 10000000) {
        return QStringLiteral("the key derivation rounds %1 are not from 1 to 10000000")
            .arg(settings.kdfIterations);
    }
    const QStringList kdfs = KdfAlgorithmsOfTheEngine();
    const QStringList hmacs = HmacAlgorithmsOfTheEngine();
    if (!kdfs.contains(settings.kdfAlgorithm)) {
        return QStringLiteral("the key derivation %1 is not one of %2")
            .arg(settings.kdfAlgorithm, kdfs.join(QStringLiteral(", ")));
    }
    if (!hmacs.contains(settings.hmacAlgorithm)) {
        return QStringLiteral("the page HMAC %1 is not one of %2")
            .arg(settings.hmacAlgorithm, hmacs.join(QStringLiteral(", ")));
    }
    return std::nullopt;
}

} // namespace zorek

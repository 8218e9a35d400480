#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace zorek {

// How the file is encrypted, stated on every open rather than left to the
// SQLCipher of the day (whose defaults changed from version 3 to 4): the page
// size, the key derivation and its rounds, and the page HMAC. A file opens only
// with the settings it was made with.
struct CipherSettings
{
    int pageSize = 1024;
    int kdfIterations = 64000;
    QString kdfAlgorithm = QStringLiteral("PBKDF2_HMAC_SHA1");
    QString hmacAlgorithm = QStringLiteral("HMAC_SHA1");

    // The settings of the files made so far (SQLCipher 3's).
    static CipherSettings Existing() { return {}; }
    // New databases: the same, with 4,096-byte pages (a quarter of the reads and
    // decryptions per row of the 1,024-byte ones).
    static CipherSettings ForNewDatabases();

    bool operator==(const CipherSettings&) const = default;
};

// Why the settings cannot be used (a page size that is no power of two from 512 to
// 65,536, rounds outside 1 to 10,000,000, an algorithm SQLCipher does not name),
// or nothing when they can. The algorithms go into the engine's pragmas, so only
// its own names pass.
std::optional<QString> CipherSettingsProblem(const CipherSettings& settings);

// The installed SQLCipher's version ("3.4.1").
QString CipherEngineVersion();
// The key derivations and page HMACs it honours: SHA-1 alone before version 4.
QStringList KdfAlgorithmsOfTheEngine();
QStringList HmacAlgorithmsOfTheEngine();

} // namespace zorek

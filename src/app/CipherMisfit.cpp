#include "CipherMisfit.h"

#include "store/Session.h"

#include <QFileInfo>

namespace zorek {

namespace {

// The page sizes of SQLCipher 3's files and of ours (and SQLCipher 4's), and the
// rounds of key derivation of SQLCipher 3 (and ours), 4 and 2: each try costs a
// key derivation, so only what a file of ours or of another tool could have.
constexpr int kKnownPageSizes[] = { 1024, 4096 };
constexpr int kKnownRounds[] = { 64000, 256000, 4000 };

} // namespace

std::optional<QString> CipherMisfit(const QString& databasePath, const Settings& settings)
{
    const qint64 size = QFileInfo(databasePath).size();
    const auto opens = [&](const CipherSettings& cipher) {
        return KeyOpensFile(databasePath, settings.databasePassword, cipher)
            || (settings.pendingPassword
                && KeyOpensFile(databasePath, *settings.pendingPassword, cipher));
    };
    const auto misfit = [](const char* key, int set, const char* what, int fits) {
        return QStringLiteral("zorek.ini: %1 is %2, but Info.mdb %3 %4; the password is right.")
            .arg(QLatin1String(key))
            .arg(set)
            .arg(QLatin1String(what))
            .arg(fits);
    };
    for (const int page : kKnownPageSizes) {
        if (page == settings.cipher.pageSize || size <= 0 || size % page != 0) {
            continue;
        }
        CipherSettings cipher = settings.cipher;
        cipher.pageSize = page;
        if (opens(cipher)) {
            return misfit("PageSize", settings.cipher.pageSize, "has pages of", page);
        }
    }
    for (const int rounds : kKnownRounds) {
        if (rounds == settings.cipher.kdfIterations) {
            continue;
        }
        CipherSettings cipher = settings.cipher;
        cipher.kdfIterations = rounds;
        if (opens(cipher)) {
            return misfit("KdfIterations", settings.cipher.kdfIterations,
                "opens with key derivation rounds of", rounds);
        }
    }
    return std::nullopt;
}

} // namespace zorek

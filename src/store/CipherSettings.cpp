#include "CipherSettings.h"

#include <QStringList>

namespace zorek {

CipherSettings CipherSettings::ForNewDatabases()
{
    CipherSettings settings;
    settings.pageSize = 4096;
    return settings;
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
    static const QStringList kdfs = { QStringLiteral("PBKDF2_HMAC_SHA1"),
        QStringLiteral("PBKDF2_HMAC_SHA256"), QStringLiteral("PBKDF2_HMAC_SHA512") };
    static const QStringList hmacs = { QStringLiteral("HMAC_SHA1"), QStringLiteral("HMAC_SHA256"),
        QStringLiteral("HMAC_SHA512") };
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

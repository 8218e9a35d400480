#include "PrintedNames.h"

#include "store/TextConversions.h"

#include <QRegularExpression>

namespace zorek {

QString PrintedBaseName(const QString& nameInFile)
{
    static const QRegularExpression numbered(QStringLiteral("\\s+\\(\\d+\\)$"));
    QString name = nameInFile.trimmed();
    name.remove(numbered);
    return text::UpperCase(name);
}

std::map<QString, QString> TellApart(const std::vector<NameClaim>& claims)
{
    std::map<QString, QString> names;
    if (claims.size() == 1) {
        names[claims.front().person] = claims.front().baseName;
        return names;
    }
    for (const NameClaim& claim : claims) {
        const QString team = text::UpperCase(claim.firstTeam);
        bool teamShared = false;
        for (const NameClaim& other : claims) {
            teamShared
                = teamShared || (&other != &claim && text::UpperCase(other.firstTeam) == team);
        }
        names[claim.person] = claim.baseName + QStringLiteral(" (") + team
            + (teamShared ? u' ' + QString::number(claim.firstYear) : QString()) + u')';
    }
    return names;
}

} // namespace zorek

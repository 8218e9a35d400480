#include "RecordNames.h"

#include "store/Grounds.h"
#include "store/Sqlite.h"

#include <algorithm>
#include <vector>

namespace zorek {

namespace {

// Letters to change, add or take away to turn one text into the other.
int editDistance(const QString& a, const QString& b)
{
    std::vector<int> previous(static_cast<std::size_t>(b.size()) + 1);
    std::vector<int> current(previous.size());
    for (std::size_t j = 0; j < previous.size(); ++j) {
        previous[j] = static_cast<int>(j);
    }
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int change
                = previous[static_cast<std::size_t>(j - 1)] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[static_cast<std::size_t>(j)]
                = std::min({ change, previous[static_cast<std::size_t>(j)] + 1,
                    current[static_cast<std::size_t>(j - 1)] + 1 });
        }
        std::swap(previous, current);
    }
    return previous.back();
}

QStringList column(sql::Statement& statement)
{
    QStringList values;
    while (statement.step()) {
        values.append(statement.columnQString(0));
    }
    return values;
}

// The teams of the filter's matches, men's or women's, as their cards name them.
QStringList teamsOf(sql::Connection& connection, bool women)
{
    sql::Statement teams(connection,
        "SELECT DISTINCT t.Team FROM TeamSheets t JOIN CricsheetMatches c ON c.Odi = t.Odi"
        " WHERE c.Women = ?1 ORDER BY t.Team");
    teams.bindInt(1, women ? 1 : 0);
    return column(teams);
}

// The same teams as the matches' rows name them, two a match: quick to read
// where the team sheets are twenty-two a match (a second at 100,000 matches).
// Each is a sheet's team, its letter case aside.
QStringList cardTeamsOf(sql::Connection& connection, bool women)
{
    sql::Statement teams(connection,
        "SELECT o.Team1 FROM ODI o JOIN CricsheetMatches c ON c.Odi = o.id WHERE c.Women = ?1"
        " UNION SELECT o.Team2 FROM ODI o JOIN CricsheetMatches c ON c.Odi = o.id"
        " WHERE c.Women = ?1");
    teams.bindInt(1, women ? 1 : 0);
    return column(teams);
}

bool isTeam(const QStringList& teams, const QString& typed, bool women)
{
    const QString name = typed.trimmed();
    return std::any_of(teams.begin(), teams.end(), [&](const QString& team) {
        return team.compare(name, Qt::CaseInsensitive) == 0
            || (women && team.compare(name + QStringLiteral(" Women"), Qt::CaseInsensitive) == 0);
    });
}

bool isGround(sql::Connection& connection, const QString& typed)
{
    sql::Statement ground(connection,
        "SELECT 1 FROM CricsheetMatches WHERE GroundKey = ?1 OR (substr(?1, -1) = '|'"
        " AND GroundKey > ?1 AND GroundKey < ?1 || char(1114111)) LIMIT 1");
    ground.bindText(1, GroundKeyOf(typed.trimmed()));
    return ground.step();
}

} // namespace

QString UnknownName::text() const
{
    QString said = QStringLiteral("no %1 '%2' in the record").arg(what, typed);
    if (closest.isEmpty()) {
        return said;
    }
    QString offered = closest.front();
    for (qsizetype i = 1; i < closest.size(); ++i) {
        offered += (i + 1 == closest.size() ? QStringLiteral(" or ") : QStringLiteral(", "))
            + closest[i];
    }
    return said + QStringLiteral("; did you mean ") + offered + u'?';
}

QStringList ClosestNames(const QString& typed, const QStringList& names, int most)
{
    const QString wanted = typed.trimmed().toCaseFolded();
    const int near = std::max(2, static_cast<int>(wanted.size()) / 3);
    std::vector<std::pair<int, QString>> ranked;
    for (const QString& name : names) {
        const QString folded = name.toCaseFolded();
        // A name the typed text begins ranks with the nearest; a longer name is
        // also measured by its beginning ("Eden Gardns" is near "Eden Gardens,
        // Kolkata").
        const int distance = folded.startsWith(wanted) && !wanted.isEmpty()
            ? 0
            : std::min(
                editDistance(wanted, folded), editDistance(wanted, folded.left(wanted.size())));
        if (distance <= near) {
            ranked.emplace_back(distance, name);
        }
    }
    std::stable_sort(ranked.begin(), ranked.end(),
        [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList closest;
    for (const auto& [distance, name] : ranked) {
        if (static_cast<int>(closest.size()) == most) {
            break;
        }
        if (!closest.contains(name)) {
            closest.append(name);
        }
    }
    return closest;
}

std::optional<UnknownName> UnknownFilterName(
    sql::Connection& connection, const RecordFilter& filter)
{
    // The teams are read only for a filter that names one, from the matches' rows;
    // the team sheets' names, every one, only for a name those do not hold, to
    // tell which it may have meant.
    QStringList cardTeams;
    for (const auto& [what, typed] : { std::pair { QStringLiteral("team"), filter.team },
             std::pair { QStringLiteral("opposition"), filter.opposition } }) {
        if (typed.trimmed().isEmpty()) {
            continue;
        }
        if (cardTeams.isEmpty()) {
            cardTeams = cardTeamsOf(connection, filter.women);
        }
        if (!isTeam(cardTeams, typed, filter.women)) {
            const QStringList teams = teamsOf(connection, filter.women);
            if (!isTeam(teams, typed, filter.women)) {
                return UnknownName { what, typed.trimmed(), ClosestNames(typed, teams) };
            }
        }
    }
    if (!filter.series.trimmed().isEmpty()) {
        sql::Statement series(connection,
            "SELECT DISTINCT o.Series FROM ODI o JOIN CricsheetMatches c ON c.Odi = o.id"
            " WHERE c.Women = ?1 ORDER BY o.Series");
        series.bindInt(1, filter.women ? 1 : 0);
        const QStringList known = column(series);
        const bool found = std::any_of(known.begin(), known.end(), [&filter](const QString& name) {
            return name.compare(filter.series.trimmed(), Qt::CaseInsensitive) == 0;
        });
        if (!found) {
            return UnknownName { QStringLiteral("series"), filter.series.trimmed(),
                ClosestNames(filter.series, known) };
        }
    }
    if (!filter.player.trimmed().isEmpty()) {
        sql::Statement person(
            connection, "SELECT 1 FROM People WHERE upper(Name) = upper(?1) LIMIT 1");
        person.bindText(1, filter.player.trimmed());
        if (!person.step()) {
            sql::Statement names(connection, "SELECT Name FROM People ORDER BY Name");
            return UnknownName { QStringLiteral("player"), filter.player.trimmed(),
                ClosestNames(filter.player, column(names)) };
        }
    }
    if (!filter.ground.trimmed().isEmpty() && !isGround(connection, filter.ground)) {
        return UnknownName { QStringLiteral("ground"), filter.ground.trimmed(),
            ClosestNames(filter.ground, RecordGrounds(connection)) };
    }
    return std::nullopt;
}

} // namespace zorek

#include "PartnershipRecord.h"

#include "Partnerships.h"
#include "store/InningsBalls.h"
#include "store/Sqlite.h"

#include <algorithm>
#include <map>

namespace zorek {

namespace {

struct Found
{
    int runs = 0, balls = 0;
    bool unbroken = false;
    std::int64_t odi = 0;
    int innings = 0, first = 0, second = 0;
    QString team, opposition;
};

// Each stand of the filter's innings, for the filter's wicket alone when it
// names one: a stand is for the wicket that falls next, and one that begins
// after a batter retired goes on with the same wicket.
template<typename Each>
void eachStand(sql::Connection& connection, const RecordFilter& filter, Each&& each)
{
    sql::Statement innings(connection, PartnershipInningsText());
    BindRecordFilter(innings, filter);
    while (innings.step()) {
        InningsBalls balls;
        balls.innings = static_cast<int>(innings.columnInt(1));
        balls.deliveries = UnpackDeliveries(innings.columnBlob(4));
        balls.wickets = UnpackBallWickets(innings.columnBlob(5));
        const std::vector<Partnership> pairs = StoryOf(balls).partnerships;
        int wicket = 1;
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const Partnership& pair = pairs[i];
            const int forWicket = wicket;
            if (pair.endedByWicket != 0) {
                ++wicket;
            }
            if (filter.wicket != 0 && forWicket != filter.wicket) {
                continue;
            }
            // The pair still together when the innings ended.
            const bool unbroken = i + 1 == pairs.size() && pair.endedByWicket == 0;
            each(Found { pair.runs, pair.balls, unbroken, innings.columnInt(0), balls.innings,
                pair.first, pair.second, innings.columnQString(2), innings.columnQString(3) });
        }
    }
}

} // namespace

std::string PartnershipInningsText()
{
    return TeamSidesText()
        + "SELECT f.Odi, f.Innings, f.Team, f.Opp, ib.Deliveries, ib.Wickets FROM filtered f"
          " JOIN InningsBalls ib ON ib.Odi = f.Odi AND ib.Innings = f.Innings";
}

std::vector<RecordRow> HighestPartnerships(sql::Connection& connection, const RecordFilter& filter)
{
    std::vector<Found> found;
    eachStand(connection, filter, [&found](Found stand) { found.push_back(std::move(stand)); });
    // Most runs first; of equal runs, the fewer balls, then the earlier match.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.runs != b.runs) {
            return a.runs > b.runs;
        }
        return a.balls != b.balls ? a.balls < b.balls : a.odi < b.odi;
    });
    if (filter.limit > 0 && found.size() > static_cast<std::size_t>(filter.limit)) {
        found.resize(static_cast<std::size_t>(filter.limit));
    }
    sql::Statement names(connection,
        "SELECT b.Position, p.Name FROM Batting b JOIN People p ON p.Person = b.Person"
        " WHERE b.Odi = ?1 AND b.Innings = ?2");
    sql::Statement match(connection, "SELECT Ground, Played FROM CricsheetMatches WHERE Odi = ?1");
    std::vector<RecordRow> rows;
    int previous = -1;
    // An innings' batters and a match's ground and day, read once for all the
    // stands of them among the rows.
    std::map<std::pair<std::int64_t, int>, std::map<int, QString>> battersOf;
    std::map<std::int64_t, std::pair<QString, QString>> matchOf;
    for (const Found& pair : found) {
        auto [inningsAt, newInnings] = battersOf.try_emplace({ pair.odi, pair.innings });
        if (newInnings) {
            names.reset();
            names.bindInt(1, pair.odi);
            names.bindInt(2, pair.innings);
            while (names.step()) {
                inningsAt->second[static_cast<int>(names.columnInt(0))] = names.columnQString(1);
            }
        }
        std::map<int, QString>& batters = inningsAt->second;
        RecordRow row;
        // Equal runs share a rank; the next rank counts them all.
        row.rank = pair.runs != previous ? static_cast<int>(rows.size()) + 1 : rows.back().rank;
        previous = pair.runs;
        row.person = batters[pair.first] + QStringLiteral(" & ") + batters[pair.second];
        row.figure = QString::number(pair.runs) + (pair.unbroken ? QStringLiteral("*") : QString());
        row.about.odi = pair.odi;
        row.about.team = pair.team;
        row.about.opposition = pair.opposition;
        auto [matchAt, newMatch] = matchOf.try_emplace(pair.odi);
        if (newMatch) {
            match.reset();
            match.bindInt(1, pair.odi);
            if (match.step()) {
                matchAt->second = { match.columnQString(0), match.columnQString(1) };
            }
        }
        row.about.ground = matchAt->second.first;
        row.about.date = matchAt->second.second;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<RecordRow> PairPartnerships(sql::Connection& connection, const RecordFilter& filter)
{
    struct Pair
    {
        int runs = 0, balls = 0, stands = 0;
        QString first, last; // years
    };
    std::map<std::pair<QString, QString>, Pair> pairs; // by the two persons, in order
    sql::Statement batters(
        connection, "SELECT Position, Person FROM Batting WHERE Odi = ?1 AND Innings = ?2");
    sql::Statement played(
        connection, "SELECT substr(Played, 1, 4) FROM CricsheetMatches WHERE Odi = ?1");
    // The stands of an innings come together: its batters and its year are read
    // once for all of them.
    std::pair<std::int64_t, int> read { -1, 0 };
    std::map<int, QString> order; // place in the batting order, person
    QString year;
    eachStand(connection, filter, [&](const Found& stand) {
        if (read != std::pair { stand.odi, stand.innings }) {
            read = { stand.odi, stand.innings };
            order.clear();
            batters.reset();
            batters.bindInt(1, stand.odi);
            batters.bindInt(2, stand.innings);
            while (batters.step()) {
                order[static_cast<int>(batters.columnInt(0))] = batters.columnQString(1);
            }
            played.reset();
            played.bindInt(1, stand.odi);
            year = played.step() ? played.columnQString(0) : QString();
        }
        const QString one = order.contains(stand.first) ? order.at(stand.first) : QString();
        const QString two = order.contains(stand.second) ? order.at(stand.second) : QString();
        if (one.isEmpty() || two.isEmpty()) {
            return;
        }
        Pair& pair = pairs[one < two ? std::pair { one, two } : std::pair { two, one }];
        pair.runs += stand.runs;
        pair.balls += stand.balls;
        ++pair.stands;
        pair.first = pair.first.isEmpty() || year < pair.first ? year : pair.first;
        pair.last = std::max(pair.last, year);
    });
    std::vector<std::pair<std::pair<QString, QString>, Pair>> ordered(pairs.begin(), pairs.end());
    // Most runs first; of equal runs, the fewer stands, then the names.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        if (a.second.runs != b.second.runs) {
            return a.second.runs > b.second.runs;
        }
        return a.second.stands < b.second.stands;
    });
    if (filter.limit > 0 && ordered.size() > static_cast<std::size_t>(filter.limit)) {
        ordered.resize(static_cast<std::size_t>(filter.limit));
    }
    sql::Statement name(connection, "SELECT Name FROM People WHERE Person = ?1");
    const auto nameOf = [&name](const QString& person) {
        name.reset();
        name.bindText(1, person);
        return name.step() ? name.columnQString(0) : person;
    };
    std::vector<RecordRow> rows;
    for (const auto& [persons, pair] : ordered) {
        RecordRow row;
        row.rank = !rows.empty() && rows.back().figure == QString::number(pair.runs)
            ? rows.back().rank
            : static_cast<int>(rows.size()) + 1;
        row.person = nameOf(persons.first) + QStringLiteral(" & ") + nameOf(persons.second);
        row.figure = QString::number(pair.runs);
        row.matches = pair.stands;
        row.span = pair.first == pair.last ? pair.first : pair.first + u'-' + pair.last;
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace zorek

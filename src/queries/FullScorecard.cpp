#include "FullScorecard.h"

#include "store/InningsBalls.h"
#include "store/MatchColumns.h"
#include "store/OpenTable.h"
#include "store/Session.h"
#include "store/Sqlite.h"
#include "store/TextConversions.h"

#include <map>

namespace zorek {

namespace {

// Two decimals as a scorecard prints a rate ("0.00", never the card's ".00").
QString rate(double value, bool any)
{
    return any ? QString::number(value, 'f', 2) : QStringLiteral("-");
}

QString fielderText(const std::pair<QString, bool>& fielder)
{
    return fielder.second ? QStringLiteral("sub (") + fielder.first + u')' : fielder.first;
}

} // namespace

QString HowOutText(const QString& kind, bool out, const QString& bowler,
    const std::vector<std::pair<QString, bool>>& fielders)
{
    const QString first = fielders.empty() ? QString() : fielderText(fielders.front());
    if (!out) {
        return kind.isEmpty() ? QStringLiteral("not out") : kind;
    }
    if (kind == QStringLiteral("caught")) {
        return QStringLiteral("c ") + first + QStringLiteral(" b ") + bowler;
    }
    if (kind == QStringLiteral("caught and bowled")) {
        return QStringLiteral("c & b ") + bowler;
    }
    if (kind == QStringLiteral("bowled")) {
        return QStringLiteral("b ") + bowler;
    }
    if (kind == QStringLiteral("lbw")) {
        return QStringLiteral("lbw b ") + bowler;
    }
    if (kind == QStringLiteral("stumped")) {
        return QStringLiteral("st ") + first + QStringLiteral(" b ") + bowler;
    }
    if (kind == QStringLiteral("hit wicket")) {
        return QStringLiteral("hit wicket b ") + bowler;
    }
    if (kind == QStringLiteral("run out")) {
        QStringList names;
        for (const auto& fielder : fielders) {
            names.append(fielderText(fielder));
        }
        return names.isEmpty() ? kind : kind + QStringLiteral(" (") + names.join(u'/') + u')';
    }
    return kind;
}

QString OfficialRoleText(const QString& role)
{
    static const std::map<QString, QString> kRoles {
        { QStringLiteral("umpires"), QStringLiteral("umpire") },
        { QStringLiteral("tv_umpires"), QStringLiteral("TV umpire") },
        { QStringLiteral("reserve_umpires"), QStringLiteral("reserve umpire") },
        { QStringLiteral("match_referees"), QStringLiteral("match referee") },
    };
    const auto known = kRoles.find(role);
    return known != kRoles.end() ? known->second : QString(role).replace(u'_', u' ');
}

QString FullScorecard::batterName(int inningsNumber, int position) const
{
    for (const ScorecardInnings& one : innings) {
        if (one.number != inningsNumber) {
            continue;
        }
        for (const ScorecardBatter& batter : one.batters) {
            if (batter.position == position) {
                return batter.name;
            }
        }
    }
    return {};
}

bool HasFullScorecard(sql::Connection& connection, std::int64_t odi)
{
    sql::Statement match(connection, "SELECT 1 FROM CricsheetMatches WHERE Odi = ?1");
    match.bindInt(1, odi);
    return match.step();
}

std::optional<FullScorecard> FullScorecardOf(Session& session, std::int64_t odi)
{
    sql::Connection& db = session.connection();
    sql::Statement match(db, "SELECT Ground FROM CricsheetMatches WHERE Odi = ?1");
    match.bindInt(1, odi);
    if (!match.step()) {
        return std::nullopt;
    }
    FullScorecard card;
    card.ground = match.columnQString(0);
    OpenTable& matches = session.matches();
    if (matches.goToId(odi)) {
        card.card = MatchColumns(matches).read(matches);
    }
    // Everyone's printed name, by their person.
    const auto nameOf = [&db](const QString& person) {
        sql::Statement name(db, "SELECT Name FROM People WHERE Person = ?1");
        name.bindText(1, person);
        return name.step() ? name.columnQString(0) : person;
    };
    for (int number = 1; number <= 2; ++number) {
        ScorecardInnings innings;
        innings.number = number;
        sql::Statement batting(db,
            "SELECT Position, Person, Runs, Balls, Fours, Sixes, Out, HowOut, Bowler FROM Batting"
            " WHERE Odi = ?1 AND Innings = ?2 ORDER BY Position");
        batting.bindInt(1, odi);
        batting.bindInt(2, number);
        std::vector<QString> battedPeople;
        while (batting.step()) {
            ScorecardBatter batter;
            batter.position = static_cast<int>(batting.columnInt(0));
            battedPeople.push_back(batting.columnQString(1));
            batter.name = nameOf(battedPeople.back());
            batter.runs = static_cast<int>(batting.columnInt(2));
            batter.balls = static_cast<int>(batting.columnInt(3));
            batter.fours = static_cast<int>(batting.columnInt(4));
            batter.sixes = static_cast<int>(batting.columnInt(5));
            std::vector<std::pair<QString, bool>> fielders;
            sql::Statement fielding(db,
                "SELECT Person, Substitute FROM Fielding WHERE Odi = ?1 AND Innings = ?2 AND "
                "Position = ?3");
            fielding.bindInt(1, odi);
            fielding.bindInt(2, number);
            fielding.bindInt(3, batter.position);
            while (fielding.step()) {
                fielders.emplace_back(
                    nameOf(fielding.columnQString(0)), fielding.columnInt(1) != 0);
            }
            batter.howOut = HowOutText(batting.columnQString(7), batting.columnInt(6) != 0,
                batting.isNull(8) ? QString() : nameOf(batting.columnQString(8)), fielders);
            batter.strikeRate
                = rate(batter.runs * 100.0 / std::max(batter.balls, 1), batter.balls > 0);
            innings.batters.push_back(std::move(batter));
        }
        if (innings.batters.empty()) {
            continue;
        }
        sql::Statement bowling(db,
            "SELECT Person, OverBalls, Maidens, Runs, Wickets, Wides, NoBalls FROM Bowling"
            " WHERE Odi = ?1 AND Innings = ?2 ORDER BY Position");
        bowling.bindInt(1, odi);
        bowling.bindInt(2, number);
        while (bowling.step()) {
            ScorecardBowler bowler;
            bowler.name = nameOf(bowling.columnQString(0));
            const int balls = static_cast<int>(bowling.columnInt(1));
            bowler.overs = text::OversText(balls);
            bowler.maidens = static_cast<int>(bowling.columnInt(2));
            bowler.runs = static_cast<int>(bowling.columnInt(3));
            bowler.wickets = static_cast<int>(bowling.columnInt(4));
            bowler.wides = static_cast<int>(bowling.columnInt(5));
            bowler.noBalls = static_cast<int>(bowling.columnInt(6));
            bowler.economy = rate(bowler.runs * 6.0 / std::max(balls, 1), balls > 0);
            innings.bowlers.push_back(std::move(bowler));
        }
        if (const auto balls = ReadInningsBalls(db, odi, number)) {
            innings.hasBalls = true;
            innings.story = StoryOf(*balls);
            for (const Delivery& ball : balls->deliveries) {
                innings.byes += ball.byes;
                innings.legByes += ball.legByes;
                innings.wides += ball.wides;
                innings.noBalls += ball.noBalls;
                innings.penalty += ball.penalty;
            }
        }
        const SideRecord& side = number == 1 ? card.card.first : card.card.second;
        innings.team = side.team;
        innings.total = side.runs + u'/' + side.wickets + QStringLiteral(" (") + side.overs
            + QStringLiteral(" overs)");
        card.innings.push_back(std::move(innings));
    }
    // The XIs in the file's order (a match stored before that was kept reads by the
    // person's identifier until imported again), and who of each did not bat.
    sql::Statement xi(
        db, "SELECT Team, Person FROM TeamSheets WHERE Odi = ?1 ORDER BY Place, Person");
    xi.bindInt(1, odi);
    std::map<QString, QStringList> people;
    std::vector<QString> teams;
    while (xi.step()) {
        const QString team = xi.columnQString(0);
        if (!people.contains(team)) {
            teams.push_back(team);
        }
        people[team].append(xi.columnQString(1));
    }
    for (const QString& team : teams) {
        QStringList names;
        for (const QString& person : people[team]) {
            names.append(nameOf(person));
        }
        card.teamSheets.emplace_back(team, names);
    }
    for (ScorecardInnings& innings : card.innings) {
        for (const auto& [team, names] : card.teamSheets) {
            if (text::UpperCase(team) != text::UpperCase(innings.team)) {
                continue;
            }
            for (const QString& name : names) {
                const bool batted = std::any_of(innings.batters.begin(), innings.batters.end(),
                    [&name](const ScorecardBatter& b) { return b.name == name; });
                if (!batted) {
                    innings.didNotBat.append(name);
                }
            }
        }
    }
    // The umpires first, as a scorecard lists them.
    sql::Statement officials(db,
        "SELECT Role, Person FROM Officials WHERE Odi = ?1 ORDER BY CASE Role WHEN 'umpires' THEN"
        " 1 WHEN 'tv_umpires' THEN 2 WHEN 'reserve_umpires' THEN 3 WHEN 'match_referees' THEN 4"
        " ELSE 5 END, Role, Person");
    officials.bindInt(1, odi);
    while (officials.step()) {
        card.officials.emplace_back(
            OfficialRoleText(officials.columnQString(0)), nameOf(officials.columnQString(1)));
    }
    return card;
}

} // namespace zorek

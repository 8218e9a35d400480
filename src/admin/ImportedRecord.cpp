#include "ImportedRecord.h"

#include "PrintedNames.h"
#include "store/Sqlite.h"

#include <algorithm>

namespace zorek {

ImportedRecord::ImportedRecord(sql::Connection& connection)
    : m_connection(connection)
{ }

ImportedRecord::~ImportedRecord() = default;

// Each statement is prepared once for the whole import.
sql::Statement& ImportedRecord::statement(const char* sqlText)
{
    auto& slot = m_statements[sqlText];
    if (!slot) {
        slot = std::make_unique<sql::Statement>(m_connection, sqlText);
    } else {
        slot->reset();
    }
    return *slot;
}

std::map<QString, ImportedMatch> ImportedRecord::importedMatches()
{
    std::map<QString, ImportedMatch> matches;
    sql::Statement& all
        = statement("SELECT MatchId, Odi, Revision, CardHash FROM CricsheetMatches");
    while (all.step()) {
        matches[all.columnQString(0)]
            = { all.columnInt(1), static_cast<int>(all.columnInt(2)), all.columnQString(3) };
    }
    return matches;
}

void ImportedRecord::notePeople(const std::vector<std::pair<const MatchScorecard*, QString>>& files)
{
    // A person is named in many files of one batch: the latest of them is found
    // here, and the file is written once per person and name.
    std::map<std::pair<QString, QString>, std::pair<QString, QString>> latest; // played, file
    for (const auto& [card, matchId] : files) {
        const QString played = card->played.toString(Qt::ISODate);
        for (auto it = card->registry.cbegin(); it != card->registry.cend(); ++it) {
            auto& seen = latest[{ it.value(), it.key() }];
            if (std::pair { played, matchId } > seen) {
                seen = { played, matchId };
            }
        }
    }
    for (const auto& [who, when] : latest) {
        const auto& [person, name] = who;
        const auto& [played, matchId] = when;
        sql::Statement& add = statement(
            "INSERT OR IGNORE INTO People (Person, Name, BaseName) VALUES (?1, ?2, ?2)");
        add.bindText(1, person);
        add.bindText(2, PrintedBaseName(name));
        add.run();
        sql::Statement& first = statement("INSERT OR IGNORE INTO PersonNames (Person, Name, "
                                          "LastPlayed, LastFile) VALUES (?1, ?2, ?3, ?4)");
        first.bindText(1, person);
        first.bindText(2, name);
        first.bindText(3, played);
        first.bindText(4, matchId);
        first.run();
        // The latest file that gave the name, by date and then by file name.
        sql::Statement& later = statement(
            "UPDATE PersonNames SET LastPlayed = ?3, LastFile = ?4 WHERE Person = ?1 AND Name = ?2"
            " AND (LastPlayed < ?3 OR (LastPlayed = ?3 AND LastFile < ?4))");
        later.bindText(1, person);
        later.bindText(2, name);
        later.bindText(3, played);
        later.bindText(4, matchId);
        later.run();
    }
}

std::set<QString> ImportedRecord::forgetMatch(std::int64_t odi)
{
    std::set<QString> people;
    sql::Statement& named = statement("SELECT Person FROM TeamSheets WHERE Odi = ?1 UNION "
                                      "SELECT Person FROM Officials WHERE Odi = ?1");
    named.bindInt(1, odi);
    while (named.step()) {
        people.insert(named.columnQString(0));
    }
    for (const char* table : { "DELETE FROM Batting WHERE Odi = ?1",
             "DELETE FROM Fielding WHERE Odi = ?1", "DELETE FROM Bowling WHERE Odi = ?1",
             "DELETE FROM TeamSheets WHERE Odi = ?1", "DELETE FROM Officials WHERE Odi = ?1",
             "DELETE FROM Awards WHERE Odi = ?1", "DELETE FROM CardPlaces WHERE Odi = ?1",
             "DELETE FROM CricsheetMatches WHERE Odi = ?1" }) {
        sql::Statement& remove = statement(table);
        remove.bindInt(1, odi);
        remove.run();
    }
    return people;
}

void ImportedRecord::storeMatch(std::int64_t odi, const QString& matchId,
    const MatchScorecard& card, const std::vector<CardPlace>& places, const QString& cardHash)
{
    sql::Statement& match = statement("INSERT INTO CricsheetMatches (MatchId, Odi, Revision, "
                                      "Played, CardHash) VALUES (?, ?, ?, ?, ?)");
    match.bindText(1, matchId);
    match.bindInt(2, odi);
    match.bindInt(3, card.revision);
    match.bindText(4, card.played.toString(Qt::ISODate));
    match.bindText(5, cardHash);
    match.run();

    for (const BattingLine& line : card.batting) {
        sql::Statement& batting = statement(
            "INSERT INTO Batting (Odi, Innings, Position, Person, Runs, Balls, Fours, Sixes, Out,"
            " HowOut, Bowler) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        batting.bindInt(1, odi);
        batting.bindInt(2, line.innings);
        batting.bindInt(3, line.position);
        batting.bindText(4, card.personOf(line.name));
        batting.bindInt(5, line.runs);
        batting.bindInt(6, line.balls);
        batting.bindInt(7, line.fours);
        batting.bindInt(8, line.sixes);
        batting.bindInt(9, line.out ? 1 : 0);
        batting.bindText(10, line.howOut);
        if (line.bowler.isEmpty()) {
            batting.bindNull(11);
        } else {
            batting.bindText(11, card.personOf(line.bowler));
        }
        batting.run();
        for (const auto& [name, substitute] : line.fielders) {
            sql::Statement& fielding = statement("INSERT INTO Fielding (Odi, Innings, Position, "
                                                 "Person, Substitute) VALUES (?, ?, ?, ?, ?)");
            fielding.bindInt(1, odi);
            fielding.bindInt(2, line.innings);
            fielding.bindInt(3, line.position);
            fielding.bindText(4, card.personOf(name));
            fielding.bindInt(5, substitute ? 1 : 0);
            fielding.run();
        }
    }
    for (const BowlingLine& line : card.bowling) {
        sql::Statement& bowling = statement(
            "INSERT INTO Bowling (Odi, Innings, Position, Person, Balls, Maidens, Runs, Wickets,"
            " Wides, NoBalls) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        bowling.bindInt(1, odi);
        bowling.bindInt(2, line.innings);
        bowling.bindInt(3, line.position);
        bowling.bindText(4, card.personOf(line.name));
        bowling.bindInt(5, line.legalBalls);
        bowling.bindInt(6, line.maidens);
        bowling.bindInt(7, line.runs);
        bowling.bindInt(8, line.wickets);
        bowling.bindInt(9, line.wides);
        bowling.bindInt(10, line.noBalls);
        bowling.run();
    }
    for (const SheetLine& line : card.sheet) {
        // A name twice in one side's list is one player.
        sql::Statement& sheet = statement("INSERT OR IGNORE INTO TeamSheets (Odi, Team, Person) "
                                          "VALUES (?, ?, ?)");
        sheet.bindInt(1, odi);
        sheet.bindText(2, line.team);
        sheet.bindText(3, card.personOf(line.name));
        sheet.run();
    }
    for (const OfficialLine& line : card.officials) {
        sql::Statement& official
            = statement("INSERT INTO Officials (Odi, Role, Person) VALUES (?, ?, ?)");
        official.bindInt(1, odi);
        official.bindText(2, line.role);
        official.bindText(3, card.personOf(line.name));
        official.run();
    }
    for (const QString& name : card.awards) {
        sql::Statement& award
            = statement("INSERT OR IGNORE INTO Awards (Odi, Person) VALUES (?, ?)");
        award.bindInt(1, odi);
        award.bindText(2, card.personOf(name));
        award.run();
    }
    for (const CardPlace& place : places) {
        sql::Statement& cardPlace
            = statement("INSERT INTO CardPlaces (Odi, Place, Person) VALUES (?, ?, ?)");
        cardPlace.bindInt(1, odi);
        cardPlace.bindText(2, place.place);
        cardPlace.bindText(3, place.person);
        cardPlace.run();
    }
}

void ImportedRecord::setCardHash(std::int64_t odi, const QString& cardHash)
{
    sql::Statement& update = statement("UPDATE CricsheetMatches SET CardHash = ? WHERE Odi = ?");
    update.bindText(1, cardHash);
    update.bindInt(2, odi);
    update.run();
}

void ImportedRecord::notePending(const std::set<QString>& people)
{
    for (const QString& person : people) {
        sql::Statement& note = statement("INSERT OR IGNORE INTO PendingPeople (Person) VALUES (?)");
        note.bindText(1, person);
        note.run();
    }
}

std::set<QString> ImportedRecord::pending()
{
    std::set<QString> people;
    sql::Statement& all = statement("SELECT Person FROM PendingPeople");
    while (all.step()) {
        people.insert(all.columnQString(0));
    }
    return people;
}

void ImportedRecord::clearPending()
{
    statement("DELETE FROM PendingPeople").run();
}

QString ImportedRecord::printedName(const QString& person)
{
    sql::Statement& name = statement("SELECT Name FROM People WHERE Person = ?");
    name.bindText(1, person);
    return name.step() ? name.columnQString(0) : QString();
}

std::vector<std::pair<std::int64_t, QString>> ImportedRecord::placesOf(const QString& person)
{
    std::vector<std::pair<std::int64_t, QString>> places;
    sql::Statement& held = statement("SELECT Odi, Place FROM CardPlaces WHERE Person = ?");
    held.bindText(1, person);
    while (held.step()) {
        places.emplace_back(held.columnInt(0), held.columnQString(1));
    }
    return places;
}

std::vector<Renamed> ImportedRecord::settleNames(const std::set<QString>& people)
{
    // First each person's base name, from the latest file that named them; then
    // every base name they had or have now is settled among all who share it.
    std::set<QString> baseNames;
    for (const QString& person : people) {
        sql::Statement& latest = statement("SELECT Name FROM PersonNames WHERE Person = ? "
                                           "ORDER BY LastPlayed DESC, LastFile DESC LIMIT 1");
        latest.bindText(1, person);
        if (!latest.step()) {
            continue;
        }
        const QString base = PrintedBaseName(latest.columnQString(0));
        sql::Statement& before = statement("SELECT BaseName FROM People WHERE Person = ?");
        before.bindText(1, person);
        if (before.step()) {
            baseNames.insert(before.columnQString(0));
        }
        baseNames.insert(base);
        sql::Statement& keep = statement("UPDATE People SET BaseName = ? WHERE Person = ?");
        keep.bindText(1, base);
        keep.bindText(2, person);
        keep.run();
    }

    std::vector<Renamed> renamed;
    for (const QString& base : baseNames) {
        // Only players are told apart: an official's name is on no card.
        std::vector<NameClaim> claims;
        std::vector<std::pair<QString, QString>> current; // person, name now
        sql::Statement& sharing
            = statement("SELECT p.Person, p.Name,"
                        " (SELECT t.Team FROM TeamSheets t JOIN CricsheetMatches c ON c.Odi = t.Odi"
                        "  WHERE t.Person = p.Person ORDER BY c.Played, c.MatchId LIMIT 1),"
                        " (SELECT min(c.Played) FROM TeamSheets t JOIN CricsheetMatches c"
                        "  ON c.Odi = t.Odi WHERE t.Person = p.Person)"
                        " FROM People p WHERE p.BaseName = ?");
        sharing.bindText(1, base);
        std::vector<std::pair<QString, QString>> officials;
        while (sharing.step()) {
            const QString person = sharing.columnQString(0);
            current.emplace_back(person, sharing.columnQString(1));
            if (sharing.isNull(2)) {
                officials.emplace_back(person, base);
                continue;
            }
            claims.push_back({ person, base, sharing.columnQString(2),
                sharing.columnQString(3).left(4).toInt() });
        }
        std::map<QString, QString> names = TellApart(claims);
        for (const auto& [person, name] : officials) {
            names[person] = name;
        }
        for (const auto& [person, name] : current) {
            const QString settled = names[person];
            if (settled == name) {
                continue;
            }
            sql::Statement& store = statement("UPDATE People SET Name = ? WHERE Person = ?");
            store.bindText(1, settled);
            store.bindText(2, person);
            store.run();
            renamed.push_back({ person, settled });
        }
    }
    return renamed;
}

namespace {

// The people asked about, in a table of the connection's own for the queries to
// join: many people, one statement each.
void fillAsked(sql::Connection& connection, const std::set<QString>& people)
{
    connection.execute("CREATE TEMP TABLE IF NOT EXISTS Asked (Person TEXT PRIMARY KEY)");
    connection.execute("DELETE FROM temp.Asked");
    sql::Statement add(connection, "INSERT INTO temp.Asked (Person) VALUES (?)");
    for (const QString& person : people) {
        add.reset();
        add.bindText(1, person);
        add.run();
    }
}

} // namespace

std::vector<ImportedRecord::Career> ImportedRecord::careersOf(const std::set<QString>& people)
{
    fillAsked(m_connection, people);
    std::map<QString, Career> careers;
    sql::Statement& played = statement(
        "SELECT t.Person, count(*), p.Name FROM TeamSheets t JOIN People p ON p.Person = t.Person"
        " WHERE t.Person IN (SELECT Person FROM temp.Asked) GROUP BY t.Person");
    while (played.step()) {
        Career& career = careers[played.columnQString(0)];
        career.person = played.columnQString(0);
        career.totals.matches = static_cast<int>(played.columnInt(1));
        career.name = played.columnQString(2);
    }
    const auto each = [&](sql::Statement& query, auto take) {
        while (query.step()) {
            const auto it = careers.find(query.columnQString(0));
            if (it != careers.end()) {
                take(it->second.totals, query);
            }
        }
    };
    const auto whole = [](sql::Statement& query, int column) {
        return static_cast<int>(query.columnInt(column));
    };
    // A best score made both out and not out counts as not out: runs * 2 plus one
    // when not out puts the not out first.
    each(statement("SELECT Person, count(*), sum(Out = 0), sum(Runs), sum(Balls),"
                   " sum(Runs BETWEEN 50 AND 99), sum(Runs >= 100), max(Runs * 2 + (Out = 0))"
                   " FROM Batting WHERE Person IN (SELECT Person FROM temp.Asked) GROUP BY Person"),
        [&](CareerTotals& t, sql::Statement& q) {
            t.innings = whole(q, 1);
            t.notOuts = whole(q, 2);
            t.runs = whole(q, 3);
            t.balls = whole(q, 4);
            t.fifties = whole(q, 5);
            t.hundreds = whole(q, 6);
            t.highest = whole(q, 7) / 2;
            t.highestNotOut = whole(q, 7) % 2 == 1;
        });
    // The best innings has most wickets, then fewest runs: wickets * 100000 - runs
    // orders them so (no spell concedes 100000).
    each(statement("SELECT Person, sum(Balls), sum(Maidens), sum(Runs), sum(Wickets),"
                   " sum(Wickets >= 5), max(Wickets * 100000 - Runs)"
                   " FROM Bowling WHERE Person IN (SELECT Person FROM temp.Asked) GROUP BY Person"),
        [&](CareerTotals& t, sql::Statement& q) {
            t.legalBalls = whole(q, 1);
            t.maidens = whole(q, 2);
            t.runsConceded = whole(q, 3);
            t.wickets = whole(q, 4);
            t.fives = whole(q, 5);
            const std::int64_t best = q.columnInt(6);
            const std::int64_t wickets = (best + 99999) / 100000;
            t.best = std::pair { static_cast<int>(wickets),
                static_cast<int>(wickets * 100000 - best) };
        });
    // Catches in the field by a player of the XI, not a substitute, and caught
    // and bowled.
    each(statement("SELECT f.Person, count(*) FROM Fielding f JOIN Batting b ON b.Odi = f.Odi"
                   " AND b.Innings = f.Innings AND b.Position = f.Position"
                   " WHERE f.Person IN (SELECT Person FROM temp.Asked) AND f.Substitute = 0"
                   " AND b.HowOut = 'caught' GROUP BY f.Person"),
        [&](CareerTotals& t, sql::Statement& q) { t.catches += whole(q, 1); });
    each(statement("SELECT Bowler, count(*) FROM Batting WHERE Bowler IN (SELECT Person FROM"
                   " temp.Asked) AND HowOut = 'caught and bowled' GROUP BY Bowler"),
        [&](CareerTotals& t, sql::Statement& q) { t.catches += whole(q, 1); });
    each(statement("SELECT Person, count(*) FROM Awards WHERE Person IN (SELECT Person FROM"
                   " temp.Asked) GROUP BY Person"),
        [&](CareerTotals& t, sql::Statement& q) { t.awards = whole(q, 1); });

    std::vector<Career> result;
    result.reserve(careers.size());
    for (auto& [person, career] : careers) {
        // The last match: the person's team in it and the other side.
        sql::Statement& last = statement(
            "SELECT t.Team, c.Played, (SELECT o.Team FROM TeamSheets o WHERE o.Odi = t.Odi AND"
            " o.Team <> t.Team LIMIT 1) FROM TeamSheets t JOIN CricsheetMatches c ON c.Odi = t.Odi"
            " WHERE t.Person = ? ORDER BY c.Played DESC, c.MatchId DESC LIMIT 1");
        last.bindText(1, person);
        if (last.step()) {
            career.totals.nation = last.columnQString(0);
            career.totals.lastDate = QDate::fromString(last.columnQString(1), Qt::ISODate);
            career.totals.lastOpponent = last.columnQString(2);
        }
        result.push_back(std::move(career));
    }
    return result;
}

} // namespace zorek

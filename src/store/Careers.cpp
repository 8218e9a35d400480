#include "Careers.h"

#include "FailureReason.h"
#include "PlayerColumns.h"
#include "Session.h"
#include "Sqlite.h"
#include "StoreError.h"

#include <map>
#include <memory>

namespace zorek {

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

// What the scorecards add up to for each of the people who played (is in a team
// sheet), with their printed names.
std::vector<Career> careersOf(sql::Connection& connection, const std::set<QString>& people)
{
    fillAsked(connection, people);
    std::vector<std::unique_ptr<sql::Statement>> statements;
    const auto statement = [&](const char* sqlText) -> sql::Statement& {
        statements.push_back(std::make_unique<sql::Statement>(connection, sqlText));
        return *statements.back();
    };
    std::map<QString, Career> careers;
    // Each person asked about in turn, his sheets by their index: grouped as they
    // come, with no sort of every sheet (at 100,000 matches, 2 million rows and
    // 100 MB held) and four times quicker.
    sql::Statement& played = statement(
        "SELECT a.Person, count(*), p.Name FROM temp.Asked a CROSS JOIN People p"
        " ON p.Person = a.Person CROSS JOIN TeamSheets t ON t.Person = a.Person GROUP BY a.Person");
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
    each(statement("SELECT Person, sum(OverBalls), sum(Maidens), sum(Runs), sum(Wickets),"
                   " sum(Wickets >= 5), max(Wickets * 100000 - Runs)"
                   " FROM Bowling WHERE Person IN (SELECT Person FROM temp.Asked) GROUP BY Person"),
        [&](CareerTotals& t, sql::Statement& q) {
            t.overBalls = whole(q, 1);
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
    // The last match: the person's team in it and the other side.
    sql::Statement& last = statement(
        "SELECT t.Team, c.Played, (SELECT o.Team FROM TeamSheets o WHERE o.Odi = t.Odi AND"
        " o.Team <> t.Team LIMIT 1) FROM TeamSheets t JOIN CricsheetMatches c ON c.Odi = t.Odi"
        " WHERE t.Person = ? ORDER BY c.Played DESC, c.MatchId DESC LIMIT 1");
    for (auto& [person, career] : careers) {
        last.reset();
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

} // namespace

CareerWrites DeriveCareers(Session& session, const std::set<QString>& people)
{
    CareerWrites writes;
    OpenTable& players = session.players();
    const PlayerColumns columns(players);
    const Column personColumn = players.column(u"Person");
    std::map<QString, int> derived; // person, position
    std::map<QString, QString> derivedNames; // person, the row's name
    std::set<QString> typed; // names
    int position = 0;
    for (players.moveFirst(); !players.eof(); players.moveNext(), ++position) {
        const FieldValue person = players.field(personColumn);
        if (person && !person->isEmpty()) {
            derived.emplace(*person, position);
            derivedNames.emplace(*person, players.text(columns.of(PlayerField::Name)));
        } else {
            typed.insert(players.text(columns.of(PlayerField::Name)));
        }
    }
    std::vector<OpenTable::RowChange> changes;
    std::vector<OpenTable::NewRow> rows;
    const auto valuesOf = [&](const PlayerRecord& row) {
        std::vector<std::pair<Column, FieldValue>> values;
        for (const PlayerFieldDef& field : PlayerFields()) {
            values.emplace_back(columns.of(field.field), field.value(row));
        }
        return values;
    };
    std::set<QString> withCareer;
    for (const Career& career : careersOf(session.connection(), people)) {
        withCareer.insert(career.person);
        auto values = valuesOf(CareerRecord(career.name, career.totals));
        if (const auto it = derived.find(career.person); it != derived.end()) {
            changes.push_back({ it->second, std::move(values) });
        } else if (typed.contains(career.name)) {
            writes.keptAsTyped.insert(career.person);
            continue;
        } else {
            OpenTable::NewRow added = players.addNew();
            for (auto& [column, value] : values) {
                added.set(column, std::move(value));
            }
            added.set(personColumn, career.person);
            rows.push_back(std::move(added));
        }
        writes.derived.insert(career.person);
    }
    // A person whose every match is gone keeps the row (no player row is ever
    // removed), with nothing counted in it.
    for (const QString& person : people) {
        const auto it = derived.find(person);
        if (it != derived.end() && !withCareer.contains(person)) {
            changes.push_back({ it->second, valuesOf(CareerRecord(derivedNames.at(person), {})) });
        }
    }
    players.updateRows(changes);
    players.appendRows(rows);
    players.moveFirst();
    return writes;
}

std::set<QString> PendingPeople(sql::Connection& connection)
{
    std::set<QString> people;
    sql::Statement pending(connection, "SELECT Person FROM PendingPeople");
    while (pending.step()) {
        people.insert(pending.columnQString(0));
    }
    return people;
}

void ClearPendingPeople(sql::Connection& connection)
{
    connection.execute("DELETE FROM PendingPeople");
}

CareerWrites DeriveCareersLeavingOutRefused(Session& session, const std::set<QString>& people)
{
    try {
        return DeriveCareers(session, people);
    } catch (const StoreError& error) {
        if (error.kind() != StoreError::Kind::Refused) {
            throw;
        }
    }
    // One person's refused row would otherwise stop every later import, deletion
    // and correction that touches the pending people: the others go on without it.
    CareerWrites writes;
    for (const QString& person : people) {
        try {
            CareerWrites one = DeriveCareers(session, { person });
            writes.derived.merge(one.derived);
            writes.keptAsTyped.merge(one.keptAsTyped);
        } catch (const StoreError& error) {
            if (error.kind() != StoreError::Kind::Refused) {
                throw;
            }
            writes.refused.emplace_back(person, FailureReason(error));
        }
    }
    return writes;
}

void NotePlayersOfMatch(sql::Connection& connection, std::int64_t odi)
{
    sql::Statement note(connection,
        "INSERT OR IGNORE INTO PendingPeople (Person) SELECT Person FROM TeamSheets"
        " WHERE Odi = ?1");
    note.bindInt(1, odi);
    note.run();
}

CareerWrites DerivePendingCareers(Session& session)
{
    const std::set<QString> people = PendingPeople(session.connection());
    if (people.empty()) {
        return {};
    }
    CareerWrites writes = DeriveCareersLeavingOutRefused(session, people);
    ClearPendingPeople(session.connection());
    return writes;
}

} // namespace zorek

/*
 * Keeps the database's record of imported matches: who played, batted, bowled and officiated,
 * under which names, and from which file. storeMatch writes a match's rows and forgetMatch removes
 * them, while notePeople gathers the names the files give each person. settleNames then turns
 * those names into printed ones and reports the changes, reading the team sheets to know players
 * from officials, so the matches must be stored before it runs. All of it shares one set of
 * prepared statements, reused by their text.
 */
#include "ImportedRecord.h"

#include "PrintedNames.h"
#include "store/Grounds.h"
#include "store/InningsBalls.h"
#include "store/Sqlite.h"

#include <algorithm>

namespace zorek {

namespace {

void bindValue(sql::Statement& statement, int index, std::int64_t value)
{
    statement.bindInt(index, value);
}

void bindValue(sql::Statement& statement, int index, const QString& value)
{
    statement.bindText(index, value);
}

// An empty text stands for the database's null here (no bowler to name).
void bindNullable(sql::Statement& statement, int index, const QString& value)
{
    if (value.isEmpty()) {
        statement.bindNull(index);
    } else {
        statement.bindText(index, value);
    }
}

// A missing number is stored as null, which keeps it distinct from a stored 0.
void bindValue(sql::Statement& statement, int index, const std::optional<int>& value)
{
    if (value) {
        statement.bindInt(index, *value);
    } else {
        statement.bindNull(index);
    }
}

// Marks a text whose emptiness means null, so that the choice of bindValue differs from that for a
// plain QString, which is bound as it is even when empty.
struct Nullable
{
    QString text;
};

void bindValue(sql::Statement& statement, int index, const Nullable& value)
{
    bindNullable(statement, index, value.text);
}

// Runs the statement with the values bound in order, from the first parameter.
template<typename... Values> void runWith(sql::Statement& statement, const Values&... values)
{
    // The comma fold runs left to right, so the first value gets parameter 1. For numbered
    // parameters such as ?3 the values are given in the order of the numbers, and each only once
    // however often the SQL uses it.
    int index = 0;
    (bindValue(statement, ++index, values), ...);
    statement.run();
}

} // namespace

ImportedRecord::ImportedRecord(sql::Connection& connection)
    : m_connection(connection)
{ }

ImportedRecord::~ImportedRecord() = default;

// Each statement is prepared once for the whole import.
sql::Statement& ImportedRecord::statement(const char* sqlText)
{
    // Asking again for the same text resets the statement and hands back the same object. A loop
    // still stepping through one must not ask for it again inside, and callers bind all its
    // parameters anew each time.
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

// Records each person and name of a batch with the latest match that used the name. The outcome
// doesn't depend on the order of files or batches, as both the map and the update only ever move
// forward.
void ImportedRecord::notePeople(const std::vector<std::pair<const MatchScorecard*, QString>>& files)
{
    // A person is named in many files of one batch: the latest of them is found
    // here, and the file is written once per person and name.
    std::map<std::pair<QString, QString>, std::pair<QString, QString>> latest; // played, file
    for (const auto& [card, matchId] : files) {
        const QString played = card->played.toString(Qt::ISODate);
        for (auto it = card->registry.cbegin(); it != card->registry.cend(); ++it) {
            auto& seen = latest[{ it.value(), it.key() }];
            // Dates in ISO form sort as text in order of time. On one date the file name decides,
            // also as text, so "99" ranks after "100". A fresh entry is a pair of empty texts,
            // which any dated file beats.
            if (std::pair { played, matchId } > seen) {
                seen = { played, matchId };
            }
        }
    }
    for (const auto& [who, when] : latest) {
        const auto& [person, name] = who;
        const auto& [played, matchId] = when;
        // A person met for the first time starts with the base name as printed name too;
        // settleNames later changes it if others share it. A person already known is left alone
        // here.
        runWith(statement("INSERT OR IGNORE INTO People (Person, Name, BaseName) VALUES (?, ?, ?)"),
            person, PrintedBaseName(name), PrintedBaseName(name));
        // A new pair of person and name is complete with this insert, and the update below then
        // finds nothing earlier to replace. For a pair already stored the insert does nothing and
        // the update decides.
        runWith(statement("INSERT OR IGNORE INTO PersonNames (Person, Name, LastPlayed, LastFile) "
                          "VALUES (?1, ?2, ?3, ?4)"),
            person, name, played, matchId);
        // The latest file that gave the name, by date and then by file name.
        runWith(statement("UPDATE PersonNames SET LastPlayed = ?3, LastFile = ?4 WHERE Person = ?1"
                          " AND Name = ?2 AND (LastPlayed < ?3 OR (LastPlayed = ?3 AND LastFile < "
                          "?4))"),
            person, name, played, matchId);
    }
}

// Drops the names whose latest source is this file, so that a name corrected in a revision doesn't
// linger. It reads the stored team sheets and officials, so it must run before forgetMatch deletes
// them.
void ImportedRecord::forgetNamesOf(
    const QString& matchId, std::int64_t odi, const MatchScorecard& revision)
{
    // Iterating the registry gives its values, the persons, not the names. The people of the
    // stored match are added because the revision may no longer list them.
    std::set<QString> people(revision.registry.cbegin(), revision.registry.cend());
    people.merge(peopleOf(odi));
    for (const QString& person : people) {
        runWith(statement("DELETE FROM PersonNames WHERE Person = ? AND LastFile = ?"), person,
            matchId);
    }
}

std::set<QString> ImportedRecord::peopleOf(std::int64_t odi)
{
    std::set<QString> people;
    sql::Statement& named = statement("SELECT Person FROM TeamSheets WHERE Odi = ?1 UNION "
                                      "SELECT Person FROM Officials WHERE Odi = ?1");
    named.bindInt(1, odi);
    while (named.step()) {
        people.insert(named.columnQString(0));
    }
    return people;
}

std::set<QString> ImportedRecord::forgetMatch(std::int64_t odi)
{
    // Read before the deletions, since the rows that tell who took part are among those deleted.
    // The people's own rows and names stay, and the caller gets the set to settle them again.
    std::set<QString> people = peopleOf(odi);
    for (const char* table : { "DELETE FROM Batting WHERE Odi = ?1",
             "DELETE FROM Fielding WHERE Odi = ?1", "DELETE FROM Bowling WHERE Odi = ?1",
             "DELETE FROM TeamSheets WHERE Odi = ?1", "DELETE FROM Officials WHERE Odi = ?1",
             "DELETE FROM Awards WHERE Odi = ?1", "DELETE FROM CardPlaces WHERE Odi = ?1",
             "DELETE FROM InningsBalls WHERE Odi = ?1", "DELETE FROM InningsExtras WHERE Odi = ?1",
             "DELETE FROM CricsheetMatches WHERE Odi = ?1" }) {
        sql::Statement& remove = statement(table);
        remove.bindInt(1, odi);
        remove.run();
    }
    return people;
}

bool ImportedRecord::hasBalls(std::int64_t odi)
{
    return HasInningsBalls(m_connection, odi);
}

// Rewrites only the overs and maidens of rows already stored, and gives back the bowlers
// concerned. Rows are found by innings and position, so the card must number its bowlers as it did
// when the match was stored.
std::set<QString> ImportedRecord::updateSpells(std::int64_t odi, const MatchScorecard& card)
{
    using I = std::int64_t;
    std::set<QString> bowlers;
    for (const BowlingLine& line : card.bowling) {
        runWith(statement("UPDATE Bowling SET OverBalls = ?, Maidens = ? WHERE Odi = ? AND "
                          "Innings = ? AND Position = ?"),
            I { line.overBalls }, I { line.maidens }, odi, I { line.innings }, I { line.position });
        bowlers.insert(card.personOf(line.name));
    }
    return bowlers;
}

bool ImportedRecord::hasSheetPlaces(std::int64_t odi)
{
    sql::Statement& unplaced
        = statement("SELECT 1 FROM TeamSheets WHERE Odi = ?1 AND Place IS NULL LIMIT 1");
    unplaced.bindInt(1, odi);
    // Also true for a match with no team sheet rows, as there is then none without a place.
    return !unplaced.step();
}

void ImportedRecord::storeSheetPlaces(std::int64_t odi, const MatchScorecard& card)
{
    using I = std::int64_t;
    // A name twice in a list keeps the place it was first given.
    for (std::size_t place = 0; place < card.sheet.size(); ++place) {
        // The place runs on through both teams: after eleven names of the first, the second team's
        // first is 12. Only rows without a place are touched, so a second run changes nothing.
        runWith(statement("UPDATE TeamSheets SET Place = ? WHERE Odi = ? AND Person = ? AND Place "
                          "IS NULL"),
            static_cast<I>(place + 1), odi, card.personOf(card.sheet[place].name));
    }
}

void ImportedRecord::storeBalls(std::int64_t odi, const MatchScorecard& card)
{
    // Made at the first innings stored and kept for the later matches.
    if (!m_balls) {
        m_balls = std::make_unique<InningsBallsWriter>(m_connection);
    }
    for (const InningsBalls& innings : card.balls) {
        m_balls->store(odi, innings);
    }
}

// Only adds rows, so a match stored before has to go through forgetMatch first. Every name is
// turned into a person by the card's registry on the way in; the tables hold persons, not the
// file's spellings.
void ImportedRecord::storeMatch(std::int64_t odi, const QString& matchId,
    const MatchScorecard& card, const std::vector<CardPlace>& places, const QString& cardHash)
{
    using I = std::int64_t;
    // The key is made from the label and not from the raw venue, so two spellings that give one
    // label also give one key.
    const QString ground = GroundOf(card.venue, card.city).label();
    runWith(statement("INSERT INTO CricsheetMatches (MatchId, Odi, Revision, Played, CardHash, "
                      "Ground, GroundKey, Women, Outcome, Winner, ByRuns, ByWickets) VALUES (?, ?, "
                      "?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        matchId, odi, I { card.revision }, card.played.toString(Qt::ISODate), cardHash, ground,
        GroundKeyOf(ground), I { card.women ? 1 : 0 }, card.outcome, card.winner, card.byRuns,
        card.byWickets);
    for (const BattingLine& line : card.batting) {
        runWith(statement("INSERT INTO Batting (Odi, Innings, Position, Person, Runs, Balls, "
                          "Fours, Sixes, Out, HowOut, Bowler) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, "
                          "?, ?)"),
            odi, I { line.innings }, I { line.position }, card.personOf(line.name), I { line.runs },
            I { line.balls }, I { line.fours }, I { line.sixes }, I { line.out ? 1 : 0 },
            line.howOut,
            Nullable { line.bowler.isEmpty() ? QString() : card.personOf(line.bowler) });
        // Fielders are tied to the dismissal by the batter's innings and position, the same
        // numbers as in the Batting row. A fielder named twice for one dismissal is kept once.
        for (const auto& [name, substitute] : line.fielders) {
            runWith(
                statement(
                    "INSERT OR IGNORE INTO Fielding (Odi, Innings, Position, Person, Substitute) "
                    "VALUES (?, ?, ?, ?, ?)"),
                odi, I { line.innings }, I { line.position }, card.personOf(name),
                I { substitute ? 1 : 0 });
        }
    }
    for (const BowlingLine& line : card.bowling) {
        runWith(statement("INSERT INTO Bowling (Odi, Innings, Position, Person, Balls, Maidens, "
                          "Runs, Wickets, Wides, NoBalls, OverBalls) VALUES (?, ?, ?, ?, ?, ?, ?, "
                          "?, ?, ?, ?)"),
            odi, I { line.innings }, I { line.position }, card.personOf(line.name),
            I { line.legalBalls }, I { line.maidens }, I { line.runs }, I { line.wickets },
            I { line.wides }, I { line.noBalls }, I { line.overBalls });
    }
    // A name twice in one side's list is one player, at his first place; one award
    // is one.
    for (std::size_t place = 0; place < card.sheet.size(); ++place) {
        const SheetLine& line = card.sheet[place];
        runWith(statement("INSERT OR IGNORE INTO TeamSheets (Odi, Team, Person, Place) VALUES (?, "
                          "?, ?, ?)"),
            odi, line.team, card.personOf(line.name), static_cast<I>(place + 1));
    }
    for (const OfficialLine& line : card.officials) {
        runWith(statement("INSERT OR IGNORE INTO Officials (Odi, Role, Person) VALUES (?, ?, ?)"),
            odi, line.role, card.personOf(line.name));
    }
    for (const QString& name : card.awards) {
        runWith(statement("INSERT OR IGNORE INTO Awards (Odi, Person) VALUES (?, ?)"), odi,
            card.personOf(name));
    }
    for (const CardPlace& place : places) {
        runWith(statement("INSERT INTO CardPlaces (Odi, Place, Person) VALUES (?, ?, ?)"), odi,
            place.place, place.person);
    }
    storeBalls(odi, card);
}

// The digest covers the card's names, so it has to be renewed after the import itself rewrites a
// stored name. Otherwise the card would seem changed by hand.
void ImportedRecord::setCardHash(std::int64_t odi, const QString& cardHash)
{
    sql::Statement& update = statement("UPDATE CricsheetMatches SET CardHash = ? WHERE Odi = ?");
    update.bindText(1, cardHash);
    update.bindInt(2, odi);
    update.run();
}

// Noting a person who is already pending changes nothing, so sets from several matches may
// overlap.
void ImportedRecord::notePending(const std::set<QString>& people)
{
    for (const QString& person : people) {
        sql::Statement& note = statement("INSERT OR IGNORE INTO PendingPeople (Person) VALUES (?)");
        note.bindText(1, person);
        note.run();
    }
}

QString ImportedRecord::printedName(const QString& person)
{
    sql::Statement& name = statement("SELECT Name FROM People WHERE Person = ?");
    name.bindText(1, person);
    // Empty for a person without a row, which UsePrintedNames takes as a sign to keep the name it
    // has.
    return name.step() ? name.columnQString(0) : QString();
}

std::vector<std::pair<std::int64_t, QString>> ImportedRecord::placesOf(const QString& person)
{
    std::vector<std::pair<std::int64_t, QString>> places;
    sql::Statement& held = statement("SELECT Odi, Place FROM CardPlaces WHERE Person = ?");
    held.bindText(1, person);
    // Read to the end before returning, so the caller may ask for another person's places while
    // going through these.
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
        // A person can be left without names after forgetNamesOf; the stored base name and printed
        // name then stay as they are.
        if (!latest.step()) {
            continue;
        }
        const QString base = PrintedBaseName(latest.columnQString(0));
        sql::Statement& before = statement("SELECT BaseName FROM People WHERE Person = ?");
        before.bindText(1, person);
        // The base name held so far has to be read before the update overwrites it. Its group is
        // settled too: when one of two people sharing a name leaves it, the other may no longer
        // need telling apart.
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
        // The third column is the team of the person's first match and the fourth that match's
        // date. Both are null for someone on no team sheet.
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
            // An official takes the plain base name and makes no claim, so players sharing it are
            // not renamed on an official's account.
            if (sharing.isNull(2)) {
                officials.emplace_back(person, base);
                continue;
            }
            // The first four characters of the date are the year: "2004-01-09" gives 2004.
            claims.push_back({ person, base, sharing.columnQString(2),
                sharing.columnQString(3).left(4).toInt() });
        }
        std::map<QString, QString> names = TellApart(claims);
        for (const auto& [person, name] : officials) {
            names[person] = name;
        }
        // Runs once the query above has been read to its end, so no row of People is changed while
        // it is still being selected.
        for (const auto& [person, name] : current) {
            // TellApart must answer for every claim: a person missing from its map would get an
            // empty name here.
            const QString settled = names[person];
            if (settled == name) {
                continue;
            }
            sql::Statement& store = statement("UPDATE People SET Name = ? WHERE Person = ?");
            store.bindText(1, settled);
            store.bindText(2, person);
            store.run();
            // Only names that really changed are reported, which lets a caller use placesOf to
            // rewrite just the cards concerned.
            renamed.push_back({ person, settled });
        }
    }
    return renamed;
}

} // namespace zorek

#include "RecordTables.h"

#include "Grounds.h"
#include "Schema.h"
#include "Sqlite.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace zorek::schema {

namespace {

// Identifiers are Cricsheet's (texts); the match rows are referred to by the ODI
// table's id, which is never handed out twice.
constexpr const char* kStatements[] = {
    "CREATE TABLE IF NOT EXISTS CricsheetMatches ("
    " MatchId TEXT PRIMARY KEY," // the file's own name, "1000887"
    " Odi INTEGER NOT NULL UNIQUE REFERENCES ODI(id) ON DELETE CASCADE,"
    " Revision INTEGER NOT NULL,"
    " Played TEXT NOT NULL," // yyyy-mm-dd, for ordering
    " CardHash TEXT NOT NULL," // the card as the import stored it
    " Ground TEXT NOT NULL," // the ground's label ("Eden Gardens, Kolkata")
    " Women INTEGER NOT NULL," // 1 for a women's ODI
    " Outcome TEXT NOT NULL," // "won", "tied", "no result", "draw"
    " Winner TEXT NOT NULL," // the team as the card names it; empty unless won
    " ByRuns INTEGER, ByWickets INTEGER)", // the margin of a win
    "CREATE INDEX IF NOT EXISTS CricsheetMatchesByGround ON CricsheetMatches (Ground)",

    "CREATE TABLE IF NOT EXISTS People ("
    " Person TEXT PRIMARY KEY,"
    " Name TEXT NOT NULL," // the printed name of every card and career
    " BaseName TEXT NOT NULL)", // the same before two people of one name are told apart
    "CREATE INDEX IF NOT EXISTS PeopleByName ON People (Name)",
    "CREATE INDEX IF NOT EXISTS PeopleByBaseName ON People (BaseName)",

    "CREATE TABLE IF NOT EXISTS PersonNames ("
    " Person TEXT NOT NULL,"
    " Name TEXT NOT NULL," // as a file gave it
    " LastPlayed TEXT NOT NULL," // the latest file that gave it: its date and name
    " LastFile TEXT NOT NULL,"
    " PRIMARY KEY (Person, Name)) WITHOUT ROWID",

    "CREATE TABLE IF NOT EXISTS TeamSheets ("
    " Odi INTEGER NOT NULL REFERENCES ODI(id) ON DELETE CASCADE,"
    " Team TEXT NOT NULL,"
    " Person TEXT NOT NULL,"
    " PRIMARY KEY (Odi, Person)) WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS TeamSheetsByPerson ON TeamSheets (Person)",

    "CREATE TABLE IF NOT EXISTS Batting ("
    " Odi INTEGER NOT NULL REFERENCES ODI(id) ON DELETE CASCADE,"
    " Innings INTEGER NOT NULL,"
    " Position INTEGER NOT NULL,"
    " Person TEXT NOT NULL,"
    " Runs INTEGER NOT NULL, Balls INTEGER NOT NULL,"
    " Fours INTEGER NOT NULL, Sixes INTEGER NOT NULL,"
    " Out INTEGER NOT NULL," // 1 when dismissed
    " HowOut TEXT NOT NULL," // the kind of dismissal, "retired hurt", or empty
    " Bowler TEXT," // the person, for the dismissals that are the bowler's
    " PRIMARY KEY (Odi, Innings, Position)) WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS BattingByPerson ON Batting (Person)",
    // Only the caught and bowled are looked up by bowler (the bowler's catches).
    "CREATE INDEX IF NOT EXISTS BattingCaughtAndBowled ON Batting (Bowler)"
    " WHERE HowOut = 'caught and bowled'",

    "CREATE TABLE IF NOT EXISTS Fielding ("
    " Odi INTEGER NOT NULL REFERENCES ODI(id) ON DELETE CASCADE,"
    " Innings INTEGER NOT NULL,"
    " Position INTEGER NOT NULL," // the batter's, in Batting
    " Person TEXT NOT NULL,"
    " Substitute INTEGER NOT NULL,"
    " PRIMARY KEY (Odi, Innings, Position, Person)) WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS FieldingByPerson ON Fielding (Person)",

    "CREATE TABLE IF NOT EXISTS Bowling ("
    " Odi INTEGER NOT NULL REFERENCES ODI(id) ON DELETE CASCADE,"
    " Innings INTEGER NOT NULL," // the innings bowled at
    " Position INTEGER NOT NULL,"
    " Person TEXT NOT NULL,"
    " Balls INTEGER NOT NULL," // legal balls
    " Maidens INTEGER NOT NULL, Runs INTEGER NOT NULL, Wickets INTEGER NOT NULL,"
    " Wides INTEGER NOT NULL, NoBalls INTEGER NOT NULL,"
    " PRIMARY KEY (Odi, Innings, Position)) WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS BowlingByPerson ON Bowling (Person)",

    "CREATE TABLE IF NOT EXISTS Officials ("
    " Odi INTEGER NOT NULL REFERENCES ODI(id) ON DELETE CASCADE,"
    " Role TEXT NOT NULL," // "umpires", "tv_umpires", "match_referees", "reserve_umpires"
    " Person TEXT NOT NULL,"
    " PRIMARY KEY (Odi, Role, Person)) WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS OfficialsByPerson ON Officials (Person)",

    "CREATE TABLE IF NOT EXISTS Awards ("
    " Odi INTEGER NOT NULL REFERENCES ODI(id) ON DELETE CASCADE,"
    " Person TEXT NOT NULL,"
    " PRIMARY KEY (Odi, Person)) WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS AwardsByPerson ON Awards (Person)",

    // Which person's name a place of the card holds ("AP1", "MAN"): a person's
    // printed name can change with a later file, and every card follows it.
    "CREATE TABLE IF NOT EXISTS CardPlaces ("
    " Odi INTEGER NOT NULL REFERENCES ODI(id) ON DELETE CASCADE,"
    " Place TEXT NOT NULL,"
    " Person TEXT NOT NULL,"
    " PRIMARY KEY (Odi, Place)) WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS CardPlacesByPerson ON CardPlaces (Person)",

    // The people whose printed names and careers are still to be worked out
    // again: noted with the matches that change them, cleared when that is done, so
    // an import stopped in between is completed by the next.
    "CREATE TABLE IF NOT EXISTS PendingPeople (Person TEXT PRIMARY KEY)",
    // A deleted match's players are noted by the file itself, in the deletion's
    // own transaction, before its scorecard goes with it.
    "CREATE TRIGGER IF NOT EXISTS NotePlayersOfDeletedMatch BEFORE DELETE ON ODI BEGIN"
    " INSERT OR IGNORE INTO PendingPeople (Person) SELECT Person FROM TeamSheets"
    " WHERE Odi = OLD.id; END",
};

} // namespace

void CreateRecordTables(sql::Connection& connection)
{
    for (const char* statement : kStatements) {
        connection.execute(statement);
    }
}

void AddGroundKeys(sql::Connection& connection)
{
    if (TableHasColumn(connection, "CricsheetMatches", "GroundKey")) {
        return;
    }
    connection.execute(
        "ALTER TABLE CricsheetMatches ADD COLUMN GroundKey TEXT NOT NULL DEFAULT ''");
    std::vector<std::pair<std::int64_t, QString>> keys;
    {
        sql::Statement grounds(connection, "SELECT Odi, Ground FROM CricsheetMatches");
        while (grounds.step()) {
            keys.emplace_back(grounds.columnInt(0), GroundKeyOf(grounds.columnQString(1)));
        }
    }
    sql::Statement key(connection, "UPDATE CricsheetMatches SET GroundKey = ?2 WHERE Odi = ?1");
    for (const auto& [odi, ground] : keys) {
        key.reset();
        key.bindInt(1, odi);
        key.bindText(2, ground);
        key.run();
    }
    connection.execute(
        "CREATE INDEX IF NOT EXISTS CricsheetMatchesByGroundKey ON CricsheetMatches (GroundKey)");
    JoinCitylessGrounds(connection);
}

void JoinCitylessGrounds(sql::Connection& connection)
{
    // The keys that begin with a city-less key's text are its name's in a city;
    // char(1114111) is the highest character, so the range holds them all.
    connection.execute(
        "UPDATE CricsheetMatches SET GroundKey = (SELECT min(g.GroundKey) FROM CricsheetMatches g"
        " WHERE g.GroundKey > CricsheetMatches.GroundKey"
        " AND g.GroundKey < CricsheetMatches.GroundKey || char(1114111))"
        " WHERE substr(GroundKey, -1) = '|' AND (SELECT count(DISTINCT g.GroundKey)"
        " FROM CricsheetMatches g WHERE g.GroundKey > CricsheetMatches.GroundKey"
        " AND g.GroundKey < CricsheetMatches.GroundKey || char(1114111)) = 1");
}

void CreateInningsExtras(sql::Connection& connection)
{
    connection.execute("CREATE TABLE IF NOT EXISTS InningsExtras ("
                       " Odi INTEGER NOT NULL REFERENCES ODI(id) ON DELETE CASCADE,"
                       " Innings INTEGER NOT NULL,"
                       " Byes INTEGER NOT NULL, LegByes INTEGER NOT NULL,"
                       " Wides INTEGER NOT NULL, NoBalls INTEGER NOT NULL,"
                       " Penalty INTEGER NOT NULL,"
                       " PRIMARY KEY (Odi, Innings)) WITHOUT ROWID");
}

void AddTeamSheetPlaces(sql::Connection& connection)
{
    if (!TableHasColumn(connection, "TeamSheets", "Place")) {
        connection.execute("ALTER TABLE TeamSheets ADD COLUMN Place INTEGER");
    }
}

} // namespace zorek::schema

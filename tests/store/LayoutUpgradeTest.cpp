#include "FirstLayout.h"
#include "TestDatabase.h"
#include "store/History.h"
#include "store/InningsBalls.h"
#include "store/OpenFailure.h"
#include "store/RecordTables.h"
#include "store/Schema.h"
#include "store/Sqlite.h"
#include "store/StoreError.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

using namespace zorek;
using namespace zorek::testing;

namespace {

// Every value of a table in row order, each column named, missing values as "<null>".
std::vector<std::string> everyValue(sql::Connection& connection, const char* table)
{
    sql::Statement statement(
        connection, std::string("SELECT * FROM \"") + table + "\" ORDER BY rowid");
    std::vector<std::string> values;
    while (statement.step()) {
        for (int c = 0; c < statement.columnCount(); ++c) {
            const std::string name(statement.columnName(c));
            const auto value = statement.columnTextOrNull(c);
            values.push_back(name + "=" + (value ? std::string(*value) : "<null>"));
        }
    }
    return values;
}

int userVersion(sql::Connection& connection)
{
    sql::Statement statement(connection, "PRAGMA user_version");
    return statement.step() ? static_cast<int>(statement.columnInt(0)) : -1;
}

struct OlderFile
{
    int version;
    std::vector<std::string> match, login, players;
};

// Makes Info.mdb of an older layout with rows of every kind: a whole card with its
// series facts, a card without them, a row of another program with most values
// missing, the login, a player whose numbers are numbers.
void makeOlderFile(const QString& path, const OlderFile& layout)
{
    sql::Connection keyed(path, kTestPassword.toUtf8(), sql::Connection::Mode::CreateNew);
    keyed.execute(FirstLayoutCreateSql("ODI", layout.match).c_str());
    keyed.execute(FirstLayoutCreateSql("Login", layout.login).c_str());
    keyed.execute(FirstLayoutCreateSql("Players", layout.players).c_str());
    for (int row = 0; row < 3; ++row) {
        // The columns this row gets (the id is the file's) and their values.
        std::vector<std::pair<std::string, std::string>> values;
        for (std::size_t c = 1; c < layout.match.size(); ++c) {
            const std::string name = layout.match[c].substr(0, layout.match[c].find(' '));
            const bool fact = name == "Player" || name == "Win" || name == "Final";
            if ((row == 1 && fact) || (row == 2 && c > 4)) {
                continue;
            }
            values.emplace_back(
                name, name == "Final" ? "TRUE" : name + " of row " + std::to_string(row + 1));
        }
        std::string names, marks;
        for (std::size_t i = 0; i < values.size(); ++i) {
            names += (i ? ", \"" : "\"") + values[i].first + "\"";
            marks += (i ? ", ?" : "?") + std::to_string(i + 1);
        }
        sql::Statement insert(keyed, "INSERT INTO \"ODI\" (" + names + ") VALUES (" + marks + ")");
        for (std::size_t i = 0; i < values.size(); ++i) {
            insert.bindText(static_cast<int>(i + 1), values[i].second);
        }
        insert.run();
    }
    keyed.execute("INSERT INTO \"Login\" (\"User\", \"Pass\") VALUES ('Administrator', 'abc')");
    keyed.execute("INSERT INTO \"Players\" (\"Name\", \"Nation\", \"Runs\", \"Avg\", \"Best\")"
                  " VALUES ('V KOHLI', 'INDIA', 12898, '57.32', '1/13')");
    keyed.execute(("PRAGMA user_version = " + std::to_string(layout.version)).c_str());
}

std::vector<std::string> nonMissing(const std::vector<std::string>& values)
{
    std::vector<std::string> kept;
    for (const std::string& value : values) {
        if (!value.ends_with("=<null>")) {
            kept.push_back(value);
        }
    }
    return kept;
}

std::string declaration(sql::Connection& connection, const char* table)
{
    sql::Statement statement(connection, "SELECT sql FROM sqlite_master WHERE name = ?1");
    statement.bindText(1, table);
    return statement.step() ? std::string(statement.columnText(0)) : std::string();
}

const OlderFile kLayout1 { 1, FirstLayoutMatchColumns(), FirstLayoutLoginColumns(),
    FirstLayoutPlayerColumns() };

TEST(LayoutUpgrade, EveryOlderLayoutOpensUpgradedWithEveryRowAndValueKept)
{
    for (const int version : { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }) {
        SCOPED_TRACE("version " + std::to_string(version));
        OlderFile layout = kLayout1;
        layout.version = version;
        if (version >= 3) {
            // Layout 3 gave the login its count of wrong passwords.
            layout.login.push_back("Failures N");
            layout.login.push_back("LastFailure T");
        }
        if (version >= 4) {
            // Layout 4 the player rows' person, and the record of imported matches.
            layout.players.push_back("Person T");
        }
        TestFolder folder;
        makeOlderFile(folder.databasePath(), layout);
        if (version >= 4) {
            sql::Connection keyed(
                folder.databasePath(), kTestPassword.toUtf8(), sql::Connection::Mode::OpenExisting);
            schema::CreateRecordTables(keyed);
            if (version >= 5) {
                // Layout 5 the history of every write.
                CreateHistoryTable(keyed);
            }
            if (version >= 6) {
                // Layout 6 the deliveries.
                schema::CreateBallTables(keyed);
            }
            if (version >= 7) {
                // Layout 7 the places in the XIs.
                schema::AddTeamSheetPlaces(keyed);
            }
            if (version >= 8) {
                schema::AddGroundKeys(keyed);
            }
            if (version >= 9) {
                schema::CreateInningsExtras(keyed);
            }
        }
        const char* const tables[] = { "ODI", "Login", "Players" };
        std::vector<std::string> before[3];
        {
            sql::Connection keyed(
                folder.databasePath(), kTestPassword.toUtf8(), sql::Connection::Mode::OpenExisting);
            for (int t = 0; t < 3; ++t) {
                before[t] = everyValue(keyed, tables[t]);
            }
        }
        {
            auto session = OpenDataBase(folder.databasePath(), kTestPassword);
            EXPECT_EQ(session->matches().recordCount(), 3);
            EXPECT_EQ(session->players().recordCount(), 1);
            session->matches().moveFirst();
            EXPECT_EQ(session->matches().text(u"team2"), QStringLiteral("Team2 of row 1"));
            EXPECT_EQ(session->matches().text(u"Final"), QStringLiteral("TRUE"));
            // Layout 3's login columns, missing in the old row.
            session->login().moveFirst();
            EXPECT_EQ(session->login().field(u"Failures"), std::nullopt);
            EXPECT_EQ(session->login().field(u"LastFailure"), std::nullopt);
        }
        sql::Connection keyed(
            folder.databasePath(), kTestPassword.toUtf8(), sql::Connection::Mode::OpenExisting);
        EXPECT_EQ(userVersion(keyed), schema::LayoutVersion());
        // Layout 4's record of imported matches: its tables, empty, and the player
        // rows' person, missing in the old row.
        for (const char* table :
            { "CricsheetMatches", "People", "PersonNames", "TeamSheets", "Batting", "Fielding",
                "Bowling", "Officials", "Awards", "CardPlaces", "PendingPeople" }) {
            sql::Statement rows(keyed, std::string("SELECT count(*) FROM ") + table);
            ASSERT_TRUE(rows.step()) << table;
            EXPECT_EQ(rows.columnInt(0), 0) << table;
        }
        EXPECT_NE(declaration(keyed, "Players").find("\"Person\" TEXT"), std::string::npos);
        // Layout 7's places in the XIs.
        EXPECT_TRUE(schema::TableHasColumn(keyed, "TeamSheets", "Place"));
        // Layout 8's ground keys.
        EXPECT_TRUE(schema::TableHasColumn(keyed, "CricsheetMatches", "GroundKey"));
        // Layout 6's deliveries of imported innings, empty.
        // Layout 9's extras as corrections left them, empty.
        // Layout 10's stands.
        for (const char* table : { "InningsBalls", "InningsExtras", "Stands" }) {
            sql::Statement rows(keyed, std::string("SELECT count(*) FROM ") + table);
            ASSERT_TRUE(rows.step()) << table;
            EXPECT_EQ(rows.columnInt(0), 0) << table;
        }
        // Layout 5's history, empty: opening the file wrote nothing.
        {
            sql::Statement lines(keyed, "SELECT count(*) FROM History");
            ASSERT_TRUE(lines.step());
            EXPECT_EQ(lines.columnInt(0), 0);
        }
        // Every value that was there is there still, in its row; a column a later
        // layout added reads as missing.
        for (int t = 0; t < 3; ++t) {
            EXPECT_EQ(nonMissing(everyValue(keyed, tables[t])), nonMissing(before[t])) << tables[t];
        }
    }
}

// Layout 8 keys the grounds of the matches imported before: each from its label,
// a city-less one joined to the one city its name is known in.
TEST(LayoutUpgrade, TheGroundKeysOfMatchesImportedBefore)
{
    TestFolder folder;
    MakeFirstLayoutFile(folder.databasePath());
    sql::Connection keyed(
        folder.databasePath(), kTestPassword.toUtf8(), sql::Connection::Mode::OpenExisting);
    schema::CreateRecordTables(keyed);
    const char* const grounds[] = { "Melbourne Cricket Ground, Melbourne",
        "Melbourne Cricket Ground", "R.Premadasa Stadium, Colombo", "National Stadium, Karachi",
        "National Stadium, Dhaka", "National Stadium" };
    for (std::size_t i = 0; i < std::size(grounds); ++i) {
        sql::Statement row(keyed,
            "INSERT INTO CricsheetMatches (MatchId, Odi, Revision, Played, CardHash, Ground, Women,"
            " Outcome, Winner) VALUES (?1, ?2, 1, '2020-01-01', '', ?3, 0, 'won', 'A')");
        row.bindText(1, std::to_string(i));
        row.bindInt(2, static_cast<std::int64_t>(i) + 1);
        row.bindText(3, grounds[i]);
        row.run();
    }
    schema::AddGroundKeys(keyed);
    schema::AddGroundKeys(keyed); // a second run finds the column there
    std::vector<std::string> keys;
    sql::Statement read(keyed, "SELECT GroundKey FROM CricsheetMatches ORDER BY Odi");
    while (read.step()) {
        keys.emplace_back(read.columnText(0));
    }
    EXPECT_EQ(keys,
        (std::vector<std::string> { "melbourne cricket ground|melbourne",
            "melbourne cricket ground|melbourne", "r premadasa stadium|colombo",
            "national stadium|karachi", "national stadium|dhaka", "national stadium|" }))
        << "a name known in two cities is not guessed";
}

TEST(LayoutUpgrade, AStepAddsOnlyWhatTheFileLacks)
{
    // A step as a later layout would write it: a column of the match table and a
    // table of its own.
    constexpr schema::ColumnDef kUmpireColumns[]
        = { { "id", schema::ColumnKind::Id }, { "Name", schema::ColumnKind::Text } };
    const schema::TableDef umpires { "Umpires", kUmpireColumns };
    const schema::TableDef* const newTables[] = { &umpires };
    const schema::NewColumn newColumns[] = { { "ODI", { "Umpire1", schema::ColumnKind::Text } },
        { "Players", { "Caps", schema::ColumnKind::Number } } };
    const schema::LayoutStep step { 3, newTables, newColumns, nullptr };

    TestFolder folder;
    makeOlderFile(folder.databasePath(), kLayout1);
    sql::Connection keyed(
        folder.databasePath(), kTestPassword.toUtf8(), sql::Connection::Mode::OpenExisting);
    // The file has one of them already, declared its own way.
    keyed.execute("ALTER TABLE \"Players\" ADD COLUMN \"caps\" TEXT");
    keyed.execute("INSERT INTO \"ODI\" (\"Date\") VALUES ('01/01/2001')");
    const std::vector<std::string> matches = everyValue(keyed, "ODI");
    const std::string players = declaration(keyed, "Players");
    {
        sql::Transaction transaction(keyed);
        schema::ApplyLayoutStep(keyed, step);
        // A second run finds everything there: the same step twice is harmless.
        schema::ApplyLayoutStep(keyed, step);
        transaction.commit();
    }
    EXPECT_EQ(declaration(keyed, "Players"), players);
    EXPECT_EQ(declaration(keyed, "Umpires"), schema::createTableSql(umpires));
    const std::string odi = declaration(keyed, "ODI");
    EXPECT_TRUE(odi.ends_with(", \"Umpire1\" TEXT CHECK (length(\"Umpire1\") <= 255))")) << odi;
    EXPECT_EQ(nonMissing(everyValue(keyed, "ODI")), nonMissing(matches));
    // The new column takes what its definition allows and refuses the rest.
    keyed.execute("UPDATE \"ODI\" SET \"Umpire1\" = 'Aleem Dar'");
    EXPECT_THROW(
        keyed.execute(("UPDATE \"ODI\" SET \"Umpire1\" = '" + std::string(300, 'x') + "'").c_str()),
        StoreError);
}

TEST(LayoutUpgrade, AFileOfANewerLayoutIsRefusedAndLeftAsItWas)
{
    TestFolder folder;
    OlderFile newer = kLayout1;
    newer.version = schema::LayoutVersion() + 1;
    makeOlderFile(folder.databasePath(), newer);
    const QByteArray before = FileBytes(folder.databasePath());
    try {
        OpenDataBase(folder.databasePath(), kTestPassword);
        ADD_FAILURE() << "a newer file opened";
    } catch (const OpenError& error) {
        EXPECT_EQ(error.failure(), OpenFailure::Damaged);
    }
    EXPECT_EQ(FileBytes(folder.databasePath()), before);
}

} // namespace

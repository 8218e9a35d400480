// The records read from the columns held in memory give, row for row, what the
// statements give, whatever the filter: two derivations of one record.
#include "queries/RecordColumns.h"

#include "TestDatabase.h"
#include "cricsheet/CricsheetImport.h"
#include "queries/Records.h"
#include "store/Session.h"
#include "store/Sqlite.h"

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

const QString kRecord = QStringLiteral(ZOREK_CRICSHEET_RECORD_DIR);
const QString kCards = QStringLiteral(ZOREK_CRICSHEET_DIR);

// Runs the query for its first row alone and gives that row's first column as text. A query that
// finds no row gives an empty string, which the callers check before building on it.
QString firstOf(sql::Connection& db, const char* query)
{
    sql::Statement statement(db, query);
    return statement.step() ? statement.columnQString(0) : QString();
}

// A row as the window and the pages show it, the match it names included.
std::string written(const RecordRow& row)
{
    // Every compared field goes into one line of text, so two rows count as equal just when rank,
    // person, figure, matches, span and the match named all agree. A field left out here would go
    // uncompared.
    return QString(QString::number(row.rank) + u' ' + row.person + u' ' + row.figure + u' '
        + QString::number(row.matches) + u' ' + row.span + u" | " + QString::number(row.about.odi)
        + u' ' + row.about.team + u' ' + row.about.opposition + u' ' + row.about.ground + u' '
        + row.about.date)
        .toStdString();
}

// The order of the rows is kept, so comparing two of these lists checks their number and their
// order as well as each row.
std::vector<std::string> writtenRows(const std::vector<RecordRow>& rows)
{
    std::vector<std::string> lines;
    for (const RecordRow& row : rows) {
        lines.push_back(written(row));
    }
    return lines;
}

TEST(RecordColumns, EveryRecordUnderEveryFilterIsTheStatementsRowForRow)
{
    TestFolder folder;
    folder.createDatabase();
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    // The count is asserted, not just expected, because every comparison below draws on these
    // matches.
    ASSERT_EQ(ImportCricsheet(*session, { kRecord, kCards }).stored, 50);
    sql::Connection& db = session->connection();
    // Its tables read side by side, each on a reader of its own, however few
    // the matches.
    const QString path = folder.databasePath();
    // The opener captures the path by value and opens a session at each call, so no reader shares
    // the connection that the statements run on. Each is opened for reading, with its rows left as
    // columns only.
    const RecordColumns columns(
        db,
        [path] {
            return OpenDataBase(path, kTestPassword, CipherSettings::Existing(),
                TableRows::ColumnsOnly, Access::Read);
        },
        0);
    // The comparison below asks the columns directly, without RecordOf to turn to the statements
    // in their place, so they must hold every figure first.
    ASSERT_TRUE(columns.fits());

    // The filters' values as the file holds them: its busiest team, a ground of
    // a city, a series, and the same typed in other letter cases.
    const QString team = firstOf(db,
        "SELECT Team FROM TeamSheets WHERE Team NOT LIKE '% Women' GROUP BY Team"
        " ORDER BY count(*) DESC LIMIT 1");
    // The inner query picks the same team again, so the opposition is a side that has met it. The
    // join pairs each of the team's rows with each row of the other side: eleven rows against
    // eleven count 121 for one match, which is enough for ranking the opponents.
    const QString opposition = firstOf(db,
        "SELECT o.Team FROM TeamSheets t JOIN TeamSheets o ON o.Odi = t.Odi AND o.Team <> t.Team"
        " WHERE t.Team = (SELECT Team FROM TeamSheets WHERE Team NOT LIKE '% Women'"
        " GROUP BY Team ORDER BY count(*) DESC LIMIT 1) GROUP BY o.Team ORDER BY count(*) DESC"
        " LIMIT 1");
    // Grouping by GroundKey counts the spellings that share a key as one ground; equal counts are
    // settled by name.
    const QString ground = firstOf(db,
        "SELECT Ground FROM CricsheetMatches WHERE Women = 0 GROUP BY GroundKey"
        " ORDER BY count(*) DESC, Ground LIMIT 1");
    const QString series = firstOf(db,
        "SELECT m.Series FROM ODI m JOIN CricsheetMatches c ON c.Odi = m.id"
        " WHERE m.Series <> '' GROUP BY m.Series ORDER BY count(*) DESC LIMIT 1");
    // A query that found nothing would leave its case with no value to filter by, and the case
    // would no longer test what its label says.
    ASSERT_FALSE(team.isEmpty() || opposition.isEmpty() || ground.isEmpty() || series.isEmpty());

    struct Case
    {
        const char* what;
        RecordFilter filter;
    };
    // Starts from a default filter and changes the fields its case names, leaving the others at
    // their defaults. The setter runs at once, so its captures by reference are used while the
    // strings still live.
    const auto with = [](auto set) {
        RecordFilter filter;
        set(filter);
        return filter;
    };
    // The order is relied on: the loops further down pick cases by index, 0 being "none" and 23
    // "the first rows". A case put in the middle would shift those picks without an error, so a
    // new one belongs at the end.
    const std::vector<Case> cases = {
        { "none", {} },
        { "team", with([&](RecordFilter& f) { f.team = team.toLower(); }) },
        { "opposition", with([&](RecordFilter& f) { f.opposition = opposition; }) },
        { "both sides", with([&](RecordFilter& f) {
             f.team = team;
             f.opposition = opposition.toUpper();
         }) },
        { "a team of none", with([](RecordFilter& f) { f.team = QStringLiteral("Atlantis"); }) },
        { "ground", with([&](RecordFilter& f) { f.ground = ground; }) },
        { "ground without its city",
            with([&](RecordFilter& f) { f.ground = ground.section(u',', 0, 0); }) },
        { "years", with([](RecordFilter& f) {
             f.fromYear = 2008;
             f.toYear = 2015;
         }) },
        { "days", with([](RecordFilter& f) {
             f.fromDate = QStringLiteral("2011-03-01");
             f.toDate = QStringLiteral("2019-06-30");
         }) },
        { "women", with([](RecordFilter& f) { f.women = true; }) },
        { "women's team", with([](RecordFilter& f) {
             f.women = true;
             f.team = QStringLiteral("india");
         }) },
        { "won", with([](RecordFilter& f) { f.result = QStringLiteral("won"); }) },
        { "lost", with([&](RecordFilter& f) {
             f.result = QStringLiteral("lost");
             f.team = team;
         }) },
        { "tied", with([](RecordFilter& f) { f.result = QStringLiteral("tied"); }) },
        { "no result", with([](RecordFilter& f) { f.result = QStringLiteral("no result"); }) },
        { "batting first", with([](RecordFilter& f) { f.innings = 1; }) },
        { "batting second", with([&](RecordFilter& f) {
             f.innings = 2;
             f.team = team;
         }) },
        { "series", with([&](RecordFilter& f) { f.series = series.toUpper(); }) },
        { "openers", with([](RecordFilter& f) { f.position = 1; }) },
        { "the second wicket's", with([](RecordFilter& f) { f.wicket = 2; }) },
        { "number eleven", with([](RecordFilter& f) { f.position = 11; }) },
        { "a low minimum", with([](RecordFilter& f) { f.minimum = 1; }) },
        { "a minimum no one reaches", with([](RecordFilter& f) { f.minimum = 100000; }) },
        { "the first rows", with([](RecordFilter& f) {
             f.limit = 3;
             f.minimum = 2;
         }) },
    };
    // The busiest player's figures group by group and innings by innings, under
    // some of the filters.
    const QString player = firstOf(db,
        "SELECT p.Name FROM TeamSheets t JOIN People p ON p.Person = t.Person"
        " GROUP BY t.Person ORDER BY count(*) DESC, p.Name LIMIT 1");
    // A copy, so that the player views added here stay out of the teams' list, which starts again
    // from the plain cases. Five views of five cases add 25 to the 24 plain ones, 49 for each kind
    // of record.
    std::vector<Case> all = cases;
    for (const RecordView view : { RecordView::Year, RecordView::Opposition, RecordView::Ground,
             RecordView::Series, RecordView::Innings }) {
        for (std::size_t i : { 0, 1, 11, 15, 23 }) { // none, team, won, first, the first rows
            Case c = cases.at(i);
            c.filter.view = view;
            // The name is given in lower case, so both derivations must also agree on matching it
            // whatever its letters' case.
            c.filter.player = player.toLower();
            all.push_back(c);
        }
    }
    int rows = 0;
    for (const RecordKind kind : RecordKinds()) {
        for (const Case& c : all) {
            const std::vector<std::string> ours = writtenRows(columns.recordOf(kind, c.filter));
            // Expected, not asserted: one differing record is reported with its kind, case and
            // view, and the rest are still compared.
            EXPECT_EQ(ours, writtenRows(RecordOfPlayers(db, kind, c.filter)))
                << RecordKindName(kind).toStdString() << ", " << c.what << ", "
                << RecordViewName(c.filter.view).toStdString();
            rows += static_cast<int>(ours.size());
        }
    }
    // The teams' records, and a team's results group by group.
    std::vector<Case> teamCases = cases;
    for (const RecordView view :
        { RecordView::Year, RecordView::Opposition, RecordView::Ground, RecordView::Series }) {
        // All three picked cases set a team, which the groups need to be one team's results; index
        // 12 adds the lost matches and 16 the second innings.
        for (std::size_t i : { 1, 12, 16 }) { // team, lost, batting second
            Case c = cases.at(i);
            c.filter.view = view;
            teamCases.push_back(c);
        }
    }
    for (const TeamRecordKind kind : TeamRecordKinds()) {
        for (const Case& c : teamCases) {
            // The columns do not answer every team record under every filter. Those they do not
            // hold are passed over here and add nothing to the row count.
            if (!RecordColumns::HoldsTeamRecord(kind, c.filter)) {
                continue;
            }
            const std::vector<std::string> ours = writtenRows(columns.teamRecordOf(kind, c.filter));
            EXPECT_EQ(ours, writtenRows(RecordOfTeams(db, kind, c.filter)))
                << TeamRecordKindName(kind).toStdString() << ", " << c.what << ", "
                << RecordViewName(c.filter.view).toStdString();
            rows += static_cast<int>(ours.size());
        }
    }
    // Two empty lists are equal, so the comparisons alone would pass if both sides gave nothing.
    // The total of rows rules that out, though single cases, such as the minimum of 100000, may
    // well be empty.
    EXPECT_GT(rows, 10000) << "the cases hold rows to compare";
}

// What another connection writes, and what this one writes, reaches the next
// record; a figure the columns cannot hold leaves the record to the statements.
TEST(RecordColumns, TheColumnsFollowEveryWriteAndGiveWayToAFigureTheyCannotHold)
{
    TestFolder folder;
    folder.createDatabase();
    {
        // The writer lives in a block of its own, so its session has ended before the reader
        // opens.
        auto writer = OpenDataBase(folder.databasePath(), kTestPassword);
        ASSERT_EQ(
            ImportCricsheet(*writer, { kRecord + QStringLiteral("/1000887.json") }).stored, 1);
    }
    auto reader = OpenDataBase(folder.databasePath(), kTestPassword, CipherSettings::Existing(),
        TableRows::Loaded, Access::Read);
    CurrentRecordColumns columns;
    const RecordChoice runs { RecordKind::MostRuns, std::nullopt };
    RecordFilter top;
    top.limit = 1;
    // Asks through RecordOf each time, with the same columns object passed in, so each call has to
    // find out whether the file has changed since the last.
    const auto best = [&] { return RecordOf(reader->connection(), runs, top, columns); };
    const std::vector<RecordRow> before = best();
    ASSERT_EQ(before.size(), 1U);
    // The address is kept to tell a reused set of columns from a newly built one.
    const RecordColumns* first = &columns.of(reader->connection());
    EXPECT_EQ(first, &columns.of(reader->connection())) << "kept while the file is unchanged";

    // The best batter's every innings set, by a program of its own.
    const auto setHisRuns = [&](const char* runs) {
        // A separate session for each write, ended with the call, so the reader learns of the
        // change from the file alone. The runs are joined into the statement as text because "Runs
        // + 1000" is an expression, which a bound value could not be; the name is bound.
        auto writer = OpenDataBase(folder.databasePath(), kTestPassword);
        sql::Statement set(writer->connection(),
            std::string("UPDATE Batting SET Runs = ") + runs
                + " WHERE Person = (SELECT Person FROM People WHERE Name = ?1)");
        set.bindText(1, before[0].person);
        set.run();
    };
    setHisRuns("Runs + 1000");
    const std::vector<RecordRow> after = best();
    ASSERT_EQ(after.size(), 1U);
    EXPECT_EQ(after[0].person, before[0].person);
    // The file holds a single match, where he has one innings, so adding 1000 to each of his rows
    // raises his total by exactly 1000.
    EXPECT_EQ(after[0].figure.toInt(), before[0].figure.toInt() + 1000);

    setHisRuns("100000");
    // The right figure still comes back although the columns cannot hold it, which shows that the
    // statements answered.
    EXPECT_EQ(best().at(0).figure, QStringLiteral("100000"));
    EXPECT_FALSE(columns.of(reader->connection()).fits());

    // A write of the connection's own moves no version of the file's.
    auto writer = OpenDataBase(folder.databasePath(), kTestPassword);
    CurrentRecordColumns own;
    // The file still holds the 100000 written above, so these columns start out not fitting.
    // Setting every innings to 7 makes them fit, and an answer kept from before the write would
    // still say false.
    EXPECT_FALSE(own.of(writer->connection()).fits());
    writer->connection().execute("UPDATE Batting SET Runs = 7");
    EXPECT_TRUE(own.of(writer->connection()).fits());
}

} // namespace

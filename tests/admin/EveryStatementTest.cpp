// Every statement the program prepares, gathered as the program's operations run
// on a new file, prepares again on a new file and on one upgraded from the first
// layout: a column a statement names that an upgrade step leaves out fails here.
#include "FirstLayout.h"
#include "TestDatabase.h"
#include "admin/CsvExport.h"
#include "admin/XlsxExport.h"
#include "cricsheet/CricsheetImport.h"
#include "matches/MatchCorrection.h"
#include "matches/MatchDeletion.h"
#include "matches/SeriesDetails.h"
#include "players/PersonInnings.h"
#include "players/PlayerRecords.h"
#include "players/RecordCoverage.h"
#include "queries/FullScorecard.h"
#include "queries/RecordCharts.h"
#include "queries/Records.h"
#include "store/Careers.h"
#include "store/ChangeUndo.h"
#include "store/History.h"
#include "store/MatchColumns.h"
#include "store/OpenTable.h"
#include "store/Session.h"
#include "store/Sqlite.h"
#include "store/StoreError.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace zorek;
using namespace zorek::testing;

namespace {

std::set<std::string>* g_gathered = nullptr;

void gather(std::string_view sqlText)
{
    g_gathered->emplace(sqlText);
}

// Gathers the statements prepared while it lives.
struct Gathering
{
    Gathering()
    {
        g_gathered = &statements;
        sql::ObservePrepares(&gather);
    }
    ~Gathering()
    {
        sql::ObservePrepares(nullptr);
        g_gathered = nullptr;
    }
    std::set<std::string> statements;
};

// The statements that do not prepare on the session's file, each with why.
std::vector<std::string> unprepared(Session& session, const std::set<std::string>& statements)
{
    std::vector<std::string> failed;
    for (const std::string& text : statements) {
        // A temporary table is the operation's own, made as it runs.
        if (text.find("temp.") != std::string::npos) {
            continue;
        }
        try {
            sql::Statement statement(session.connection(), text);
        } catch (const StoreError& error) {
            failed.push_back(text + "\n  " + error.what());
        }
    }
    return failed;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines) {
        all += line + '\n';
    }
    return all;
}

TEST(EveryStatement, PreparesOnANewFileAndOnOneUpgradedFromTheFirstLayout)
{
    TestFolder working;
    working.createDatabase();
    std::set<std::string> statements;
    {
        Gathering gathering;
        auto session = OpenDataBase(working.databasePath(), kTestPassword);
        session->history().setWho(QStringLiteral("tester"));
        ASSERT_GT(
            ImportCricsheet(*session, { QStringLiteral(ZOREK_CRICSHEET_RECORD_DIR) }).stored, 30);
        ImportCricsheet(*session, { QStringLiteral(ZOREK_CRICSHEET_RECORD_DIR) });
        sql::Connection& db = session->connection();

        // The records, each with its charts, unfiltered and filtered.
        RecordFilter filtered;
        filtered.team = QStringLiteral("India");
        filtered.opposition = QStringLiteral("Australia");
        filtered.fromYear = 2011;
        filtered.toYear = 2019;
        filtered.result = QStringLiteral("won");
        for (const RecordChoice& choice : AllRecordChoices()) {
            for (const RecordFilter& filter : { RecordFilter {}, filtered }) {
                const std::vector<RecordRow> rows = RecordOf(db, choice, filter);
                if (!rows.empty()) {
                    RecordRowCharts(db, choice, rows.front(), filter);
                }
            }
        }
        // Each view of one player's record, and the batting place and the wicket.
        for (const RecordView view : { RecordView::Year, RecordView::Opposition, RecordView::Ground,
                 RecordView::Series, RecordView::Innings }) {
            RecordFilter of;
            of.view = view;
            of.player = QStringLiteral("V KOHLI");
            RecordOfPlayers(db, RecordKind::MostRuns, of);
            RecordOfPlayers(db, RecordKind::MostWickets, of);
        }
        for (const RecordView view :
            { RecordView::Year, RecordView::Opposition, RecordView::Ground, RecordView::Series }) {
            RecordFilter of;
            of.view = view;
            of.team = QStringLiteral("India");
            RecordOfTeams(db, TeamRecordKind::TeamResults, of);
        }
        RecordFilter placed = filtered;
        placed.position = 3;
        placed.wicket = 2;
        RecordOfPlayers(db, RecordKind::MostRuns, placed);
        RecordOfPlayers(db, RecordKind::HighestPartnerships, placed);
        RecordGrounds(db);

        // A match's scorecard, a player's innings, card and career.
        OpenTable& matches = session->matches();
        matches.moveFirst();
        const std::int64_t odi = matches.currentId();
        ASSERT_TRUE(FullScorecardOf(*session, odi).has_value());
        const QString player = QStringLiteral("V KOHLI");
        PersonInningsOf(db, player);
        RecordCoverageOf(db, player);
        PersonCareerCharts(db, player);
        ShowPlayerCard(session->players(), player);

        // A correction, the series facts, a deletion taken back, the history.
        MatchEntry entry = EntryOfStoredCard(MatchColumns(matches).read(matches));
        entry.card.first.runs = QString::number(entry.card.first.runs.toInt() + 1);
        ASSERT_TRUE(CorrectMatch(*session, odi, entry));
        SeriesDetailsEntry facts;
        matches.moveFirst();
        facts.series = matches.text(MatchColumns(matches).series());
        facts.manOfSeries = QStringLiteral("SOMEONE");
        facts.winner = matches.text(MatchColumns(matches).team1());
        facts.winnerEntries = { QStringLiteral("Select a Team"), facts.winner };
        facts.finalId = odi;
        SaveSeriesDetails(matches, facts);
        ASSERT_TRUE(DeleteMatch(*session, odi));
        TakeBackChange(*session, session->history().lastChange(), QStringLiteral("undone"));
        HistoryLines(db);
        RowTimesOf(db, QStringLiteral("ODI"), odi);

        // The exports.
        ExportCsv(*session, working.path());
        ExportXlsx(*session, working.file(QStringLiteral("record.xlsx")));
        statements = gathering.statements;
    }
    ASSERT_GT(statements.size(), 50U);

    TestFolder fresh;
    fresh.createDatabase();
    {
        auto session = OpenDataBase(fresh.databasePath(), kTestPassword);
        const std::vector<std::string> failed = unprepared(*session, statements);
        EXPECT_TRUE(failed.empty()) << "on a new file:\n" << joined(failed);
    }
    TestFolder upgraded;
    MakeFirstLayoutFile(upgraded.databasePath());
    auto session = OpenDataBase(upgraded.databasePath(), kTestPassword);
    const std::vector<std::string> failed = unprepared(*session, statements);
    EXPECT_TRUE(failed.empty()) << "on a file of the first layout, upgraded:\n" << joined(failed);
}

} // namespace

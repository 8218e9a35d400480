// The records window as the operator drives it: by keys from the menu's shortcut,
// through the filters and the table, and by the mouse on the headings.
#include "queries/windows/RecordsWindow.h"

#include "DesktopFixture.h"
#include "PersonDriver.h"
#include "TestDatabase.h"
#include "cricsheet/CricsheetImport.h"
#include "players/windows/PlayerCardWindow.h"
#include "queries/windows/RecordReader.h"
#include "shell/MainWindow.h"
#include "store/Session.h"
#include "store/Sqlite.h"
#include "views/MatchCardView.h"
#include "views/MatchCardWindow.h"
#include "views/ScorecardWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

const QString kRecord = QStringLiteral(ZOREK_CRICSHEET_RECORD_DIR);

class RecordsWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        {
            auto session = OpenDataBase(desktop.folder.databasePath(), kTestPassword);
            ASSERT_GT(ImportCricsheet(*session, { kRecord }).stored, 30);
        }
        desktop.start();
        desktop.press(Qt::Key_K, Qt::ControlModifier);
        window = qobject_cast<RecordsWindow*>(desktop.window(WindowId::Records));
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isVisible());
    }

    // The record as the store gives it, for the window to agree with.
    std::vector<RecordRow> stored(const RecordChoice& choice, const RecordFilter& filter)
    {
        return RecordOf(desktop.app.context.session().connection(), choice, filter);
    }

    // A person waits for the table: the record is read off the window's thread.
    void waitForRecord()
    {
        for (int waited = 0; window->reading() && waited < 10000; waited += 10) {
            QTest::qWait(10);
        }
        EXPECT_FALSE(window->reading()) << "the record came within ten seconds";
    }

    Desktop desktop;
    RecordsWindow* window = nullptr;
};

TEST_F(RecordsWindowTest, TheFiltersByKeysGiveTheStoredRecordAndItsChart)
{
    EXPECT_EQ(FocusedBox(), QStringLiteral("Kind")) << "the record is chosen first";
    Press(Qt::Key_Return);
    waitForRecord();
    const RecordChoice mostRuns { RecordKind::MostRuns, std::nullopt };
    ASSERT_FALSE(stored(mostRuns, {}).empty());
    EXPECT_EQ(window->shownRows(), stored(mostRuns, {}));
    EXPECT_EQ(FocusedBox(), QStringLiteral("RecordTable"));
    EXPECT_EQ(window->chartsShown(), 2) << "the top scorer's runs and wickets per year";
    EXPECT_EQ(
        window->countLabel()->text(), QStringLiteral("%1 rows").arg(stored(mostRuns, {}).size()));

    // A team, typed, and a year range; Return in any box shows the record again.
    Press(Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(FocusedBox(), QStringLiteral("Team"));
    Type(QStringLiteral("pakistan"));
    Press(Qt::Key_F, Qt::AltModifier);
    Type(QStringLiteral("2017"));
    Press(Qt::Key_Return);
    waitForRecord();
    RecordFilter filter;
    filter.team = QStringLiteral("pakistan");
    filter.fromYear = 2017;
    EXPECT_EQ(window->shownRows(), stored(mostRuns, filter));
    EXPECT_FALSE(window->shownRows().empty());

    // The best bowling, picked from the kinds by keys.
    Press(Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(FocusedBox(), QStringLiteral("Kind"));
    Press(Qt::Key_Down, Qt::NoModifier);
    Press(Qt::Key_Down, Qt::NoModifier);
    Press(Qt::Key_Down, Qt::NoModifier);
    Press(Qt::Key_Return);
    waitForRecord();
    EXPECT_EQ(window->shownRows(), stored({ RecordKind::BestBowling, std::nullopt }, filter));

    // A year that is not one is refused, and the record stays as it was.
    const std::vector<RecordRow> before = window->shownRows();
    Press(Qt::Key_O, Qt::AltModifier);
    Type(QStringLiteral("20x"));
    Press(Qt::Key_Return);
    waitForRecord();
    ASSERT_FALSE(desktop.app.messages.shown.empty());
    EXPECT_EQ(desktop.app.messages.shown.back().text, QStringLiteral("Enter a Year.Eg:- 2011"));
    EXPECT_EQ(FocusedBox(), QStringLiteral("ToYear"));
    EXPECT_EQ(window->shownRows(), before);

    // Nothing in the filter: an empty table, and the operator is told.
    Retype(QStringLiteral("2016"));
    Press(Qt::Key_Return);
    waitForRecord();
    EXPECT_EQ(desktop.app.messages.shown.back().text,
        QStringLiteral("The From year is after the To year."));
    Retype(QStringLiteral(""));
    Press(Qt::Key_W, Qt::AltModifier); // the women's matches
    Press(Qt::Key_Space);
    const std::vector<RecordRow> men = window->shownRows();
    Press(Qt::Key_Return);
    waitForRecord();
    // No women's side of Pakistan in the record: said so, not an empty table.
    EXPECT_TRUE(desktop.app.messages.shown.back().text.startsWith(
        QStringLiteral("No team 'PAKISTAN' in the record")))
        << desktop.app.messages.shown.back().text.toStdString();
    EXPECT_EQ(window->shownRows(), men);
}

TEST_F(RecordsWindowTest, SortedByAnyColumnByKeysAndByTheHeadings)
{
    Press(Qt::Key_Return);
    waitForRecord();
    const std::vector<RecordRow> ranked = window->shownRows();
    ASSERT_GT(ranked.size(), 10U);

    Press(Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(FocusedBox(), QStringLiteral("SortBy"));
    Press(Qt::Key_Down); // Name
    std::vector<RecordRow> rows = window->shownRows();
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(),
        [](const RecordRow& a, const RecordRow& b) { return a.person < b.person; }));
    Press(Qt::Key_Down);
    Press(Qt::Key_Down); // Matches, most first
    rows = window->shownRows();
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(),
        [](const RecordRow& a, const RecordRow& b) { return a.matches > b.matches; }));

    // A click on the Rank heading ranks them again; a second click turns them round.
    QHeaderView* headings = window->table()->horizontalHeader();
    const auto rankHeading
        = QPoint(headings->sectionViewportPosition(0) + 5, headings->height() / 2);
    Click(headings->viewport(), rankHeading);
    EXPECT_EQ(window->shownRows().front().rank, 1);
    EXPECT_EQ(window->sortBox()->currentText(), QStringLiteral("Rank"));
    Click(headings->viewport(), rankHeading);
    EXPECT_EQ(window->shownRows().front().rank, ranked.back().rank);
}

TEST_F(RecordsWindowTest, ReturnOnARowOpensThePlayersCardOrTheMatchsCard)
{
    Press(Qt::Key_Return);
    waitForRecord();
    ASSERT_EQ(FocusedBox(), QStringLiteral("RecordTable"));
    Press(Qt::Key_Down); // the second scorer
    const RecordRow second = window->shownRows().at(1);
    Press(Qt::Key_Return);
    waitForRecord();
    auto* card = qobject_cast<PlayerCardWindow*>(desktop.window(WindowId::PlayerCard));
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isVisible());
    EXPECT_TRUE(card->valueLabel(QStringLiteral("Label"))->text().startsWith(second.person));
    EXPECT_EQ(card->chartsShown(), 2) << "a person with scorecards has the career chart";
    // What the career covers, and the stumpings the player table has no column for.
    QLabel* covers = card->valueLabel(QStringLiteral("Covers"));
    EXPECT_TRUE(covers->isVisible());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^from [0-9]+ imported match(es)?, [0-9]{4}"))
                    .match(covers->text())
                    .hasMatch())
        << covers->text().toStdString();
    bool number = false;
    card->valueLabel(QStringLiteral("Stumped"))->text().toInt(&number);
    EXPECT_TRUE(number);
    // The card has the keyboard, and Escape gives it back to the record.
    EXPECT_EQ(FocusedBox(), QStringLiteral("Display"));
    Press(Qt::Key_Escape);
    QTest::qWait(20);
    EXPECT_EQ(desktop.window(WindowId::PlayerCard), nullptr) << "closed";
    EXPECT_EQ(FocusedBox(), QStringLiteral("RecordTable"));

    // The highest totals: a row is a match, and its card opens.
    Press(Qt::Key_R, Qt::AltModifier);
    Press(Qt::Key_End);
    // Up from the teams' last records to the highest totals.
    while (window->kindBox()->currentText() != QStringLiteral("Highest totals")) {
        const int before = window->kindBox()->currentIndex();
        Press(Qt::Key_Up);
        ASSERT_NE(window->kindBox()->currentIndex(), before) << "no Highest totals";
    }
    ASSERT_EQ(window->kindBox()->currentText(), QStringLiteral("Highest totals"));
    Press(Qt::Key_Return);
    waitForRecord();
    // A total is one match: the table names the side it was against and where.
    auto* heads = window->findChild<QTableView*>()->model();
    EXPECT_EQ(heads->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Against"));
    EXPECT_EQ(heads->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Date, ground"));
    const RecordRow top = window->shownRows().at(0);
    Press(Qt::Key_Return);
    waitForRecord();
    ASSERT_NE(window->matchCard(), nullptr);
    EXPECT_TRUE(window->matchCard()->isVisible());
    ASSERT_TRUE(window->matchCard()->cardView()->card().has_value());
    EXPECT_EQ(window->matchCard()->cardView()->card()->id, QString::number(top.about.odi));
    Press(Qt::Key_Escape);
    EXPECT_FALSE(window->matchCard()->isVisible());
    // A row of one match has its whole scorecard, in its window.
    ASSERT_TRUE(window->scorecardButton()->isEnabled());
    QTest::mouseClick(
        window->scorecardButton(), Qt::LeftButton, {}, window->scorecardButton()->rect().center());
    auto* scorecard = window->findChild<ScorecardWindow*>();
    ASSERT_NE(scorecard, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(scorecard));
    EXPECT_TRUE(scorecard->textView()->toPlainText().contains(QStringLiteral("Fall of wickets:")));
    Press(Qt::Key_Escape);
    EXPECT_FALSE(scorecard->isVisible());

    // Printed: the page with the chart of the row in hand.
    Click(window->printButton());
    ASSERT_FALSE(desktop.app.desktop.opened.empty());
    const QString page
        = QString::fromUtf8(FileBytes(desktop.app.desktop.opened.back().toLocalFile()));
    EXPECT_TRUE(page.contains(QStringLiteral("Highest totals")));
    EXPECT_TRUE(page.contains(QStringLiteral("<svg")));
    EXPECT_TRUE(page.contains(top.person + QStringLiteral(": results per year")));
}

// A record the file fails to read is told with why, never shown as a record
// with no rows; the record shown before stays.
TEST_F(RecordsWindowTest, AReadThatFailsIsToldNotShownAsNoMatch)
{
    Press(Qt::Key_Return);
    waitForRecord();
    const std::vector<RecordRow> shown = window->shownRows();
    ASSERT_FALSE(shown.empty());
    desktop.app.context.session().connection().execute("ALTER TABLE Batting RENAME TO Gone");
    const std::size_t told = desktop.app.messages.shown.size();
    Click(window->showButton());
    waitForRecord();
    ASSERT_EQ(desktop.app.messages.shown.size(), told + 1);
    EXPECT_TRUE(desktop.app.messages.shown.back().text.startsWith(
        QStringLiteral("The record could not be read: ")))
        << desktop.app.messages.shown.back().text.toStdString();
    EXPECT_EQ(window->shownRows(), shown);
}

// A team the record does not hold is told with the closest names, and the team
// box takes the keys again; the record shown stays.
TEST_F(RecordsWindowTest, ATeamTheRecordDoesNotHoldIsToldWithTheClosest)
{
    Press(Qt::Key_Return);
    waitForRecord();
    const std::vector<RecordRow> shown = window->shownRows();
    Press(Qt::Key_T, Qt::AltModifier);
    Type(QStringLiteral("Inda"));
    const std::size_t told = desktop.app.messages.shown.size();
    Press(Qt::Key_Return);
    waitForRecord();
    ASSERT_EQ(desktop.app.messages.shown.size(), told + 1) << "Return in the team box";
    EXPECT_EQ(desktop.app.messages.shown.back().text,
        QStringLiteral("No team 'Inda' in the record; did you mean India?"));
    EXPECT_EQ(FocusedBox(), QStringLiteral("Team"));
    EXPECT_EQ(window->shownRows(), shown);
}

// An average is over the minimum typed in its box, as the command line's --min.
TEST_F(RecordsWindowTest, AnAverageIsOverTheMinimumTyped)
{
    Press(Qt::Key_R, Qt::AltModifier);
    while (window->kindBox()->currentText() != QStringLiteral("Highest average")) {
        const int before = window->kindBox()->currentIndex();
        Press(Qt::Key_Down);
        ASSERT_NE(window->kindBox()->currentIndex(), before) << "no Highest average";
    }
    Press(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(FocusedBox(), QStringLiteral("Minimum"));
    Type(QStringLiteral("3x"));
    Press(Qt::Key_Return);
    waitForRecord();
    RecordFilter three;
    three.minimum = 3;
    const std::vector<RecordRow> expected
        = stored({ RecordKind::HighestAverage, std::nullopt }, three);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(window->shownRows(), expected) << "a letter is no part of a number";
}

// A view of the row's player, year by year: the player of the row in hand, the
// table headed by the year, and Return on a year opens his card.
TEST_F(RecordsWindowTest, ARowsPlayerYearByYear)
{
    Press(Qt::Key_Return);
    waitForRecord(); // most runs
    const RecordRow top = window->shownRows().at(0);
    Press(Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(FocusedBox(), QStringLiteral("View"));
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    waitForRecord();
    RecordFilter years;
    years.view = RecordView::Year;
    years.player = top.person;
    const std::vector<RecordRow> expected = stored({ RecordKind::MostRuns, std::nullopt }, years);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(window->shownRows(), expected);
    EXPECT_EQ(window->findChild<QTableView*>()->model()->headerData(1, Qt::Horizontal).toString(),
        QStringLiteral("Year"));
    Press(Qt::Key_Return);
    waitForRecord();
    auto* card = qobject_cast<PlayerCardWindow*>(desktop.window(WindowId::PlayerCard));
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->valueLabel(QStringLiteral("Label"))->text().startsWith(top.person));
}

// The batting place and the wicket typed in their boxes, and the row's player
// innings by innings: Return on an innings opens its match.
TEST_F(RecordsWindowTest, TheBattingPlaceTheWicketAndInningsByInnings)
{
    Press(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(FocusedBox(), QStringLiteral("Position"));
    Type(QStringLiteral("1"));
    Press(Qt::Key_Return);
    waitForRecord(); // most runs, of the openers
    RecordFilter openers;
    openers.position = 1;
    const std::vector<RecordRow> expected = stored({ RecordKind::MostRuns, std::nullopt }, openers);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(window->shownRows(), expected);
    const RecordRow top = window->shownRows().at(0);

    // His innings one by one, as an opener.
    Press(Qt::Key_V, Qt::AltModifier);
    while (window->findChild<QComboBox*>(QStringLiteral("View"))->currentText()
        != QStringLiteral("innings by innings")) {
        Press(Qt::Key_Down);
    }
    Press(Qt::Key_Return);
    waitForRecord();
    RecordFilter innings = openers;
    innings.view = RecordView::Innings;
    innings.player = top.person;
    const std::vector<RecordRow> his = stored({ RecordKind::MostRuns, std::nullopt }, innings);
    ASSERT_FALSE(his.empty());
    EXPECT_EQ(window->shownRows(), his);
    Press(Qt::Key_Return);
    waitForRecord();
    ASSERT_NE(window->matchCard(), nullptr) << "an innings opens its match";
    EXPECT_TRUE(window->matchCard()->isVisible());
    Press(Qt::Key_Escape);

    // The openers' partnerships: back in the window (the window manager gives the
    // main window the keyboard again), Alt+K.
    QApplication::setActiveWindow(desktop.main.get());
    Click(window->findChild<QTableView*>()->viewport(), QPoint(20, 10));
    Press(Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(FocusedBox(), QStringLiteral("Wicket"));
}

} // namespace

namespace {

// A record that takes a while (here: the file held by a write of the program's
// own) is read off the window's thread: the window takes keys meanwhile, says
// it is reading past half a second, and Stop gives the record up, the table
// keeping what it showed.
TEST_F(RecordsWindowTest, ASlowRecordLeavesTheWindowFreeAndCanBeStopped)
{
    Press(Qt::Key_Return);
    waitForRecord();
    const std::vector<RecordRow> before = window->shownRows();
    ASSERT_FALSE(before.empty());
    sql::Connection& writer = desktop.app.context.session().connection();

    writer.execute("BEGIN EXCLUSIVE");
    Press(Qt::Key_T, Qt::AltModifier);
    Type(QStringLiteral("India"));
    Press(Qt::Key_Return);
    QTest::qWait(700);
    EXPECT_TRUE(window->reading());
    EXPECT_EQ(window->countLabel()->text(), QStringLiteral("Reading the record…"));
    auto* stop = window->findChild<QPushButton*>(QStringLiteral("Stop"));
    ASSERT_NE(stop, nullptr);
    EXPECT_TRUE(stop->isVisible());
    // The window takes keys while the record is read.
    Press(Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(FocusedBox(), QStringLiteral("Team"));
    Click(stop);
    EXPECT_FALSE(window->reading());
    EXPECT_FALSE(stop->isVisible());
    writer.execute("COMMIT");
    QTest::qWait(300);
    EXPECT_EQ(window->shownRows(), before) << "a record given up shows nothing";

    // Let go of in time, the record comes.
    writer.execute("BEGIN EXCLUSIVE");
    Press(Qt::Key_Return);
    QTest::qWait(200);
    writer.execute("COMMIT");
    waitForRecord();
    RecordFilter india;
    india.team = QStringLiteral("India");
    EXPECT_EQ(window->shownRows(), stored({ RecordKind::MostRuns, std::nullopt }, india));
}

// A long record comes in two: its first rows while the rest are made, then the
// whole, whose head they are.
TEST_F(RecordsWindowTest, ALongRecordsFirstRowsComeWhileTheRestAreMade)
{
    RecordReader reader([this] { return desktop.app.context.openReader(); }, nullptr);
    std::vector<std::vector<RecordRow>> delivered;
    bool done = false;
    bool readingAtTheHead = false;
    reader.read(
        { RecordKind::HighestInnings, std::nullopt }, {},
        [&](std::vector<RecordRow> rows) {
            delivered.push_back(std::move(rows));
            done = true;
        },
        [&](const StoreError&) { done = true; },
        [&](std::vector<RecordRow> rows) {
            delivered.push_back(std::move(rows));
            readingAtTheHead = reader.reading();
        });
    for (int waited = 0; !done && waited < 10000; waited += 10) {
        QTest::qWait(10);
    }
    ASSERT_EQ(delivered.size(), 2U);
    EXPECT_TRUE(readingAtTheHead) << "the rest is still being read";
    const std::vector<RecordRow>& head = delivered[0];
    const std::vector<RecordRow>& whole = delivered[1];
    ASSERT_EQ(head.size(), static_cast<std::size_t>(RecordReader::kFirstRows));
    ASSERT_GT(whole.size(), head.size());
    EXPECT_EQ(
        head, std::vector<RecordRow>(whole.begin(), whole.begin() + RecordReader::kFirstRows));
    EXPECT_EQ(whole, stored({ RecordKind::HighestInnings, std::nullopt }, {}));
}

} // namespace

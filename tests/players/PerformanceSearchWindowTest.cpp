#include "players/windows/PerformanceSearchWindow.h"

#include "MenuWindow.h"
#include "TestApp.h"
#include "cricsheet/CricsheetImport.h"
#include "players/PersonInnings.h"
#include "players/windows/PlayerWindows.h"
#include "queries/ReportPages.h"
#include "shell/MainWindow.h"
#include "shell/WindowCommands.h"
#include "store/Session.h"
#include "ui/SimpleCombo.h"
#include "ui/WindowRegistry.h"
#include "views/ScorecardWindow.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

TEST(PerformanceSearchWindow, SearchesAPlayerAndOpensHisPage)
{
    TestFolder folder;
    folder.createDatabase();
    TestApp app(folder);
    app.context.openDataBase();
    MatchRecord first
        = SampleMatch(QStringLiteral("INDIA"), QStringLiteral("PAKISTAN"), QStringLiteral("CUP"));
    first.first.scorers[0].name = QStringLiteral("SACHIN");
    first.first.scorers[0].runs = QStringLiteral("98");
    AppendMatch(app.context.session().matches(), first);
    MatchRecord second
        = SampleMatch(QStringLiteral("KENYA"), QStringLiteral("INDIA"), QStringLiteral("CUP"));
    second.second.bowlers[0].name = QStringLiteral("SACHIN");
    second.second.bowlers[0].wickets = QStringLiteral("3");
    AppendMatch(app.context.session().matches(), second);

    const OpenedFromMenu<PerformanceSearchWindow> opened(
        app, RegisterPlayerWindows, "Spr", WindowId::PerformanceSearch);
    PerformanceSearchWindow* window = opened.window;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Search for Players' Performance...."));
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window->playerBox()->text(), QStringLiteral(" "));
    EXPECT_EQ(app.context.tipText,
        QStringLiteral("This window is used to Search Players' Performance.\rPrint or Save their "
                       "Performace,"));

    // The first focus fills the box and shows the tip once.
    window->playerBox()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(app.modal.settledCount(), 1);
    EXPECT_TRUE(window->playerBox()->count() > 0);
    EXPECT_EQ(window->playerBox()->itemText(0), QStringLiteral("BATTER A1"));

    // The initial blank is a name like any other.
    window->searchButton()->click();
    ASSERT_EQ(app.messages.shown.size(), 1U);
    EXPECT_EQ(app.messages.shown[0].text, QStringLiteral("Not Found"));
    EXPECT_EQ(app.messages.shown[0].title, QStringLiteral("Message"));
    EXPECT_TRUE(app.desktop.opened.empty());

    window->playerBox()->setText(QStringLiteral("sachin"));
    QTest::keyClick(window->playerBox()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(app.messages.shown.back().text, QStringLiteral("2 Found"));
    EXPECT_EQ(window->playerBox()->text(), QStringLiteral("SACHIN"));
    ASSERT_EQ(app.desktop.opened.size(), 1U);
    const QString empty = folder.file(QStringLiteral("empty.htm"));
    QString page = QString::fromUtf8(FileBytes(empty));
    EXPECT_TRUE(page.contains(QStringLiteral("<b>98</b>")));
    EXPECT_TRUE(page.contains(QStringLiteral("KENYA vs INDIA")));

    // A second search holds only its own player.
    window->playerBox()->setText(QStringLiteral("batter b1"));
    window->search();
    ASSERT_EQ(app.desktop.opened.size(), 2U);
    page = QString::fromUtf8(FileBytes(empty));
    EXPECT_TRUE(page.contains(QStringLiteral("BATTER B1")));
    EXPECT_FALSE(page.contains(QStringLiteral("SACHIN")));
    EXPECT_FALSE(page.contains(QStringLiteral("Bowling Performance")));

    // Nothing found leaves the last page in place.
    window->playerBox()->setText(QStringLiteral("nobody"));
    window->search();
    EXPECT_EQ(app.messages.shown.back().text, QStringLiteral("Not Found"));
    EXPECT_EQ(app.desktop.opened.size(), 2U);
    EXPECT_EQ(QString::fromUtf8(FileBytes(empty)), page);
    EXPECT_EQ(app.modal.settledCount(), 1);
    EXPECT_EQ(app.context.session().matches().position(), 0);
}

// An imported player's innings and spells come from the scorecards, one by one,
// their totals the career's; his typed card of another match stays under its
// own heading.
TEST(PerformanceSearchWindow, AnImportedPlayersInningsComeFromTheScorecards)
{
    TestFolder folder;
    folder.createDatabase();
    TestApp app(folder);
    app.context.openDataBase();
    ASSERT_EQ(ImportCricsheet(app.context.session(),
                  { QStringLiteral(ZOREK_CRICSHEET_RECORD_DIR "/1000887.json"),
                      QStringLiteral(ZOREK_CRICSHEET_RECORD_DIR "/913649.json") })
                  .stored,
        2);
    MatchRecord typed
        = SampleMatch(QStringLiteral("PAKISTAN"), QStringLiteral("KENYA"), QStringLiteral("CUP"));
    typed.first.scorers[0].name = QStringLiteral("AZHAR ALI");
    typed.first.scorers[0].runs = QStringLiteral("77");
    AppendMatch(app.context.session().matches(), typed);

    const OpenedFromMenu<PerformanceSearchWindow> opened(
        app, RegisterPlayerWindows, "Spr", WindowId::PerformanceSearch);
    PerformanceSearchWindow* window = opened.window;
    ASSERT_NE(window, nullptr);
    window->playerBox()->setText(QStringLiteral("azhar ali"));
    QTest::keyClick(window->playerBox()->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(app.desktop.opened.size(), 1U);
    const QString page = QString::fromUtf8(FileBytes(folder.file(QStringLiteral("empty.htm"))));
    const PersonInningsList list
        = PersonInningsOf(app.context.session().connection(), QStringLiteral("AZHAR ALI"));
    ASSERT_EQ(list.innings.size(), 2U) << "one innings in each imported match";
    EXPECT_TRUE(page.contains(QStringLiteral("Innings from the Scorecards")));
    EXPECT_TRUE(page.contains(QStringLiteral("Total Runs: %1 in 2 innings").arg(list.runs)));
    EXPECT_TRUE(page.contains(HtmlText(list.innings[0].ground)));
    // The card typed by hand, and only it, under its heading.
    EXPECT_TRUE(page.contains(QStringLiteral("Matches Typed by Hand")));
    EXPECT_TRUE(page.contains(QStringLiteral("<b>77</b>")));
    EXPECT_EQ(app.messages.shown.back().text, QStringLiteral("3 Found"));

    // In the window, his imported matches one a line; each opens its scorecard,
    // picked by mouse or by keys.
    QTreeWidget* matches = window->matchList();
    ASSERT_TRUE(matches->isVisible());
    ASSERT_EQ(matches->topLevelItemCount(), 2);
    EXPECT_EQ(matches->topLevelItem(0)->text(0), list.innings[0].date);
    EXPECT_EQ(matches->topLevelItem(0)->text(3).section(u' ', 0, 0), list.innings[0].runs);
    // The list is laid out as it appears.
    QTest::qWait(0);
    const QRect second = matches->visualItemRect(matches->topLevelItem(1));
    // A double-click as a hand makes it: the first click, then the second that
    // the window system reports as the double-click (QTest sends only that).
    QTest::mouseClick(matches->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(matches->viewport(), Qt::LeftButton, {}, second.center());
    ASSERT_TRUE(QTest::qWaitFor([window] { return window->findChild<ScorecardWindow*>(); }));
    auto* scorecard = window->findChild<ScorecardWindow*>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(scorecard));
    const auto shows = [scorecard](const InningsLine& innings) {
        return scorecard->textView()->toPlainText().contains(innings.ground);
    };
    ASSERT_NE(list.innings[0].ground, list.innings[1].ground);
    EXPECT_TRUE(shows(list.innings[1]));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(scorecard->isVisible());

    QApplication::setActiveWindow(window);
    QTest::mouseClick(matches->viewport(), Qt::LeftButton, {},
        matches->visualItemRect(matches->topLevelItem(0)).center());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitForWindowActive(scorecard));
    EXPECT_TRUE(shows(list.innings[0]));
}

} // namespace

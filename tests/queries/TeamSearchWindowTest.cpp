/*
 * Works the team search window as an operator would, by keys and mouse: a search fills the result
 * list, a chosen line fills the card, and the card leads to the printed page or, for an imported
 * match, to a scorecard window. The tests read the outcome from the widgets, from the recorded
 * messages and desktop openings, and from the page written to empty.htm. The database is opened
 * before the window, and the last test closes it again to see the opening fail.
 */
#include "queries/windows/TeamSearchWindow.h"

#include "MenuWindow.h"
#include "TestApp.h"
#include "cricsheet/CricsheetImport.h"
#include "queries/windows/QueryWindows.h"
#include "shell/MainWindow.h"
#include "shell/WindowCommands.h"
#include "ui/WindowRegistry.h"
#include "views/ScorecardWindow.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

TEST(TeamSearchWindow, SearchShowTheCardAndPrintIt)
{
    TestFolder folder;
    folder.createDatabase();
    TestApp app(folder);
    app.context.openDataBase();
    // INDIA stands first in one match and second in another, so a search must look at both sides
    // to find 2.
    for (const auto& [a, b] : { std::pair { "INDIA", "PAKISTAN" },
             std::pair { "AUSTRALIA", "ENGLAND" }, std::pair { "SRI LANKA", "INDIA" } }) {
        AppendMatch(app.context.session().matches(),
            SampleMatch(QString::fromLatin1(a), QString::fromLatin1(b), QStringLiteral("CUP")));
    }
    const OpenedFromMenu<TeamSearchWindow> opened(
        app, RegisterQueryWindows, "SOMD", WindowId::TeamSearch);
    TeamSearchWindow* window = opened.window;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Form2"));
    // Both buttons wait for data: Show for a search that finds something, Print for a card on
    // display.
    EXPECT_FALSE(window->showButton()->isEnabled());
    EXPECT_FALSE(window->printButton()->isEnabled());

    // The team box's first focus shows the tip, once.
    QApplication::setActiveWindow(window);
    EXPECT_TRUE(window->teamBox()->hasFocus());
    // Checked again at the end of the test, where it must still be 1 after three searches.
    EXPECT_EQ(app.modal.settledCount(), 1);

    // Nothing found.
    QTest::keyClicks(window->teamBox(), QStringLiteral("kenya"));
    QTest::keyClick(window->teamBox(), Qt::Key_Return);
    ASSERT_EQ(app.messages.shown.size(), 1U);
    EXPECT_EQ(app.messages.shown[0].text, QStringLiteral("No Match Found...."));
    EXPECT_FALSE(app.context.session().matches().isFiltered());

    window->teamBox()->setText(QStringLiteral("india"));
    QTest::keyClick(window->teamBox(), Qt::Key_Return);
    ASSERT_EQ(app.messages.shown.size(), 2U);
    EXPECT_EQ(app.messages.shown[1].text, QStringLiteral("2   Matches Found"));
    QAbstractItemModel* lines = window->resultList()->model();
    ASSERT_EQ(lines->rowCount(), 2);
    EXPECT_EQ(
        lines->index(1, 0).data().toString(), QStringLiteral("SRI LANKA\t\tINDIA\t\t01/02/2004"));
    // The list's tip describes the first line, INDIA vs PAKISTAN, before the test has chosen any.
    EXPECT_EQ(window->resultList()->toolTip(),
        QStringLiteral("INDIA vs PAKISTAN   Match Date: 01/02/2004"));
    EXPECT_TRUE(window->showButton()->isEnabled());

    // Row 1 is the second result, SRI LANKA vs INDIA; Return in the list shows its card without
    // the Show button.
    window->resultList()->setCurrentIndex(lines->index(1, 0));
    QTest::keyClick(window->resultList(), Qt::Key_Return);
    EXPECT_EQ(window->cardLabel(QStringLiteral("Team1"))->text(), QStringLiteral("SRI LANKA"));
    EXPECT_EQ(window->cardLabel(QStringLiteral("TeamB"))->text(), QStringLiteral("INDIA"));
    EXPECT_EQ(window->cardLabel(QStringLiteral("ap1"))->text(), QStringLiteral("BATTER B1"));
    // From the history: the match was stored by this run and not changed since.
    EXPECT_TRUE(window->timesLabel()->text().startsWith(QStringLiteral("Stored ")));
    EXPECT_TRUE(window->timesLabel()->text().endsWith(QStringLiteral(", not changed since")));
    EXPECT_TRUE(window->correctButton()->isEnabled());
    EXPECT_EQ(window->cardLabel(QStringLiteral("Series"))->text(), QStringLiteral("CUP"));
    // A card typed by hand has no scorecard, and the greyed button says so.
    EXPECT_FALSE(window->scorecardButton()->isEnabled());
    EXPECT_TRUE(window->scorecardButton()->toolTip().startsWith(
        QStringLiteral("A card typed by hand has no scorecard")));
    ASSERT_TRUE(window->printButton()->isEnabled());

    window->printButton()->click();
    ASSERT_EQ(app.desktop.opened.size(), 1U);
    // Read back to see that the printed page holds the card on display, not the first result.
    const QString page = QString::fromUtf8(FileBytes(folder.file(QStringLiteral("empty.htm"))));
    EXPECT_TRUE(page.contains(QStringLiteral("Match : SRI LANKA vs INDIA")));
    EXPECT_TRUE(page.contains(QStringLiteral("BATTER B1")));

    // A search that finds nothing leaves "Show" enabled; with no line it asks for one.
    window->teamBox()->setText(QStringLiteral("zimbabwe"));
    window->search();
    window->showCard();
    // The newest message is the one from showCard, which comes after the search's own, and it is
    // shown without a title.
    EXPECT_EQ(app.messages.shown.back().text, QStringLiteral("Select a Row and Click."));
    EXPECT_EQ(app.messages.shown.back().title, std::nullopt);
    // Neither the failed search nor the request for a line clears the card already shown.
    EXPECT_EQ(window->cardLabel(QStringLiteral("Team1"))->text(), QStringLiteral("SRI LANKA"));
    EXPECT_EQ(app.modal.settledCount(), 1);
}

// An imported match's whole scorecard, from its card in the search: picked by
// mouse in the list, shown, opened in its window from the button, and printed
// from there.
TEST(TeamSearchWindow, AnImportedMatchsScorecardOpensInItsWindow)
{
    TestFolder folder;
    folder.createDatabase();
    TestApp app(folder);
    app.context.openDataBase();
    // The search needs two matches at least; Australia's is the one looked at.
    ASSERT_EQ(ImportCricsheet(app.context.session(),
                  { QStringLiteral(ZOREK_CRICSHEET_RECORD_DIR "/1000887.json"),
                      QStringLiteral(ZOREK_CRICSHEET_RECORD_DIR "/913649.json") })
                  .stored,
        2);
    const OpenedFromMenu<TeamSearchWindow> opened(
        app, RegisterQueryWindows, "SOMD", WindowId::TeamSearch);
    TeamSearchWindow* window = opened.window;
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(window);
    // Typed to whatever has the focus, so this also proves that the team box takes it when the
    // window becomes active.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("australia"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QListView* list = window->resultList();
    ASSERT_EQ(list->model()->rowCount(), 1);
    // A list draws its lines in its viewport, so the click goes there, at the middle of the line's
    // rectangle in viewport coordinates.
    const QRect line = list->visualRect(list->model()->index(0, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
    QTest::mouseClick(
        window->showButton(), Qt::LeftButton, {}, window->showButton()->rect().center());
    // Enabled here, unlike for a card typed by hand, as an imported match has a scorecard. The
    // check is fatal because a click on a disabled button would do nothing.
    ASSERT_TRUE(window->scorecardButton()->isEnabled());
    QTest::mouseClick(
        window->scorecardButton(), Qt::LeftButton, {}, window->scorecardButton()->rect().center());
    // The scorecard window is a child of the search window, which is how it is found here and
    // counted at the end.
    auto* scorecard = window->findChild<ScorecardWindow*>();
    ASSERT_NE(scorecard, nullptr);
    // Activation comes through the event loop, so the focus is only worth checking once the wait
    // has ended.
    ASSERT_TRUE(QTest::qWaitForWindowActive(scorecard));
    EXPECT_EQ(QApplication::focusWidget(), scorecard->textView()) << "read down it at once";
    EXPECT_TRUE(scorecard->windowTitle().startsWith(QStringLiteral("Scorecard: ")));
    const QString shown = scorecard->textView()->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("Fall of wickets:")))
        << shown.left(400).toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("DA WARNER")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Playing XIs")));
    // Both charts stand in the window as pictures, drawn from the page's SVG.
    for (const char* chart : { "chart:1", "chart:2" }) {
        // The charts are resources of the text document, kept under these names; a null image
        // would mean that there is no picture to show.
        const QVariant picture = scorecard->textView()->document()->resource(
            QTextDocument::ImageResource, QUrl(QString::fromLatin1(chart)));
        EXPECT_FALSE(picture.value<QImage>().isNull()) << chart;
    }
    EXPECT_TRUE(app.desktop.opened.empty()) << "no page until it is asked for";

    QTest::mouseClick(
        scorecard->printButton(), Qt::LeftButton, {}, scorecard->printButton()->rect().center());
    ASSERT_EQ(app.desktop.opened.size(), 1U);
    const QString page = QString::fromUtf8(FileBytes(folder.file(QStringLiteral("empty.htm"))));
    EXPECT_TRUE(page.contains(QStringLiteral("Fall of wickets:")));
    // The printed page carries its charts as SVG, while the window holds them as images.
    EXPECT_TRUE(page.contains(QStringLiteral("<svg")));

    // Escape hides the scorecard window without destroying it, so the pointer stays good for the
    // checks below.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(scorecard->isVisible());
    // Asked again, the one window shows it again.
    QTest::mouseClick(
        window->scorecardButton(), Qt::LeftButton, {}, window->scorecardButton()->rect().center());
    EXPECT_TRUE(scorecard->isVisible());
    EXPECT_EQ(window->findChildren<ScorecardWindow*>().size(), 1);
}

// A window that cannot open for the store says why, and nothing opens.
TEST(TeamSearchWindow, AWindowThatCannotOpenSaysWhy)
{
    TestFolder folder;
    folder.createDatabase();
    TestApp app(folder);
    app.context.openDataBase();
    RegisterQueryWindows(app.context);
    WindowCommands commands(app.context);
    MainWindow main(app.context, commands);
    main.show();
    QApplication::setActiveWindow(&main);
    // Closed only now, with the windows registered and the menu built, so that the opening itself
    // is what fails.
    app.context.closeDataBase();
    main.action(QStringLiteral("SOMD"))->trigger();
    ASSERT_FALSE(app.messages.shown.empty());
    EXPECT_TRUE(app.messages.shown.back().text.startsWith(
        QStringLiteral("The window could not be opened: ")))
        << app.messages.shown.back().text.toStdString();
    const QWidget* search = app.context.windows().window(WindowId::TeamSearch);
    // Either outcome passes: no window was made, or one was made but is not on screen.
    EXPECT_TRUE(search == nullptr || !search->isVisible());
}

} // namespace

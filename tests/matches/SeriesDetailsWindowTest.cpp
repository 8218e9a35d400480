#include "matches/windows/SeriesDetailsWindow.h"

#include "TestApp.h"
#include "matches/windows/MatchWindows.h"
#include "shell/MainWindow.h"
#include "shell/WindowCommands.h"
#include "store/OpenTable.h"
#include "store/Session.h"
#include "ui/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

TEST(SeriesDetailsWindow, RecordsTheSeriesFactsAndCloses)
{
    TestFolder folder;
    folder.createDatabase();
    TestApp app(folder);
    app.context.openDataBase();
    OpenTable& matches = app.context.session().matches();
    AppendMatch(matches,
        SampleMatch(
            QStringLiteral("INDIA"), QStringLiteral("PAKISTAN"), QStringLiteral("ASIA CUP")));
    AppendMatch(matches,
        SampleMatch(
            QStringLiteral("SRI LANKA"), QStringLiteral("INDIA"), QStringLiteral("ASIA CUP")));
    AppendMatch(matches,
        SampleMatch(QStringLiteral("KENYA"), QStringLiteral("CANADA"), QStringLiteral("TRI")));

    RegisterMatchWindows(app.context);
    WindowCommands commands(app.context);
    MainWindow main(app.context, commands);
    main.show();
    main.action(QStringLiteral("ASD"))->trigger();
    auto* window
        = qobject_cast<SeriesDetailsWindow*>(app.context.windows().window(WindowId::SeriesDetails));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Form2"));
    EXPECT_TRUE(window->isWindow());
    QApplication::setActiveWindow(window);

    // The series box's first focus offers each series once, shows the first and the tip.
    window->seriesBox()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(window->seriesBox()->hasFocus());
    EXPECT_EQ(window->seriesBox()->count(), 2);
    EXPECT_EQ(window->seriesBox()->currentText(), QStringLiteral("ASIA CUP"));
    EXPECT_EQ(app.modal.settledCount(), 1);

    window->winnerBox()->setFocus(Qt::TabFocusReason);
    window->seriesBox()->setFocus(Qt::TabFocusReason);
    window->winnerBox()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(window->winnerBox()->count(), 5) << "two visits list each team once";
    EXPECT_EQ(window->winnerBox()->currentText(), QStringLiteral(" "));
    EXPECT_EQ(app.modal.settledCount(), 1);
    window->winnerBox()->setEditText(QStringLiteral("sri lanka"));

    window->finalList()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(window->finalList()->count(), 2);
    EXPECT_EQ(
        window->finalList()->item(1)->text(), QStringLiteral("01/02/2004 : SRI LANKA\tINDIA"));
    window->finalList()->setCurrentRow(1);

    // OK with the man of the series missing keeps the window open, boxes upper-cased.
    window->manOfSeriesBox()->setText(QString());
    window->okButton()->click();
    EXPECT_EQ(app.messages.shown.back().text, QStringLiteral("Invalid Data"));
    EXPECT_EQ(window->winnerBox()->currentText(), QStringLiteral("SRI LANKA"));
    EXPECT_TRUE(window->manOfSeriesBox()->hasFocus());

    window->manOfSeriesBox()->setText(QStringLiteral("sanath jayasuriya"));
    window->okButton()->click();
    EXPECT_EQ(
        app.messages.shown.back().text, QStringLiteral("Man of The Series\randWinner\rUpdated."));
    EXPECT_EQ(app.messages.shown.back().title, QStringLiteral("Message"));
    EXPECT_FALSE(app.context.windows().isLoaded(WindowId::SeriesDetails));

    matches.moveFirst();
    EXPECT_EQ(matches.text(u"Player"), QStringLiteral("SANATH JAYASURIYA"));
    EXPECT_EQ(matches.text(u"Win"), QStringLiteral("SRI LANKA"));
    matches.moveNext();
    EXPECT_EQ(matches.text(u"Final"), QStringLiteral("TRUE"));
}

TEST(SeriesDetailsWindow, ASeriesWithNoMatchSendsTheFocusBack)
{
    TestFolder folder;
    folder.createDatabase();
    TestApp app(folder);
    app.context.openDataBase();
    AppendMatch(app.context.session().matches(),
        SampleMatch(QStringLiteral("INDIA"), QStringLiteral("PAKISTAN"), QStringLiteral("CUP")));
    RegisterMatchWindows(app.context);
    auto* window = qobject_cast<SeriesDetailsWindow*>(
        app.context.windows().showNormal(WindowId::SeriesDetails));
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(window);
    window->seriesBox()->setFocus(Qt::TabFocusReason);
    window->seriesBox()->setEditText(QStringLiteral("NO SUCH CUP"));
    window->finalList()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(app.messages.shown.back().text, QStringLiteral("No Matches Found."));
    EXPECT_EQ(app.messages.shown.back().title, std::nullopt);
    EXPECT_TRUE(window->seriesBox()->hasFocus());
    EXPECT_EQ(window->seriesBox()->currentText(), QStringLiteral("CUP"));
    EXPECT_FALSE(app.context.session().matches().isFiltered());
}

} // namespace

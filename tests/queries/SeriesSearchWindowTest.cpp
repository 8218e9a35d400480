#include "queries/windows/SeriesSearchWindow.h"

#include "TestApp.h"
#include "queries/windows/QueryWindows.h"
#include "shell/MainWindow.h"
#include "shell/WindowCommands.h"
#include "store/OpenTable.h"
#include "store/Session.h"
#include "ui/HtmlView.h"
#include "ui/SimpleCombo.h"
#include "ui/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

TEST(SeriesSearchWindow, ListsASeriesShowsAMatchAndPrintsTheSeries)
{
    TestFolder folder;
    folder.createDatabase();
    {
        QFile start(folder.file(QStringLiteral("load.htm")));
        ASSERT_TRUE(start.open(QIODevice::WriteOnly));
        start.write("<html><body>How to search a series</body></html>");
    }
    TestApp app(folder);
    app.context.openDataBase();
    OpenTable& matches = app.context.session().matches();
    MatchRecord first = SampleMatch(
        QStringLiteral("INDIA"), QStringLiteral("PAKISTAN"), QStringLiteral("ASIA CUP"));
    first.manOfSeries = QStringLiteral("SACHIN");
    first.winner = QStringLiteral("INDIA");
    AppendMatch(matches, first);
    MatchRecord second = SampleMatch(
        QStringLiteral("SRI LANKA"), QStringLiteral("INDIA"), QStringLiteral("ASIA CUP"));
    second.final = QStringLiteral("TRUE");
    AppendMatch(matches, second);
    AppendMatch(matches,
        SampleMatch(QStringLiteral("KENYA"), QStringLiteral("CANADA"), QStringLiteral("TRI")));

    RegisterQueryWindows(app.context);
    WindowCommands commands(app.context);
    MainWindow main(app.context, commands);
    main.show();
    QApplication::setActiveWindow(&main);
    main.action(QStringLiteral("STMD"))->trigger();
    auto* window
        = qobject_cast<SeriesSearchWindow*>(app.context.windows().window(WindowId::SeriesSearch));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Search By Series..........."));
    EXPECT_FALSE(qobject_cast<QMdiSubWindow*>(window->parentWidget())
                     ->windowFlags()
                     .testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window->seriesBox()->count(), 2);
    EXPECT_TRUE(window->view()->toPlainText().contains(QStringLiteral("How to search")));
    EXPECT_FALSE(window->numberBox()->isVisibleTo(window));
    EXPECT_FALSE(window->seriesReportButton()->isVisibleTo(window));

    window->searchButton()->click();
    EXPECT_EQ(app.messages.shown.back().text, QStringLiteral("You must enter a Series Name"));

    window->seriesBox()->setText(QStringLiteral("asia cup"));
    QTest::keyClick(window->seriesBox()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(app.messages.shown.back().text, QStringLiteral("2  Matches Found."));
    EXPECT_TRUE(window->numberBox()->isVisibleTo(window));
    EXPECT_TRUE(window->detailButton()->isVisibleTo(window));
    EXPECT_EQ(window->view()->shownFile(), folder.file(QStringLiteral("x.htm")));
    EXPECT_TRUE(window->view()->toPlainText().contains(QStringLiteral("SRI LANKA vs INDIA")));
    EXPECT_TRUE(QString::fromUtf8(FileBytes(folder.file(QStringLiteral("x.htm"))))
                    .contains(QStringLiteral("<b>asia cup</b>")));

    window->numberBox()->setText(QStringLiteral("2"));
    QTest::keyClick(window->numberBox(), Qt::Key_Return);
    EXPECT_EQ(app.messages.shown.back().text,
        QStringLiteral("Enter Id Number or The No. must be less than equal to Id numbers..."));
    window->numberBox()->setText(QStringLiteral("1"));
    window->detailButton()->click();
    ASSERT_EQ(app.desktop.opened.size(), 1U);
    const QString report = folder.file(QStringLiteral("empty.htm"));
    EXPECT_TRUE(QString::fromUtf8(FileBytes(report))
                    .contains(QStringLiteral("Match : SRI LANKA vs INDIA")));

    // Nothing found: the start page again, and the report is still the last series'.
    window->seriesBox()->setText(QStringLiteral("ashes"));
    window->search();
    EXPECT_EQ(app.messages.shown.back().text, QStringLiteral("No Match Found...."));
    EXPECT_EQ(window->view()->shownFile(), folder.file(QStringLiteral("load.htm")));
    EXPECT_FALSE(matches.isFiltered());
    window->seriesReportButton()->click();
    ASSERT_EQ(app.desktop.opened.size(), 2U);
    const QString page = QString::fromUtf8(FileBytes(report));
    EXPECT_TRUE(
        page.contains(QStringLiteral("The Final<br>Match Info<br>Match : SRI LANKA vs INDIA")));
    EXPECT_TRUE(page.contains(
        QStringLiteral("Winner :&nbsp;</b></font></td><td width=170><b><font color=red>INDIA")));
}

} // namespace

#include "matches/windows/MatchDeletionWindow.h"

#include "TestApp.h"
#include "matches/MatchDeletion.h"
#include "matches/windows/MatchWindows.h"
#include "shell/MainWindow.h"
#include "shell/WindowCommands.h"
#include "store/OpenTable.h"
#include "store/Session.h"
#include "ui/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

class MatchDeletionWindowTest : public ::testing::Test
{
protected:
    MatchDeletionWindowTest()
        : app((folder.createDatabase(), folder))
    { }
    void SetUp() override
    {
        app.context.openDataBase();
        OpenTable& matches = app.context.session().matches();
        // Two equal lines: INDIA against PAKISTAN twice, with different results.
        MatchRecord first = SampleMatch(
            QStringLiteral("INDIA"), QStringLiteral("PAKISTAN"), QStringLiteral("CUP"));
        first.result = QStringLiteral("First result");
        AppendMatch(matches, first);
        AppendMatch(matches,
            SampleMatch(QStringLiteral("KENYA"), QStringLiteral("CANADA"), QStringLiteral("CUP")));
        MatchRecord third = SampleMatch(
            QStringLiteral("INDIA"), QStringLiteral("PAKISTAN"), QStringLiteral("CUP"));
        third.result = QString();
        third.date = QStringLiteral("09/09/2009");
        AppendMatch(matches, third);
        RegisterMatchWindows(app.context);
        main = std::make_unique<MainWindow>(app.context, commands);
        main->show();
        QApplication::setActiveWindow(main.get());
        main->action(QStringLiteral("DOM"))->trigger();
        window = qobject_cast<MatchDeletionWindow*>(
            app.context.windows().window(WindowId::MatchDeletion));
    }
    QStringList results()
    {
        QStringList values;
        OpenTable& matches = app.context.session().matches();
        for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
            values.append(matches.text(u"result"));
        }
        return values;
    }
    void select(int row)
    {
        QListView* list = window->matchList();
        const QModelIndex line = list->model()->index(row, 0);
        list->setCurrentIndex(line);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(line).center());
    }
    int lineCount() const { return window->matchList()->model()->rowCount(); }

    TestFolder folder;
    TestApp app;
    WindowCommands commands { app.context };
    std::unique_ptr<MainWindow> main;
    MatchDeletionWindow* window = nullptr;
};

TEST_F(MatchDeletionWindowTest, EachLineShowsAndDeletesItsOwnRow)
{
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Delete ODI Match..........."));
    ASSERT_EQ(lineCount(), 3);
    EXPECT_EQ(window->matchList()->model()->index(2, 0).data().toString(),
        QStringLiteral("INDIA\tPAKISTAN\t09/09/2009"));
    window->matchList()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(app.modal.settledCount(), 1);

    select(2);
    EXPECT_EQ(window->dateLabel()->text(), QStringLiteral("09/09/2009"));
    EXPECT_EQ(window->resultLabel()->text(), QStringLiteral("Nil"));

    // No keeps everything.
    app.messages.queueAnswer(MessageAnswer::No);
    window->deleteButton()->click();
    EXPECT_EQ(app.messages.shown.back().text,
        QStringLiteral("Are you sure to delete the selected Match.\rINDIA VS PAKISTAN, 09/09/2009"))
        << "the question names the match: two lines read the same";
    EXPECT_EQ(results().size(), 3);
    EXPECT_EQ(lineCount(), 3);

    QTest::keyClick(window->matchList(), Qt::Key_Return);
    EXPECT_EQ(app.messages.shown.back().text, QStringLiteral("Match Deleted."));
    EXPECT_EQ(results(),
        QStringList({ QStringLiteral("First result"), QStringLiteral("KENYA won by 50 runs") }));
    EXPECT_EQ(lineCount(), 2);
    EXPECT_FALSE(window->matchList()->selectionModel()->hasSelection());
    EXPECT_EQ(window->dateLabel()->text(), QString());

    window->deleteButton()->click();
    EXPECT_EQ(app.messages.shown.back().text, QStringLiteral("Select a Match."));

    select(0);
    window->deleteSelected();
    EXPECT_EQ(results(), QStringList({ QStringLiteral("KENYA won by 50 runs") }));
    select(0);
    window->deleteSelected();
    EXPECT_EQ(app.messages.shown.back().text,
        QStringLiteral("There is one Record only.\rYou can't delete it"));
    EXPECT_EQ(results().size(), 1);
    EXPECT_EQ(app.modal.settledCount(), 1);
}

TEST_F(MatchDeletionWindowTest, ARowDeletedElsewhereIsNotReportedAsDeleted)
{
    ASSERT_NE(window, nullptr);
    select(1);
    OpenTable& matches = app.context.session().matches();
    matches.moveFirst();
    matches.moveNext();
    matches.deleteCurrent();
    window->deleteSelected();
    EXPECT_EQ(app.messages.shown.back().text, QStringLiteral("The Match could not be deleted."));
    EXPECT_EQ(lineCount(), 2);
}

} // namespace

// The deletion window driven from the keyboard, and what the operator finds when
// it closes over other work.
#include "DesktopFixture.h"
#include "PersonDriver.h"
#include "matches/windows/MatchDeletionWindow.h"
#include "matches/windows/MatchEntryWindow.h"
#include "shell/MainWindow.h"
#include "store/Session.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

class MatchDeletionKeyboard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        desktop.start();
        OpenTable& matches = desktop.app.context.session().matches();
        MatchRecord first = SampleMatch(
            QStringLiteral("INDIA"), QStringLiteral("PAKISTAN"), QStringLiteral("CUP"));
        first.result = QStringLiteral("India won by 5 runs");
        AppendMatch(matches, first);
        AppendMatch(matches,
            SampleMatch(QStringLiteral("KENYA"), QStringLiteral("CANADA"), QStringLiteral("CUP")));
        MatchRecord third = SampleMatch(
            QStringLiteral("INDIA"), QStringLiteral("PAKISTAN"), QStringLiteral("CUP"));
        third.result = QStringLiteral("Pakistan won by 2 wickets");
        third.date = QStringLiteral("09/09/2009");
        AppendMatch(matches, third);
    }

    QWidget* frameOf(WindowId id) { return desktop.window(id)->parentWidget(); }

    Desktop desktop;
};

TEST_F(MatchDeletionKeyboard, ClosingItGivesTheFocusBackToTheMatchEntry)
{
    desktop.press(Qt::Key_A, Qt::ControlModifier);
    Type(QStringLiteral("01/02/2003"));
    Tab();
    Type(QStringLiteral("India"));
    ASSERT_EQ(FocusedBox(), QStringLiteral("Text1"));
    desktop.press(Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(FocusedBox(), QStringLiteral("List1"));

    ClickCloseButton(frameOf(WindowId::MatchDeletion));
    EXPECT_EQ(desktop.window(WindowId::MatchDeletion), nullptr);
    EXPECT_EQ(FocusedBox(), QStringLiteral("Text1"));
    EXPECT_EQ(desktop.activeChild(), desktop.window(WindowId::MatchEntry));
    Type(QStringLiteral(" A"));
    EXPECT_EQ(qobject_cast<MatchEntryWindow*>(desktop.window(WindowId::MatchEntry))
                  ->boxText(QStringLiteral("Text1")),
        QStringLiteral("India A"));

    // The welcome panel stays behind the work.
    const QList<QMdiSubWindow*> stack
        = desktop.main->mdiArea()->subWindowList(QMdiArea::StackingOrder);
    EXPECT_LT(stack.indexOf(qobject_cast<QMdiSubWindow*>(frameOf(WindowId::WelcomePanel))),
        stack.indexOf(qobject_cast<QMdiSubWindow*>(frameOf(WindowId::MatchEntry))));

    // With no working window left the main window has the keyboard.
    ClickCloseButton(frameOf(WindowId::MatchEntry));
    EXPECT_EQ(desktop.activeChild(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), nullptr) << FocusedBox().toStdString();
    EXPECT_EQ(QApplication::activeWindow(), desktop.main.get());
    desktop.press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(FocusedBox(), QStringLiteral("List1"));
}

TEST_F(MatchDeletionKeyboard, TheArrowsShowEachMatchAndEnterDeletesTheOneNamed)
{
    desktop.press(Qt::Key_D, Qt::ControlModifier);
    auto* window = qobject_cast<MatchDeletionWindow*>(desktop.window(WindowId::MatchDeletion));
    ASSERT_EQ(FocusedBox(), QStringLiteral("List1"));
    Press(Qt::Key_Down); // the first line
    EXPECT_EQ(window->resultLabel()->text(), QStringLiteral("India won by 5 runs"));
    Press(Qt::Key_End);
    EXPECT_EQ(window->dateLabel()->text(), QStringLiteral("09/09/2009"));
    EXPECT_EQ(window->resultLabel()->text(), QStringLiteral("Pakistan won by 2 wickets"));
    Press(Qt::Key_Up);
    EXPECT_EQ(window->resultLabel()->text(), QStringLiteral("KENYA won by 50 runs"));
    Press(Qt::Key_Down);

    desktop.app.messages.queueAnswer(MessageAnswer::Yes);
    Press(Qt::Key_Return);
    ASSERT_GE(desktop.app.messages.shown.size(), 2U);
    EXPECT_EQ(desktop.app.messages.shown[0].text,
        QStringLiteral(
            "Are you sure to delete the selected Match.\rINDIA VS PAKISTAN, 09/09/2009"));
    EXPECT_EQ(desktop.app.messages.shown[1].text, QStringLiteral("Match Deleted."));
    OpenTable& matches = desktop.app.context.session().matches();
    QStringList results;
    for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
        results.append(matches.text(u"RESULT"));
    }
    EXPECT_EQ(results,
        (QStringList {
            QStringLiteral("India won by 5 runs"), QStringLiteral("KENYA won by 50 runs") }));
}

TEST_F(MatchDeletionKeyboard, DeletingASeriesFirstMatchKeepsTheSeriesFacts)
{
    OpenTable& matches = desktop.app.context.session().matches();
    matches.moveFirst();
    matches.update({ { matches.column(u"Player"), QStringLiteral("SACHIN TENDULKAR") },
        { matches.column(u"Win"), QStringLiteral("INDIA") } });
    desktop.press(Qt::Key_D, Qt::ControlModifier);
    Press(Qt::Key_Down); // the first match, which holds the facts
    desktop.app.messages.queueAnswer(MessageAnswer::Yes);
    Press(Qt::Key_Return);
    ASSERT_EQ(desktop.app.messages.texts().value(1), QStringLiteral("Match Deleted."));

    OpenTable& stored = desktop.reopen().matches();
    ASSERT_EQ(stored.recordCount(), 2);
    stored.moveFirst();
    EXPECT_EQ(stored.text(u"Team1"), QStringLiteral("KENYA"));
    EXPECT_EQ(stored.text(u"Player"), QStringLiteral("SACHIN TENDULKAR"));
    EXPECT_EQ(stored.text(u"Win"), QStringLiteral("INDIA"));
    stored.moveNext();
    EXPECT_EQ(stored.text(u"Player"), QString()) << "one row of the series holds them";
}

} // namespace

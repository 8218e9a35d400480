// Tab walks every window's boxes in the order they stand in the window, and the
// focus lands where the operator goes on working.
#include "DesktopFixture.h"
#include "PersonDriver.h"
#include "shell/MainWindow.h"
#include "store/Session.h"

#include <QApplication>
#include <QDate>
#include <QTest>

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

class TabWalkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        desktop.start();
        for (int i = 0; i < 3; ++i) {
            AppendMatch(desktop.app.context.session().matches(),
                SampleMatch(
                    QStringLiteral("INDIA"), QStringLiteral("KENYA"), QStringLiteral("CUP")));
        }
        OpenTable& players = desktop.app.context.session().players();
        OpenTable::NewRow row = players.addNew();
        row.set(players.column(u"Name"), QStringLiteral("SACHIN TENDULKAR"));
        row.set(players.column(u"Nation"), QStringLiteral("INDIA"));
        row.set(players.column(u"Match"), QStringLiteral("1"));
        players.append(row);
    }

    Desktop desktop;
};

// The walk from the box a window opens with, round to it again.
TEST_F(TabWalkTest, EveryWindowInTheOrderOfItsLayout)
{
    struct Case
    {
        Qt::Key shortcut;
        WindowId window;
        const char* walk; // the boxes that can take the focus now, from the first
    };
    const Case cases[] = {
        { Qt::Key_E, WindowId::SeriesDetails, "Combo1 Text1 Combo2 List3 Command1" },
        { Qt::Key_S, WindowId::TeamSearch,
            "Text1 Command1 List1" }, // Show and Print wait for a search
        { Qt::Key_O, WindowId::SeriesSearch, "Combo1 Command1 Wb1" }, // the rest waits for a search
        { Qt::Key_D, WindowId::MatchDeletion, "List1 Command1 Correct" },
        { Qt::Key_P, WindowId::PerformanceSearch, "Combo1 Command1" },
        { Qt::Key_C, WindowId::ChangePassword, "Text1 Text2 Text3 Command1" },
        { Qt::Key_T, WindowId::AddPlayer,
            "Option1 Combo1 Combo2 Text1 Text3 Text20 Combo3 Text4 Text5 Text8 Text6 Text7 Text9 "
            "Text10 Text11 Combo4 Text12 Text13 Text14 Text2 Text19 Text15 Text16 Text17 Text18 "
            "Command1" },
        { Qt::Key_R, WindowId::PlayerSearch, "Combo1 Command1 Option1" }, // opens in the name box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(WindowObjectName(c.window).toStdString());
        desktop.press(c.shortcut, Qt::ControlModifier);
        ASSERT_NE(desktop.window(c.window), nullptr);
        const QString walk = QString::fromLatin1(c.walk);
        EXPECT_EQ(TabWalk().join(u' '), walk);
        QStringList back = TabWalk(80, true);
        std::reverse(back.begin() + 1, back.end());
        EXPECT_EQ(back.join(u' '), walk) << "Shift+Tab walks the same way back";
        EXPECT_EQ(desktop.app.messages.texts(), QStringList());
        desktop.app.messages.shown.clear();
    }
}

TEST_F(TabWalkTest, NotFirstTimeChosenWithTheArrowsGoesOnInTheUpdateWindow)
{
    desktop.press(Qt::Key_T, Qt::ControlModifier);
    ASSERT_EQ(FocusedBox(), QStringLiteral("Option1"));
    Press(Qt::Key_Right); // "Not First Time,I give info. about this Player"
    ASSERT_NE(desktop.window(WindowId::UpdatePlayer), nullptr);
    EXPECT_FALSE(desktop.window(WindowId::AddPlayer)->isVisible());
    EXPECT_EQ(Focused()->window(), desktop.main.get());
    EXPECT_EQ(desktop.activeChild(), desktop.window(WindowId::UpdatePlayer));
    EXPECT_EQ(TabWalk().join(u' '),
        QStringLiteral("Check1 Text9 Combo1 Text8 Text2 Text1 Check2 MAN Text3 Text4 Text5 "
                       "Text6 Text7 Command1"));
}

// The card found takes the keyboard, clear of the search and its list; Escape
// closes it and the search has the keyboard again for the next name.
TEST_F(TabWalkTest, APlayerCardTakesTheKeyboardAndEscapeGivesItBackToTheSearch)
{
    desktop.press(Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(FocusedBox(), QStringLiteral("Combo1"));
    Type(QStringLiteral("SACHIN TENDULKAR"));
    Press(Qt::Key_Return);
    QWidget* card = desktop.window(WindowId::PlayerCard);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(FocusedBox(), QStringLiteral("Display"));
    QWidget* search = desktop.window(WindowId::PlayerSearch);
    EXPECT_FALSE(card->parentWidget()->geometry().intersects(search->parentWidget()->geometry()))
        << "the card covers the search and its list";
    Press(Qt::Key_Escape);
    QTest::qWait(20);
    EXPECT_EQ(desktop.window(WindowId::PlayerCard), nullptr) << "closed";
    EXPECT_EQ(FocusedBox(), QStringLiteral("Combo1"));
    EXPECT_EQ(desktop.activeChild(), desktop.window(WindowId::PlayerSearch));

    // Enter searches again; an option chosen with the keyboard counts.
    Retype(QStringLiteral("NOBODY"));
    Press(Qt::Key_Return);
    EXPECT_EQ(desktop.app.messages.texts(), QStringList { QStringLiteral("Player not found.") });
    EXPECT_EQ(FocusedBox(), QStringLiteral("Combo1"));
}

} // namespace

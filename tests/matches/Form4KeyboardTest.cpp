// The series details window driven with the keyboard and the mouse; the facts
// read back from the file.
#include "DesktopFixture.h"
#include "PersonDriver.h"
#include "matches/windows/Form4.h"
#include "store/Session.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

// Both tests open the series window with its shortcut, type into whichever box has the focus,
// submit with Space, then close and reopen the database so that the stored rows are checked and
// not the session's state. The player and winner are expected in the first match of the chosen
// series, and the final's mark in the row picked from the list. Keys go wherever the focus is, so
// the focus is asserted along the way: a wrong tab order stops the test there, before text lands
// in the wrong box.
TEST(Form4Keyboard, AClickIntoTheManOfTheSeriesAndATypedWinnerStoreWhatWasTyped)
{
    Desktop desktop;
    desktop.start();
    OpenTable& matches = desktop.app.context.session().matches();
    // The order of the two rows matters: the first is read back for the player and winner, the
    // last for the final's mark.
    AppendMatch(matches,
        SampleMatch(
            QStringLiteral("INDIA"), QStringLiteral("PAKISTAN"), QStringLiteral("ASIA CUP")));
    AppendMatch(matches,
        SampleMatch(
            QStringLiteral("SRI LANKA"), QStringLiteral("INDIA"), QStringLiteral("ASIA CUP")));

    desktop.press(Qt::Key_E, Qt::ControlModifier);
    auto* window = qobject_cast<Form4*>(desktop.window(QStringLiteral("Form4")));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(FocusedBox(), QStringLiteral("Combo1"));
    EXPECT_EQ(window->seriesBox()->currentText(), QStringLiteral("ASIA CUP"));
    EXPECT_EQ(desktop.tips.size(), 1);

    // Exactly "kohli" is expected afterwards, so the starting blank must not survive in front of
    // the typed name.
    ClickAtEnd(window->manOfSeriesBox()); // it starts with a blank
    Type(QStringLiteral("kohli"));
    EXPECT_EQ(window->manOfSeriesBox()->text(), QStringLiteral("kohli"));
    Tab();
    ASSERT_EQ(FocusedBox(), QStringLiteral("Combo2"));
    Type(QStringLiteral("india"));
    Tab();
    EXPECT_EQ(window->winnerBox()->currentText(), QStringLiteral("india"))
        << "leaving the box keeps the letter case typed";
    ASSERT_EQ(FocusedBox(), QStringLiteral("List3"));
    Press(Qt::Key_End); // the last match as the final
    Tab();
    ASSERT_EQ(FocusedBox(), QStringLiteral("Command1"));
    Press(Qt::Key_Space);
    // value(0) yields an empty string when no message was shown, so a missing message fails the
    // comparison and does not index past the end.
    EXPECT_EQ(desktop.app.messages.texts().value(0),
        QStringLiteral("Man of The Series\randWinner\rUpdated."));

    // The earlier table reference belongs to the session closed here, so a new one is taken from
    // the reopened session.
    desktop.app.context.closeDataBase();
    desktop.app.context.openDataBase();
    OpenTable& stored = desktop.app.context.session().matches();
    stored.moveFirst();
    // The boxes kept "kohli" and "india" as typed; the capitals appear only in the stored row.
    EXPECT_EQ(stored.text(u"Player"), QStringLiteral("KOHLI"));
    EXPECT_EQ(stored.text(u"Win"), QStringLiteral("INDIA"));
    stored.moveLast();
    EXPECT_EQ(stored.text(u"Final"), QStringLiteral("TRUE"));
}

TEST(Form4Keyboard, ComingBackToTheSeriesBoxKeepsTheSeriesChosen)
{
    Desktop desktop;
    desktop.start();
    OpenTable& matches = desktop.app.context.session().matches();
    // A different series comes first, so a series box that fell back to its first entry would show
    // ASIA CUP, with one match and not two.
    AppendMatch(matches,
        SampleMatch(
            QStringLiteral("INDIA"), QStringLiteral("PAKISTAN"), QStringLiteral("ASIA CUP")));
    AppendMatch(matches,
        SampleMatch(
            QStringLiteral("KENYA"), QStringLiteral("CANADA"), QStringLiteral("TRI SERIES")));
    AppendMatch(matches,
        SampleMatch(
            QStringLiteral("KENYA"), QStringLiteral("INDIA"), QStringLiteral("TRI SERIES")));

    desktop.press(Qt::Key_E, Qt::ControlModifier);
    auto* window = qobject_cast<Form4*>(desktop.window(QStringLiteral("Form4")));
    ASSERT_EQ(FocusedBox(), QStringLiteral("Combo1"));
    Press(Qt::Key_Down);
    ASSERT_EQ(window->seriesBox()->currentText(), QStringLiteral("TRI SERIES"));
    Tab();
    Type(QStringLiteral("Steve Tikolo"));
    BackTab(); // a look back at the series
    EXPECT_EQ(window->seriesBox()->currentText(), QStringLiteral("TRI SERIES"));
    // The first Tab returns to the man of the series, the second goes on to the winner.
    Tab();
    Tab();
    Type(QStringLiteral("KENYA"));
    Tab();
    ASSERT_EQ(FocusedBox(), QStringLiteral("List3"));
    ASSERT_EQ(window->finalList()->count(), 2) << "the chosen series' matches";
    Press(Qt::Key_End);
    Tab();
    Press(Qt::Key_Space);
    EXPECT_EQ(desktop.app.messages.texts().value(0),
        QStringLiteral("Man of The Series\randWinner\rUpdated."));

    desktop.app.context.closeDataBase();
    desktop.app.context.openDataBase();
    OpenTable& stored = desktop.app.context.session().matches();
    stored.moveFirst();
    EXPECT_EQ(stored.text(u"Player"), QString()) << "another series' row is untouched";
    stored.moveNext();
    // The second row is the first match of TRI SERIES, so the facts belong here and not in the
    // table's first row.
    EXPECT_EQ(stored.text(u"Player"), QStringLiteral("STEVE TIKOLO"));
    EXPECT_EQ(stored.text(u"Win"), QStringLiteral("KENYA"));
}

} // namespace

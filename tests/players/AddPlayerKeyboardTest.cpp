// The add window driven from the keyboard: after a refusal the next typing goes
// into the box at fault.
#include "DesktopFixture.h"
#include "PersonDriver.h"
#include "store/Session.h"

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

TEST(AddPlayerKeyboard, TheBoxAtFaultTakesTheNextTyping)
{
    Desktop desktop;
    desktop.start();
    desktop.press(Qt::Key_T, Qt::ControlModifier); // Players > Add Details
    for (int tabs = 0; tabs < 3 && FocusedBox() != QStringLiteral("Combo1"); ++tabs) {
        Tab(); // past the choice of first time or not
    }
    ASSERT_EQ(FocusedBox(), QStringLiteral("Combo1"));
    // The boxes in the window's order; the hands are left as they are.
    const std::pair<const char*, const char*> typed[]
        = { { "Combo1", "Sachin" }, { "Combo2", "" }, { "Text1", "31" }, { "Text3", "10" },
              { "Text20", "2" }, { "Combo3", nullptr }, { "Text4", "10" }, { "Text5", "1" },
              { "Text8", "1000" }, { "Text6", "45.5" }, { "Text7", "75.5" }, { "Text9", "5" },
              { "Text10", "2" }, { "Text11", "143" }, { "Combo4", nullptr }, { "Text12", "4" },
              { "Text13", "30.00" }, { "Text14", "10.7" }, { "Text2", "0" }, { "Text19", "120" },
              { "Text15", "5.71" }, { "Text16", "0" }, { "Text17", "2/20" }, { "Text18", "3" } };
    for (const auto& [box, text] : typed) {
        ASSERT_EQ(FocusedBox(), QString::fromLatin1(box));
        if (text != nullptr) {
            Type(QString::fromLatin1(text));
        }
        Tab();
    }
    ASSERT_EQ(FocusedBox(), QStringLiteral("Command1"));
    Press(Qt::Key_Return);
    // The overs were wrong: the message, and the overs box takes the keyboard.
    EXPECT_EQ(desktop.app.messages.texts(), QStringList { QStringLiteral("Invalid Overs.") });
    EXPECT_EQ(FocusedBox(), QStringLiteral("Text14"));
    Retype(QStringLiteral("10.3"));
    Tab(7); // the bowling boxes after the overs, then Submit
    ASSERT_EQ(FocusedBox(), QStringLiteral("Command1"));
    Press(Qt::Key_Return);
    EXPECT_EQ(desktop.app.messages.texts().last(), QStringLiteral("Info. Added"));
    EXPECT_EQ(FocusedBox(), QStringLiteral("Combo1")) << "ready for the next player";

    // An empty nation is stored as typed.
    OpenTable& players = desktop.reopen().players();
    ASSERT_EQ(players.recordCount(), 1);
    players.moveFirst();
    EXPECT_EQ(players.text(u"Nation"), QString());
    EXPECT_EQ(players.text(u"Overs"), QStringLiteral("10.3"));
}

} // namespace

// The per-match update driven from the keyboard: one press of Update, one match.
#include "DesktopFixture.h"
#include "PersonDriver.h"
#include "store/Session.h"
#include "ui/SimpleCombo.h"

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

void addPlayer(OpenTable& players, const QString& name)
{
    OpenTable::NewRow row = players.addNew();
    const std::pair<const char16_t*, const char*> values[]
        = { { u"Match", "10" }, { u"Inng", "10" }, { u"Notout", "1" }, { u"Runs", "400" },
              { u"Balls", "500" }, { u"Fifty", "2" }, { u"Hundred", "0" }, { u"Highest", "88" },
              { u"Overs", "10" }, { u"Md", "0" }, { u"Wkts", "3" }, { u"BowlRuns", "60" },
              { u"Five", "0" }, { u"Best", "2/20" }, { u"Catch", "4" } };
    row.set(players.column(u"Name"), name);
    for (const auto& [column, value] : values) {
        row.set(players.column(column), QString::fromLatin1(value));
    }
    players.append(row);
}

QString stored(Desktop& desktop, const QString& name, const char16_t* column)
{
    OpenTable& players = desktop.reopen().players();
    for (players.moveFirst(); !players.eof(); players.moveNext()) {
        if (players.text(u"Name") == name) {
            return players.text(column);
        }
    }
    return QStringLiteral("(no row)");
}

TEST(UpdatePlayerKeyboard, ASecondPressOfUpdateChangesNobody)
{
    Desktop desktop;
    desktop.start();
    addPlayer(desktop.app.context.session().players(), QStringLiteral("AARON FINCH"));
    addPlayer(desktop.app.context.session().players(), QStringLiteral("VIRAT KOHLI"));

    desktop.press(Qt::Key_T, Qt::ControlModifier);
    Press(Qt::Key_Right); // "Not First Time,I give info. about this Player"
    ASSERT_EQ(FocusedBox(), QStringLiteral("Check1"));
    Tab();
    Type(QStringLiteral("12/03/2019"));
    Tab();
    ASSERT_EQ(FocusedBox(), QStringLiteral("Combo1"));
    Retype(QStringLiteral("VIRAT KOHLI"));
    Tab();
    Type(QStringLiteral("Australia"));
    BackTab(); // a look back at the name: it stays
    auto* names = Focused()->parentWidget();
    EXPECT_EQ(qobject_cast<SimpleCombo*>(names)->text(), QStringLiteral("VIRAT KOHLI"));
    Tab();
    Tab();
    Type(QStringLiteral("123"));
    while (FocusedBox() != QStringLiteral("Text6")) {
        Tab();
    }
    Type(QStringLiteral("7")); // seven wickets, the overs left empty
    BackTab();
    Type(QStringLiteral("10")); // for ten runs
    while (FocusedBox() != QStringLiteral("Command1")) {
        Tab();
    }
    Press(Qt::Key_Space);
    EXPECT_EQ(desktop.app.messages.texts(), QStringList { QStringLiteral("Updated") });
    EXPECT_EQ(FocusedBox(), QStringLiteral("Combo1"));
    EXPECT_EQ(qobject_cast<SimpleCombo*>(Focused()->parentWidget())->text(), QString());

    // Update pressed again: the empty names box names nobody.
    while (FocusedBox() != QStringLiteral("Command1")) {
        Tab();
    }
    EXPECT_EQ(qobject_cast<SimpleCombo*>(names)->text(), QString());
    Press(Qt::Key_Space);
    EXPECT_EQ(desktop.app.messages.texts().value(1), QStringLiteral("Player not found."));

    EXPECT_EQ(stored(desktop, QStringLiteral("VIRAT KOHLI"), u"Match"), QStringLiteral("11"));
    EXPECT_EQ(stored(desktop, QStringLiteral("VIRAT KOHLI"), u"Best"), QStringLiteral("7/10"))
        << "a bowling figure counts without the overs";
    EXPECT_EQ(stored(desktop, QStringLiteral("AARON FINCH"), u"Match"), QStringLiteral("10"));
    EXPECT_EQ(stored(desktop, QStringLiteral("AARON FINCH"), u"Last"), QString());
}

} // namespace

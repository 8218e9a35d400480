// The match entry window driven as the operator drives it: keys to whatever has
// the focus, clicks inside the boxes. The rows land in the file and are read back.
#include "DesktopFixture.h"
#include "PersonDriver.h"
#include "cricsheet/CricsheetCard.h"
#include "matches/MatchEntry.h"
#include "matches/windows/MatchEntryBoxes.h"
#include "matches/windows/MatchEntryWindow.h"
#include "shell/MainWindow.h"
#include "store/Session.h"
#include "ui/SimpleCombo.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

MatchEntry cardOf(const char* id)
{
    QFile file(QStringLiteral(ZOREK_CRICSHEET_DIR "/%1.json").arg(QString::fromLatin1(id)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const CricsheetCard card = CardFromCricsheet(file.readAll());
    EXPECT_TRUE(card.facts.has_value()) << card.skipReason.toStdString();
    return EntryFromFacts(*card.facts);
}

using Row = std::map<QString, QString>;

Row lastRow(OpenTable& table)
{
    table.moveLast();
    Row row;
    for (int c = 0; c < table.columnCount(); ++c) {
        if (table.columnName(c).compare(QStringLiteral("id"), Qt::CaseInsensitive) != 0) {
            row[table.columnName(c)] = table.text(table.columnName(c));
        }
    }
    return row;
}

// The row the match entry rules store for the card, in a file of its own.
Row storedByTheRules(MatchEntry entry)
{
    TestFolder folder;
    folder.createDatabase();
    TestApp app(folder);
    app.context.openDataBase();
    EXPECT_FALSE(CheckMatchEntry(entry).has_value());
    StoreMatchEntry(entry, app.context.session().matches());
    return lastRow(app.context.session().matches());
}

// The card's boxes in the order the operator meets them (the window's own tab
// order), with what he types.
std::vector<std::pair<QString, QString>> typedCard(const MatchEntry& e)
{
    std::vector<std::pair<QString, QString>> card;
    for (const EntryBoxDef& box : MatchEntryBoxes()) {
        if (box.field) {
            card.emplace_back(QString::fromLatin1(box.objectName), FieldText(e.card, *box.field));
        }
    }
    return card;
}

class MatchEntryKeyboard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        desktop.start();
        AppendMatch(desktop.app.context.session().matches(),
            SampleMatch(
                QStringLiteral("AUSTRALIA"), QStringLiteral("ENGLAND"), QStringLiteral("ASHES")));
    }

    MatchEntryWindow* open()
    {
        desktop.press(Qt::Key_A, Qt::ControlModifier); // "&Add ODI Match Details"
        return qobject_cast<MatchEntryWindow*>(desktop.window(WindowId::MatchEntry));
    }

    // Types the card box by box with Tab between them, checking that each text
    // goes into the box meant for it. The decision is chosen with the arrow keys.
    void typeCard(const MatchEntry& entry)
    {
        for (const auto& [box, text] : typedCard(entry)) {
            ASSERT_EQ(FocusedBox(), box)
                << "messages: " << desktop.app.messages.texts().join(u'|').toStdString();
            if (box == QStringLiteral("Combo2")) {
                Press(Qt::Key_Down);
                if (text == BowlFirstDecision()) {
                    Press(Qt::Key_Down);
                }
            } else {
                Type(text);
            }
            Tab();
        }
    }

    Row storedRow() { return lastRow(desktop.reopen().matches()); }

    QString text(MatchEntryWindow* window, const char* box)
    {
        return window->boxText(QString::fromLatin1(box));
    }

    Desktop desktop;
};

TEST_F(MatchEntryKeyboard, TheWholeFinalTypedFromTheKeyboardLandsAsTheRulesStoreIt)
{
    for (const char* match : { "433606", "1034819" }) { // a side that batted, one that bowled
        SCOPED_TRACE(match);
        const MatchEntry card = cardOf(match);
        if (std::string_view(match) == "1034819") {
            ASSERT_EQ(card.card.decision, BowlFirstDecision());
        }
        MatchEntryWindow* window = open();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(FocusedBox(), QStringLiteral("DTPicker1"));
        typeCard(card);
        EXPECT_EQ(desktop.app.messages.texts(), QStringList());
        ASSERT_EQ(FocusedBox(), QStringLiteral("Command1"));
        Press(Qt::Key_Space);
        EXPECT_EQ(desktop.app.messages.texts(), QStringList());
        EXPECT_EQ(FocusedBox(), QStringLiteral("DTPicker1")) << "ready for the next match";
        EXPECT_EQ(storedRow(), storedByTheRules(card));
        desktop.app.context.windows().unload(WindowId::MatchEntry);
    }
    EXPECT_EQ(desktop.tips.size(), 1) << "the tip once per run, closed with Enter";
}

TEST_F(MatchEntryKeyboard, ShiftTabWalksBackOverTheCardAndACorrectionLands)
{
    MatchEntry card = cardOf("433606");
    open();
    typeCard(card);
    ASSERT_EQ(FocusedBox(), QStringLiteral("Command1"));

    // All the way back to the date, box by box, nothing typed lost on the way.
    QStringList back = TabWalk(60, true);
    QStringList expected;
    for (const auto& [box, text] : typedCard(card)) {
        expected.prepend(box);
    }
    expected.prepend(QStringLiteral("Command1"));
    EXPECT_EQ(back.join(u' '), expected.join(u' '));
    EXPECT_EQ(desktop.app.messages.texts(), QStringList());

    // Forward again to the second side's top scorer and correct his runs.
    while (FocusedBox() != QStringLiteral("Text12")) {
        Tab();
    }
    card.card.second.scorers[0].runs = QStringLiteral("98");
    Retype(card.card.second.scorers[0].runs);
    while (FocusedBox() != QStringLiteral("Command1")) {
        Tab();
    }
    Press(Qt::Key_S); // the S key on Submit submits
    EXPECT_EQ(desktop.app.messages.texts(), QStringList());
    EXPECT_EQ(storedRow(), storedByTheRules(card));
}

TEST_F(MatchEntryKeyboard, AClickIntoASelectOnEntryBoxThenTypingReplacesItsText)
{
    MatchEntryWindow* window = open();
    MatchEntry card = cardOf("433606");
    card.card.date = QStringLiteral("01/04/2011");
    card.card.first.overs = QStringLiteral("49.5");
    card.card.second.overs = QStringLiteral("48.2");
    typeCard(card);
    // The date box and both overs boxes, each clicked at the end of its text.
    for (const auto& [box, typed] : { std::pair { "DTPicker1", "02/04/2011" },
             std::pair { "Text38", "50" }, std::pair { "Text39", "48.2" } }) {
        SCOPED_TRACE(box);
        ClickAtEnd(window->box(QString::fromLatin1(box)));
        ASSERT_EQ(FocusedBox(), QString::fromLatin1(box));

        Type(QString::fromLatin1(typed));
        EXPECT_EQ(text(window, box), QString::fromLatin1(typed));
    }
    card.card.date = QStringLiteral("02/04/2011");
    card.card.first.overs = QStringLiteral("50");
    Click(window->box(QStringLiteral("Command1")));
    EXPECT_EQ(desktop.app.messages.texts(), QStringList());
    EXPECT_EQ(storedRow(), storedByTheRules(card));
}

TEST_F(MatchEntryKeyboard, APrefixThenDownGivesTheFirstMatchingName)
{
    AppendMatch(desktop.app.context.session().matches(), [] {
        MatchRecord values = SampleMatch(QStringLiteral("SRI LANKA"), QStringLiteral("INDIA"),
            QStringLiteral("ICC CRICKET WORLD CUP 2011"));
        values.first.scorers[0].name = QStringLiteral("MAHELA JAYAWARDENE");
        values.first.scorers[1].name = QStringLiteral("KUMAR SANGAKKARA");
        values.second.scorers[0].name = QStringLiteral("MS DHONI");
        values.first.bowlers[0].name = QStringLiteral("AARON FINCH");
        return values;
    }());
    MatchEntryWindow* window = open();
    Click(qobject_cast<SimpleCombo*>(window->box(QStringLiteral("Text5")))->lineEdit());
    ASSERT_EQ(FocusedBox(), QStringLiteral("Text5"));
    auto* names = qobject_cast<SimpleCombo*>(window->box(QStringLiteral("Text5")));
    ASSERT_EQ(names->itemText(0), QStringLiteral("AARON FINCH"));

    Type(QStringLiteral("Mahela"));
    EXPECT_EQ(text(window, "Text5"), QStringLiteral("Mahela")) << "the typed text stays";
    EXPECT_EQ(names->itemText(names->markedRow()), QStringLiteral("MAHELA JAYAWARDENE"));
    Press(Qt::Key_Down);
    EXPECT_EQ(text(window, "Text5"), QStringLiteral("MAHELA JAYAWARDENE"));
    Press(Qt::Key_Down);
    EXPECT_EQ(text(window, "Text5"), QStringLiteral("MS DHONI"));
    Press(Qt::Key_Up);
    EXPECT_EQ(text(window, "Text5"), QStringLiteral("MAHELA JAYAWARDENE"));
    EXPECT_GE(names->height(), names->heightShowing(5)) << "five names show while it is open";

    // Leaving the window closes the open box.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    Settle();
    EXPECT_LT(names->height(), names->heightShowing(2));
    QApplication::setActiveWindow(desktop.main.get());
    Settle();
    EXPECT_EQ(FocusedBox(), QStringLiteral("Text5"));
    EXPECT_GE(names->height(), names->heightShowing(5));
}

TEST_F(MatchEntryKeyboard, ATossTypedInAnotherLetterCaseStaysAsTypedAndIsRefused)
{
    MatchEntryWindow* window = open();
    Tab();
    Type(QStringLiteral("India"));
    Tab();
    Type(QStringLiteral("Sri Lanka"));
    Tab();
    Tab();
    Type(QStringLiteral("World Cup"));
    Tab();
    ASSERT_EQ(FocusedBox(), QStringLiteral("Combo3"));
    Type(QStringLiteral("india"));
    Tab(); // the decision box checks the toss exactly as typed
    EXPECT_EQ(desktop.app.messages.texts(), QStringList { QStringLiteral("Invalid Team") });
    EXPECT_EQ(FocusedBox(), QStringLiteral("Combo3"));
    Type(QStringLiteral("India"));
    Tab();
    EXPECT_EQ(text(window, "Combo3"), QStringLiteral("India"));
    EXPECT_EQ(FocusedBox(), QStringLiteral("Combo2"));
    EXPECT_EQ(desktop.app.messages.texts().size(), 1);
}

TEST_F(MatchEntryKeyboard, TeamBoxesTakeNamesOfAnyLength)
{
    MatchEntryWindow* window = open();
    Tab();
    const QString longName(150, u'x');
    Type(longName);
    EXPECT_EQ(text(window, "Text1"), longName);
}

TEST_F(MatchEntryKeyboard, AWriteThatFailsSaysWhyAndKeepsTheCard)
{
    const MatchEntry card = cardOf("433606");
    MatchEntryWindow* window = open();
    typeCard(card);
    ASSERT_EQ(FocusedBox(), QStringLiteral("Command1"));
    {
        NoFileMayGrow full;
        Press(Qt::Key_Space);
    }
    ASSERT_EQ(desktop.app.messages.shown.size(), 1U);
    const QString message = desktop.app.messages.shown[0].text;
    EXPECT_TRUE(message.startsWith(QStringLiteral("The match could not be saved: ")))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith(QStringLiteral(". Nothing was stored."))) << message.toStdString();
    EXPECT_EQ(desktop.app.messages.shown[0].title, QStringLiteral("Message"));
    EXPECT_EQ(text(window, "Text36"), card.card.result) << "the card stays for another try";
    EXPECT_EQ(text(window, "DTPicker1"), card.card.date);

    // Nothing landed; the same card goes in once the disk has room.
    EXPECT_EQ(desktop.app.context.session().matches().recordCount(), 1);
    Click(window->box(QStringLiteral("Command1")));
    EXPECT_EQ(desktop.app.messages.shown.size(), 1U)
        << desktop.app.messages.texts().join(u'|').toStdString();
    EXPECT_EQ(storedRow(), storedByTheRules(card));
    EXPECT_EQ(desktop.app.context.session().matches().recordCount(), 2);
}

TEST_F(MatchEntryKeyboard, ATeamChangedAfterTheTossIsNotStoredUntilTheTossIsChosenAgain)
{
    MatchEntry card = cardOf("433606");
    MatchEntryWindow* window = open();
    typeCard(card);
    // The second team corrected after the toss and the decision were chosen.
    Click(qobject_cast<SimpleCombo*>(window->box(QStringLiteral("Text2")))->lineEdit());
    Retype(QStringLiteral("Kenya"));
    Click(window->box(QStringLiteral("Command1")));
    EXPECT_EQ(desktop.app.messages.texts(), QStringList { QStringLiteral("Invalid Team") });
    EXPECT_EQ(desktop.app.messages.shown[0].title, QStringLiteral("Message"));
    EXPECT_EQ(FocusedBox(), QStringLiteral("Combo3"));
    EXPECT_EQ(desktop.app.context.session().matches().recordCount(), 1);

    // The toss and decision chosen again from the new pair: the row holds the boxes.
    Retype(card.card.toss); // Sri Lanka won the toss
    Tab();
    Press(Qt::Key_Up);
    Press(Qt::Key_Down); // "Elected to Bat first", chosen anew
    Click(window->box(QStringLiteral("Command1")));
    EXPECT_EQ(desktop.app.messages.texts().size(), 1)
        << desktop.app.messages.texts().join(u'|').toStdString();
    card.card.second.team = QStringLiteral("Kenya");
    card.tossEntry2 = card.card.second.team;
    card.tossLoser = card.card.second.team;
    EXPECT_EQ(storedRow(), storedByTheRules(card));
}

TEST_F(MatchEntryKeyboard, ATossChangedAfterTheDecisionIsRefusedUntilTheDecisionIsChosenAgain)
{
    MatchEntry card = cardOf("433606");
    MatchEntryWindow* window = open();
    typeCard(card);
    // The toss box changed to the other team after the decision made the order.
    Click(window->box(QStringLiteral("Combo3")));
    Retype(card.tossLoser);
    Click(window->box(QStringLiteral("Command1")));
    EXPECT_EQ(desktop.app.messages.texts(), QStringList { QStringLiteral("Invalid Team") });
    EXPECT_EQ(FocusedBox(), QStringLiteral("Combo3"));
    EXPECT_EQ(desktop.app.context.session().matches().recordCount(), 1) << "nothing stored";

    // The decision chosen again for that toss: the order follows the new winner.
    Tab();
    Press(Qt::Key_Up);
    Press(Qt::Key_Down); // "Elected to Bat first"
    Click(window->box(QStringLiteral("Command1")));
    EXPECT_EQ(desktop.app.messages.texts().size(), 1)
        << desktop.app.messages.texts().join(u'|').toStdString();
    card.card.toss = card.tossLoser;
    std::swap(card.tossWinner, card.tossLoser);
    EXPECT_EQ(storedRow(), storedByTheRules(card));
}

} // namespace

#include "DesktopFixture.h"
#include "PersonDriver.h"
#include "cricsheet/CricsheetCard.h"
#include "matches/MatchEntry.h"
#include "matches/windows/MatchEntryBoxes.h"
#include "matches/windows/MatchEntryWindow.h"
#include "store/MatchColumns.h"
#include "ui/SimpleCombo.h"
#include "views/MatchCardView.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

class MatchEntryMouse : public ::testing::Test
{
protected:
    void SetUp() override
    {
        desktop.start();
        desktop.press(Qt::Key_A, Qt::ControlModifier); // "&Add ODI Match Details"
        window = qobject_cast<MatchEntryWindow*>(desktop.window(WindowId::MatchEntry));
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(FocusedBox(), QStringLiteral("DTPicker1"));
    }

    // From the date box to the toss box with the teams and the series typed.
    void typeUpToTheToss()
    {
        Tab();
        Type(QStringLiteral("Aa"));
        Tab();
        Type(QStringLiteral("Bb"));
        Tab();
        Tab();
        Type(QStringLiteral("Cup"));
        Tab();
        ASSERT_EQ(FocusedBox(), QStringLiteral("Combo3"));
    }

    // Types a real card box by box with Tab between them, up to Submit.
    MatchEntry typeWholeCard()
    {
        QFile file(QStringLiteral(ZOREK_CRICSHEET_DIR "/433606.json"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const CricsheetCard cricsheet = CardFromCricsheet(file.readAll());
        EXPECT_TRUE(cricsheet.facts.has_value());
        const MatchEntry card = EntryFromFacts(*cricsheet.facts);
        for (const EntryBoxDef& box : MatchEntryBoxes()) {
            if (!box.field) {
                continue;
            }
            if (box.box == EntryBox::Decision) {
                Press(Qt::Key_Down); // "Elected to Bat first"
            } else {
                Type(FieldText(card.card, *box.field));
            }
            Tab();
        }
        EXPECT_EQ(FocusedBox(), QStringLiteral("Command1"));
        EXPECT_TRUE(desktop.app.messages.texts().isEmpty())
            << desktop.app.messages.texts().join(u'|').toStdString();
        return card;
    }

    QComboBox* toss() const
    {
        return qobject_cast<QComboBox*>(window->box(QStringLiteral("Combo3")));
    }

    Desktop desktop;
    MatchEntryWindow* window = nullptr;
};

TEST_F(MatchEntryMouse, ATeamChosenFromTheTossListByKeysIsTheTossBoxText)
{
    typeUpToTheToss();
    Press(Qt::Key_Down, Qt::AltModifier);
    Settle();
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    Settle();
    EXPECT_EQ(toss()->currentText(), QStringLiteral("Aa"));
    Tab();
    EXPECT_EQ(FocusedBox(), QStringLiteral("Combo2"));
    EXPECT_TRUE(desktop.app.messages.texts().isEmpty())
        << desktop.app.messages.texts().join(u'|').toStdString();
}

TEST_F(MatchEntryMouse, ATeamChosenFromTheTossListByMouseIsTheTossBoxText)
{
    typeUpToTheToss();
    Click(toss(), QPoint(toss()->width() - 5, toss()->height() / 2)); // the arrow
    // A list ignores a click in the moment it opens (the opening click's own
    // release); a person's next click comes later.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QAbstractItemView* list = toss()->view();
    ASSERT_TRUE(list->isVisible());
    const QRect second = list->visualRect(list->model()->index(2, 0));
    Click(list->viewport(), second.center());
    Settle();
    EXPECT_EQ(toss()->currentText(), QStringLiteral("Bb"));
    EXPECT_TRUE(desktop.app.messages.texts().isEmpty())
        << desktop.app.messages.texts().join(u'|').toStdString();
}

TEST_F(MatchEntryMouse, MinimisingRunsNoBoxCheckAndRestoringGivesTheBoxBackItsFocus)
{
    QWidget* frame = window->parentWidget();
    // From the second team box, left empty: its check is for the next box and
    // must not run because the window goes away.
    Tab();
    Type(QStringLiteral("Aa"));
    Tab();
    ASSERT_EQ(FocusedBox(), QStringLiteral("Text2"));
    for (const char* from : { "Text2", "DTPicker1" }) {
        SCOPED_TRACE(from);
        ASSERT_EQ(FocusedBox(), QString::fromLatin1(from));
        ClickMinimiseButton(frame);
        EXPECT_FALSE(frame->isVisible());
        EXPECT_TRUE(desktop.app.messages.texts().isEmpty())
            << desktop.app.messages.texts().join(u'|').toStdString();
        desktop.press(Qt::Key_A, Qt::ControlModifier);
        Settle();
        EXPECT_TRUE(frame->isVisible());
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(frame->isMinimized());
        EXPECT_EQ(FocusedBox(), QString::fromLatin1(from));
        EXPECT_TRUE(desktop.app.messages.texts().isEmpty())
            << desktop.app.messages.texts().join(u'|').toStdString();
        // Back to the date box for the second round, by the keyboard.
        BackTab(2);
    }
}

TEST_F(MatchEntryMouse, EveryBoxOfATypedCardGetsTheKeyboardBackAfterMinimising)
{
    const MatchEntry card = typeWholeCard();
    QStringList order;
    for (const EntryBoxDef& box : MatchEntryBoxes()) {
        order.append(QString::fromLatin1(box.objectName));
    }
    QWidget* frame = window->parentWidget();
    for (qsizetype i = order.size() - 1; i >= 0; --i) {
        SCOPED_TRACE(order[i].toStdString());
        ASSERT_EQ(FocusedBox(), order[i]);
        ClickMinimiseButton(frame);
        ASSERT_FALSE(frame->isVisible());
        desktop.press(Qt::Key_A, Qt::ControlModifier);
        Settle();
        EXPECT_EQ(FocusedBox(), order[i]);
        EXPECT_TRUE(desktop.app.messages.texts().isEmpty())
            << desktop.app.messages.texts().join(u'|').toStdString();
        BackTab();
    }
    EXPECT_EQ(window->boxText(QStringLiteral("Combo3")), card.card.toss);
}

TEST_F(MatchEntryMouse, ReturnOnSubmitStoresTheCard)
{
    typeWholeCard();
    const int before = desktop.app.context.session().matches().recordCount();
    Press(Qt::Key_Return);
    EXPECT_EQ(desktop.app.context.session().matches().recordCount(), before + 1);
    EXPECT_EQ(FocusedBox(), QStringLiteral("DTPicker1")) << "the window is ready for the next card";
}

TEST_F(MatchEntryMouse, AnOpenNameListCoversNoBoxAndNoButton)
{
    typeWholeCard();
    const int before = desktop.app.context.session().matches().recordCount();
    // The first scorer's box open: a click on the second scorer's box reaches it.
    auto* first = qobject_cast<SimpleCombo*>(window->box(QStringLiteral("Text5")));
    auto* second = qobject_cast<SimpleCombo*>(window->box(QStringLiteral("Text7")));
    const QString firstName = first->text();
    Click(first->lineEdit());
    ASSERT_EQ(FocusedBox(), QStringLiteral("Text5"));
    ASSERT_GT(first->height(), first->lineEdit()->height()) << "its list is open";
    const QRect open = first->geometry();
    for (QWidget* other : window->findChildren<QWidget*>()) {
        if (other->parentWidget() == window && other != first && other->isVisible()
            && other->focusPolicy() != Qt::NoFocus) {
            EXPECT_FALSE(open.intersects(other->geometry())) << other->objectName().toStdString();
        }
    }
    Click(second->lineEdit());
    EXPECT_EQ(FocusedBox(), QStringLiteral("Text7"));
    EXPECT_EQ(first->text(), firstName) << "nothing picked into the first box";

    // The man of the match's box open: a click on Submit presses it.
    Click(qobject_cast<SimpleCombo*>(window->box(QStringLiteral("Text37")))->lineEdit());
    ASSERT_EQ(FocusedBox(), QStringLiteral("Text37"));
    Click(window->box(QStringLiteral("Command1")));
    EXPECT_EQ(desktop.app.context.session().matches().recordCount(), before + 1)
        << desktop.app.messages.texts().join(u'|').toStdString();
}

// A hand's click, pressed and released 120 ms apart, on a box or on Submit
// below an open name list reaches it: nothing moves between the two.
TEST_F(MatchEntryMouse, AHandsClickBelowAnOpenListReachesWhatItLandsOn)
{
    typeWholeCard();
    const int before = desktop.app.context.session().matches().recordCount();
    auto* bowler = qobject_cast<SimpleCombo*>(window->box(QStringLiteral("Text30")));
    Click(bowler->lineEdit());
    ASSERT_GT(bowler->height(), bowler->lineEdit()->height()) << "its list is open";
    HandClick(window->box(QStringLiteral("Text36")));
    EXPECT_EQ(FocusedBox(), QStringLiteral("Text36"));

    Click(qobject_cast<SimpleCombo*>(window->box(QStringLiteral("Text37")))->lineEdit());
    ASSERT_EQ(FocusedBox(), QStringLiteral("Text37"));
    HandClick(window->box(QStringLiteral("Command1")));
    EXPECT_EQ(desktop.app.context.session().matches().recordCount(), before + 1)
        << desktop.app.messages.texts().join(u'|').toStdString();
}

// Each bowler box is named for the side whose bowlers it holds: a typist who
// goes by the names stores each bowler where the card shows him, under his own
// side's name.
TEST_F(MatchEntryMouse, TheBowlerBoxesAreNamedForTheSideTheyHold)
{
    typeWholeCard();
    const auto boxNamed = [this](const QString& name) -> QWidget* {
        for (auto* line : window->findChildren<QLineEdit*>()) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(line);
            if (face != nullptr && face->text(QAccessible::Name) == name) {
                return line;
            }
        }
        return nullptr;
    };
    const struct
    {
        const char* name;
        MatchField field;
        const char* typed;
    } bowlers[] = {
        { "First bowler of the side batting first", MatchField::FirstBowlerName1, "AA ONE" },
        { "Second bowler of the side batting first", MatchField::FirstBowlerName2, "AA TWO" },
        { "First bowler of the side batting second", MatchField::SecondBowlerName1, "BB ONE" },
        { "Second bowler of the side batting second", MatchField::SecondBowlerName2, "BB TWO" },
    };
    for (const auto& bowler : bowlers) {
        QWidget* line = boxNamed(QString::fromLatin1(bowler.name));
        ASSERT_NE(line, nullptr) << bowler.name;
        Click(line);
        Retype(QString::fromLatin1(bowler.typed));
    }
    Click(window->box(QStringLiteral("Command1")));
    ASSERT_EQ(desktop.app.context.session().matches().recordCount(), 1)
        << desktop.app.messages.texts().join(u'|').toStdString();

    OpenTable& matches = desktop.app.context.session().matches();
    matches.moveLast();
    const MatchRecord stored = MatchColumns(matches).read(matches);
    MatchCardView card;
    card.showCard(stored);
    for (const auto& bowler : bowlers) {
        EXPECT_EQ(FieldText(stored, bowler.field), QString::fromLatin1(bowler.typed));
        bool shown = false;
        for (auto* label : card.findChildren<QLabel*>()) {
            shown = shown
                || (label->accessibleName() == QString::fromLatin1(bowler.name)
                    && label->text() == QString::fromLatin1(bowler.typed));
        }
        EXPECT_TRUE(shown) << bowler.name;
    }
}

} // namespace

#include "matches/windows/MatchEntryWindow.h"

#include "TestApp.h"
#include "matches/windows/MatchWindows.h"
#include "shell/MainWindow.h"
#include "shell/WindowCommands.h"
#include "store/TextConversions.h"
#include "ui/SimpleCombo.h"
#include "ui/TipWindow.h"
#include "ui/WindowRegistry.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

class MatchEntryWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder.createDatabase();
        app.context.openDataBase();
        AppendMatch(app.context.session().matches(),
            SampleMatch(
                QStringLiteral("AUSTRALIA"), QStringLiteral("ENGLAND"), QStringLiteral("ASHES")));
        RegisterMatchWindows(app.context);
        commands = std::make_unique<WindowCommands>(app.context);
        main = std::make_unique<MainWindow>(app.context, *commands);
        main->show();
        QApplication::setActiveWindow(main.get());
        app.modal.onShow = [this](QDialog& dialog) {
            if (auto* tip = qobject_cast<TipWindow*>(&dialog)) {
                tips.append(tip->tipText());
            }
        };
    }

    MatchEntryWindow* open()
    {
        main->action(QStringLiteral("AMD"))->trigger();
        return qobject_cast<MatchEntryWindow*>(app.context.windows().window(WindowId::MatchEntry));
    }

    QWidget* focusBox(MatchEntryWindow* window, const QString& name)
    {
        QWidget* box = window->box(name);
        if (auto* combo = qobject_cast<SimpleCombo*>(box)) {
            box = combo->lineEdit();
        }
        box->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        return box;
    }

    void type(MatchEntryWindow* window, const QString& name, const QString& text)
    {
        QWidget* box = focusBox(window, name);
        if (auto* line = qobject_cast<QLineEdit*>(box)) {
            line->selectAll();
        }
        QTest::keyClicks(box, text);
    }

    QComboBox* dropDown(MatchEntryWindow* window, const char* name)
    {
        return qobject_cast<QComboBox*>(window->box(QString::fromLatin1(name)));
    }

    void fillCard(MatchEntryWindow* window)
    {
        type(window, QStringLiteral("Text1"), QStringLiteral("India"));
        type(window, QStringLiteral("Text2"), QStringLiteral("Sri Lanka"));
        type(window, QStringLiteral("Text3"), QStringLiteral("Wankhede Stadium, Mumbai"));
        type(window, QStringLiteral("Series"), QStringLiteral("ICC Cricket World Cup 2011"));
        focusBox(window, QStringLiteral("Combo3"));
        dropDown(window, "Combo3")->setCurrentIndex(2); // Sri Lanka won the toss
        focusBox(window, QStringLiteral("Combo2"));
        dropDown(window, "Combo2")->setCurrentIndex(1); // and batted first
        const std::pair<const char*, const char*> boxes[] = { { "Text4", "274" }, { "Text17", "6" },
            { "Text5", "Mahela Jayawardene" }, { "Text6", "103" }, { "Text7", "Kumar Sangakkara" },
            { "Text8", "48" }, { "Text18", "277" }, { "Text19", "4" },
            { "Text11", "Gautam Gambhir" }, { "Text12", "97" }, { "Text13", "MS Dhoni" },
            { "Text14", "91" }, { "Text24", "Lasith Malinga" }, { "Text25", "42" },
            { "Text26", "2" }, { "Text27", "Suraj Randiv" }, { "Text28", "43" }, { "Text29", "1" },
            { "Text30", "Zaheer Khan" }, { "Text31", "60" }, { "Text32", "2" },
            { "Text33", "Yuvraj Singh" }, { "Text34", "49" }, { "Text35", "2" },
            { "Text36", "India won by 6 wickets" }, { "Text37", "MS Dhoni" } };
        for (const auto& [name, text] : boxes) {
            type(window, QString::fromLatin1(name), QString::fromUtf8(text));
        }
        focusBox(window, QStringLiteral("Text38")); // becomes "50"
        type(window, QStringLiteral("Text39"), QStringLiteral("48.2"));
    }

    TestFolder folder;
    TestApp app { folder };
    std::unique_ptr<WindowCommands> commands;
    std::unique_ptr<MainWindow> main;
    QStringList tips;
};

TEST_F(MatchEntryWindowTest, LoadsEmptyAndShowsItsTipOncePerRun)
{
    MatchEntryWindow* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(
        window->windowTitle(), QStringLiteral("Add [One Day International] Match Details....."));
    EXPECT_EQ(window->boxText(QStringLiteral("DTPicker1")), text::DateText(QDate::currentDate()));
    EXPECT_FALSE(window->box(QStringLiteral("Command1"))->isEnabled());
    EXPECT_EQ(window->boxText(QStringLiteral("Combo2")), QStringLiteral("Select a Decision"));
    EXPECT_EQ(dropDown(window, "Combo2")->count(), 3);
    // 9540 twips, or taller where an open name box needs its own room.
    EXPECT_GE(window->parentWidget()->height(), 636);
    EXPECT_EQ(window->parentWidget()->width(), main->width() - 21)
        << "315 twips less than the main window";

    focusBox(window, QStringLiteral("DTPicker1"));
    ASSERT_EQ(tips.size(), 1);
    EXPECT_TRUE(tips[0].startsWith(
        QStringLiteral("This window is used to ADD ODI Match Details:The Spelling")));
    EXPECT_EQ(qobject_cast<QLineEdit*>(window->box(QStringLiteral("DTPicker1")))->selectedText(),
        window->boxText(QStringLiteral("DTPicker1")));
    focusBox(window, QStringLiteral("Text3"));
    focusBox(window, QStringLiteral("DTPicker1"));
    EXPECT_EQ(tips.size(), 1);

    app.context.windows().unload(WindowId::MatchEntry);
    window = open();
    focusBox(window, QStringLiteral("DTPicker1"));
    EXPECT_EQ(tips.size(), 1) << "reopening the window shows no tip again";
}

TEST_F(MatchEntryWindowTest, AWholeMatchTypedAndSubmittedLandsInTheFile)
{
    MatchEntryWindow* window = open();
    focusBox(window, QStringLiteral("Text1"));
    EXPECT_EQ(qobject_cast<SimpleCombo*>(window->box(QStringLiteral("Text1")))->count(), 2);
    fillCard(window);
    EXPECT_TRUE(app.messages.shown.empty()) << app.messages.texts().join(u'|').toStdString();
    EXPECT_EQ(
        window->label(QStringLiteral("Label8"))->text(), QStringLiteral("Top Scorers:Sri Lanka"));
    EXPECT_EQ(window->label(QStringLiteral("Label22"))->text(), QStringLiteral("Total Runs:India"));
    EXPECT_EQ(window->boxText(QStringLiteral("Text38")), QStringLiteral("50"));
    ASSERT_TRUE(window->box(QStringLiteral("Command1"))->isEnabled());

    qobject_cast<QPushButton*>(window->box(QStringLiteral("Command1")))->click();
    EXPECT_TRUE(app.messages.shown.empty()) << app.messages.texts().join(u'|').toStdString();
    OpenTable& matches = app.context.session().matches();
    ASSERT_EQ(matches.recordCount(), 2);

    // The window is reset for the next match.
    EXPECT_EQ(window->boxText(QStringLiteral("Text1")), QString());
    EXPECT_EQ(window->boxText(QStringLiteral("Text37")), QString());
    EXPECT_FALSE(window->box(QStringLiteral("Command1"))->isEnabled());
    EXPECT_TRUE(qobject_cast<QLineEdit*>(window->box(QStringLiteral("DTPicker1")))->hasFocus());
    EXPECT_TRUE(UniqueEntries(window->teamList()).contains(QStringLiteral("SRI LANKA")));

    // The row reads back from the file.
    app.context.closeDataBase();
    app.context.openDataBase();
    EXPECT_EQ(app.context.session().matches().recordCount(), 2);
    app.context.session().matches().moveLast();
    OpenTable& stored = app.context.session().matches();
    EXPECT_EQ(stored.text(u"Team1"), QStringLiteral("SRI LANKA"));
    EXPECT_EQ(stored.text(u"Team2"), QStringLiteral("INDIA"));
    EXPECT_EQ(stored.text(u"Toss"), QStringLiteral("Sri Lanka"));
    EXPECT_EQ(stored.text(u"Decision"), QStringLiteral("Elected to Bat first"));
    EXPECT_EQ(stored.text(u"AP1"), QStringLiteral("MAHELA JAYAWARDENE"));
    EXPECT_EQ(stored.text(u"AP3"), QStringLiteral("NIL"));
    EXPECT_EQ(stored.text(u"BPR4"), QStringLiteral("Nil"));
    EXPECT_EQ(stored.text(u"Ovr1"), QStringLiteral("50"));
    EXPECT_EQ(stored.text(u"Ovr2"), QStringLiteral("48.2"));
    EXPECT_EQ(stored.text(u"MAN"), QStringLiteral("MS DHONI"));
    EXPECT_EQ(stored.text(u"Series"), QStringLiteral("ICC CRICKET WORLD CUP 2011"));
    EXPECT_EQ(stored.text(u"Venue"), QStringLiteral("Wankhede Stadium, Mumbai"));
}

TEST_F(MatchEntryWindowTest, ASecondMatchNeedsItsOwnDecision)
{
    MatchEntryWindow* window = open();
    fillCard(window);
    qobject_cast<QPushButton*>(window->box(QStringLiteral("Command1")))->click();
    ASSERT_EQ(app.context.session().matches().recordCount(), 2);

    // Fill everything again but leave the decision box as it stands.
    type(window, QStringLiteral("Text1"), QStringLiteral("India"));
    type(window, QStringLiteral("Text2"), QStringLiteral("Sri Lanka"));
    type(window, QStringLiteral("Series"), QStringLiteral("X"));
    const std::pair<const char*, const char*> boxes[]
        = { { "Text4", "1" }, { "Text17", "1" }, { "Text5", "A" }, { "Text6", "1" },
              { "Text7", "B" }, { "Text8", "1" }, { "Text18", "1" }, { "Text19", "1" },
              { "Text11", "C" }, { "Text12", "1" }, { "Text13", "D" }, { "Text14", "1" },
              { "Text24", "E" }, { "Text25", "1" }, { "Text26", "1" }, { "Text27", "F" },
              { "Text28", "1" }, { "Text29", "1" }, { "Text30", "G" }, { "Text31", "1" },
              { "Text32", "1" }, { "Text33", "H" }, { "Text34", "1" }, { "Text35", "1" },
              { "Text36", "R" }, { "Text37", "M" }, { "Text38", "1" }, { "Text39", "1" } };
    for (const auto& [name, text] : boxes) {
        QWidget* box = window->box(QString::fromLatin1(name));
        if (auto* line = qobject_cast<QLineEdit*>(box)) {
            line->setText(QString::fromLatin1(text));
        } else {
            qobject_cast<SimpleCombo*>(box)->setText(QString::fromLatin1(text));
        }
    }
    // The toss list still holds the two teams of the last match.
    dropDown(window, "Combo3")->setEditText(QStringLiteral("India"));
    app.messages.shown.clear();
    qobject_cast<QPushButton*>(window->box(QStringLiteral("Command1")))->click();
    ASSERT_EQ(app.messages.shown.size(), 1U);
    // The reset left no decision in effect, and the box says so: the decision
    // is asked for, where it is typed.
    EXPECT_EQ(window->boxText(QStringLiteral("Combo2")), QStringLiteral("Select a Decision"));
    EXPECT_EQ(app.messages.shown[0].text, QStringLiteral("Invalid Decision."));
    EXPECT_EQ(app.context.session().matches().recordCount(), 2);
}

TEST_F(MatchEntryWindowTest, ATooLongNameGivesTheMessageAndNoRow)
{
    MatchEntryWindow* window = open();
    fillCard(window);
    qobject_cast<SimpleCombo*>(window->box(QStringLiteral("Text5")))->setText(QString(300, u'x'));
    qobject_cast<QPushButton*>(window->box(QStringLiteral("Command1")))->click();
    ASSERT_EQ(app.messages.shown.size(), 1U);
    EXPECT_EQ(app.messages.shown[0].text, QStringLiteral("Your one of the data is too long."));
    EXPECT_EQ(app.context.session().matches().recordCount(), 1);
    EXPECT_EQ(window->boxText(QStringLiteral("Text5")), QString(300, u'X'))
        << "the boxes keep the upper-cased names";
    EXPECT_EQ(window->boxText(QStringLiteral("Text9")), QStringLiteral("NIL"))
        << "filled, then upper-cased";
}

TEST_F(MatchEntryWindowTest, BoxChecksAsTheFocusMoves)
{
    MatchEntryWindow* window = open();
    focusBox(window, QStringLiteral("Combo3"));
    ASSERT_EQ(app.messages.shown.size(), 1U);
    EXPECT_EQ(app.messages.shown[0].text, QStringLiteral("Empty Series Box"));
    EXPECT_TRUE(
        qobject_cast<SimpleCombo*>(window->box(QStringLiteral("Series")))->lineEdit()->hasFocus());

    focusBox(window, QStringLiteral("Text2"));
    EXPECT_EQ(app.messages.shown.back().text, QStringLiteral("Empty Team1 Box"));
    EXPECT_TRUE(
        qobject_cast<SimpleCombo*>(window->box(QStringLiteral("Text1")))->lineEdit()->hasFocus());

    focusBox(window, QStringLiteral("Text4"));
    EXPECT_EQ(app.messages.shown.back().text, QStringLiteral("Invalid Decision."));
    EXPECT_TRUE(window->box(QStringLiteral("Combo2"))->hasFocus());

    // An empty overs box offers 50; typed overs stay. Name boxes open while they
    // have the focus, far enough to show five names.
    auto* overs = qobject_cast<QLineEdit*>(window->box(QStringLiteral("Text39")));
    focusBox(window, QStringLiteral("Text39"));
    EXPECT_EQ(overs->text(), QStringLiteral("50"));
    EXPECT_EQ(overs->selectedText(), QStringLiteral("50"));
    focusBox(window, QStringLiteral("Text38"));
    overs->setText(QStringLiteral("48.2"));
    focusBox(window, QStringLiteral("Text39"));
    EXPECT_EQ(overs->text(), QStringLiteral("48.2"));
    EXPECT_EQ(overs->selectedText(), QStringLiteral("48.2"));
    auto* name = qobject_cast<SimpleCombo*>(window->box(QStringLiteral("Text24")));
    EXPECT_EQ(name->height(), 25);
    focusBox(window, QStringLiteral("Text24"));
    EXPECT_GT(name->count(), 0);
    EXPECT_GE(name->height(), name->heightShowing(5));
    EXPECT_GE(name->listView()->height(), 5 * name->listView()->sizeHintForRow(0));
    focusBox(window, QStringLiteral("Text25"));
    EXPECT_EQ(name->height(), 25);
}

TEST_F(MatchEntryWindowTest, DateArrowsMoveOneDayFurtherEachPress)
{
    MatchEntryWindow* window = open();
    QWidget* date = focusBox(window, QStringLiteral("DTPicker1"));
    const QDate today = QDate::currentDate();
    QTest::keyClick(date, Qt::Key_Up);
    EXPECT_EQ(window->boxText(QStringLiteral("DTPicker1")), text::DateText(today.addDays(-1)));
    QTest::keyClick(date, Qt::Key_Up);
    EXPECT_EQ(window->boxText(QStringLiteral("DTPicker1")), text::DateText(today.addDays(-2)));
    QTest::keyClick(date, Qt::Key_Down);
    QTest::keyClick(date, Qt::Key_Down);
    QTest::keyClick(date, Qt::Key_Down);
    EXPECT_EQ(window->boxText(QStringLiteral("DTPicker1")), text::DateText(today.addDays(1)));
    // Typing resets the offset: the next press starts from today again.
    QTest::keyClicks(date, QStringLiteral("1"));
    QTest::keyClick(date, Qt::Key_Up);
    EXPECT_EQ(window->boxText(QStringLiteral("DTPicker1")), text::DateText(today.addDays(-1)));
}

} // namespace

// Correcting a stored card through the match entry, and Edit > Undo taking back
// a deletion, as the operator drives them by keys and mouse.
#include "DesktopFixture.h"
#include "PersonDriver.h"
#include "matches/windows/MatchDeletionWindow.h"
#include "matches/windows/MatchEntryWindow.h"
#include "queries/windows/TeamSearchWindow.h"
#include "shell/MainWindow.h"
#include "store/MatchColumns.h"
#include "store/Session.h"
#include "store/Sqlite.h"
#include "ui/MessageService.h"

#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QStringListModel>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

using namespace zorek;
using namespace zorek::testing;

namespace {

class MatchCorrectionWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        desktop.start();
        OpenTable& matches = desktop.app.context.session().matches();
        MatchRecord first
            = SampleMatch(QStringLiteral("INDIA"), QStringLiteral("KENYA"), QStringLiteral("CUP"));
        // The series' facts are kept in its first match.
        first.manOfSeries = QStringLiteral("SR TENDULKAR");
        first.winner = QStringLiteral("INDIA");
        AppendMatch(matches, first);
        AppendMatch(matches,
            SampleMatch(QStringLiteral("KENYA"), QStringLiteral("INDIA"), QStringLiteral("CUP")));
        matches.moveFirst();
        firstId = matches.currentId();
    }

    // The first match's values as the file holds them now (the session stays
    // open: its undo steps are of this run).
    std::optional<std::map<QString, QString>> storedFirst()
    {
        sql::Statement row(desktop.app.context.session().connection(),
            "SELECT TRuns1, Player, Win FROM ODI WHERE id = ?");
        row.bindInt(1, firstId);
        if (!row.step()) {
            return std::nullopt;
        }
        return std::map<QString, QString> { { QStringLiteral("TRuns1"), row.columnQString(0) },
            { QStringLiteral("Player"), row.columnQString(1) },
            { QStringLiteral("Win"), row.columnQString(2) } };
    }

    QString lastMessage() const
    {
        return desktop.app.messages.shown.empty() ? QString()
                                                  : desktop.app.messages.shown.back().text;
    }

    MatchEntryWindow* entryWindow()
    {
        return qobject_cast<MatchEntryWindow*>(desktop.window(WindowId::MatchEntry));
    }

    // Opens the deletion window and chooses the first match's line by keys.
    MatchDeletionWindow* chooseFirstMatch()
    {
        desktop.press(Qt::Key_D, Qt::ControlModifier);
        auto* window = qobject_cast<MatchDeletionWindow*>(desktop.window(WindowId::MatchDeletion));
        EXPECT_EQ(FocusedBox(), QStringLiteral("List1"));
        Press(Qt::Key_Down);
        return window;
    }

    // Alt+C, the button's access key: the button shows itself pressed and
    // clicks as it comes up again, a moment later.
    void pressCorrect()
    {
        Press(Qt::Key_C, Qt::AltModifier);
        QTest::qWait(250);
        Settle();
    }

    Desktop desktop;
    std::int64_t firstId = 0;
};

TEST_F(MatchCorrectionWindow, AWrongTotalIsPutRightInPlaceKeepingTheIdAndTheSeriesFacts)
{
    chooseFirstMatch();
    pressCorrect();
    MatchEntryWindow* entry = entryWindow();
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->correcting());
    EXPECT_TRUE(entry->windowTitle().startsWith(
        QStringLiteral("Correct the Match %1: INDIA vs KENYA").arg(firstId)));
    // Every box as stored.
    EXPECT_EQ(entry->boxText(QStringLiteral("Text1")), QStringLiteral("INDIA"));
    EXPECT_EQ(entry->boxText(QStringLiteral("Text4")), QStringLiteral("250"));
    EXPECT_EQ(entry->boxText(QStringLiteral("Combo3")), QStringLiteral("INDIA"));
    EXPECT_EQ(entry->boxText(QStringLiteral("Text37")),
        SampleMatch(QStringLiteral("INDIA"), QStringLiteral("KENYA"), QStringLiteral("CUP"))
            .manOfMatch);

    // A wrong figure first: refused with the entry's own message, the row untouched.
    ClickAtEnd(entry->box(QStringLiteral("Text4")));
    Retype(QStringLiteral("25x"));
    Click(entry->box(QStringLiteral("Command1")));
    EXPECT_NE(lastMessage(), QStringLiteral("Match Corrected."));
    EXPECT_TRUE(entry->correcting()) << "the correction goes on";

    // The total put right: Submit replaces the row in place.
    Click(entry->box(QStringLiteral("Text4")));
    Retype(QStringLiteral("265"));
    Click(entry->box(QStringLiteral("Command1")));
    EXPECT_EQ(lastMessage(), QStringLiteral("Match Corrected."));
    EXPECT_FALSE(entry->correcting());
    // A clean Add form follows, with nothing of the corrected card.
    EXPECT_TRUE(entry->windowTitle().startsWith(QStringLiteral("Add [One Day International]")));
    for (const char* name : { "Text1", "Text2", "Text4", "Combo3", "Text37" }) {
        EXPECT_EQ(entry->boxText(QString::fromLatin1(name)), QString()) << name;
    }
    const auto stored = storedFirst();
    ASSERT_TRUE(stored.has_value()) << "the same id";
    EXPECT_EQ(stored->at(QStringLiteral("TRuns1")), QStringLiteral("265"));
    EXPECT_EQ(stored->at(QStringLiteral("Player")), QStringLiteral("SR TENDULKAR"));
    EXPECT_EQ(stored->at(QStringLiteral("Win")), QStringLiteral("INDIA"));
    EXPECT_EQ(desktop.app.context.session().matches().recordCount(), 2);
}

TEST_F(MatchCorrectionWindow, ClosingTheCorrectionWithoutSubmitChangesNothing)
{
    chooseFirstMatch();
    pressCorrect();
    MatchEntryWindow* entry = entryWindow();
    ASSERT_NE(entry, nullptr);
    Click(entry->box(QStringLiteral("Text4")));
    Retype(QStringLiteral("999"));
    ClickCloseButton(entry->parentWidget());
    EXPECT_EQ(storedFirst()->at(QStringLiteral("TRuns1")), QStringLiteral("250"));
}

TEST_F(MatchCorrectionWindow, CtrlZBringsBackADeletedMatchWithItsSeriesFactsAndCtrlYDeletesItAgain)
{
    MatchDeletionWindow* deletion = chooseFirstMatch();
    Press(Qt::Key_Return);
    ASSERT_EQ(lastMessage(), QStringLiteral("Match Deleted."));
    EXPECT_EQ(deletion->matchList()->model()->rowCount(), 1);

    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(lastMessage(), QStringLiteral("Undone: the deletion of INDIA v KENYA."));
    EXPECT_EQ(deletion->matchList()->model()->rowCount(), 2) << "the list shows it again";
    const auto stored = storedFirst();
    ASSERT_TRUE(stored.has_value()) << "back under its own id";
    EXPECT_EQ(stored->at(QStringLiteral("Player")), QStringLiteral("SR TENDULKAR"));
    EXPECT_EQ(stored->at(QStringLiteral("Win")), QStringLiteral("INDIA"));
    // The facts that moved to the series' next match on the deletion went back.
    OpenTable& matches = desktop.app.context.session().matches();
    matches.moveLast();
    EXPECT_EQ(matches.field(MatchColumns(matches).manOfSeries()), std::nullopt);

    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(lastMessage(), QStringLiteral("Redone: the deletion of INDIA v KENYA."));
    EXPECT_FALSE(storedFirst().has_value());
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(lastMessage(), QStringLiteral("Nothing to redo."));
}

TEST_F(MatchCorrectionWindow, ASubmitWithNothingChangedSaysSoAndWritesNothing)
{
    chooseFirstMatch();
    pressCorrect();
    MatchEntryWindow* entry = entryWindow();
    ASSERT_NE(entry, nullptr);
    const auto before = storedFirst();
    sql::Statement lines(
        desktop.app.context.session().connection(), "SELECT count(*) FROM History");
    ASSERT_TRUE(lines.step());
    const std::int64_t written = lines.columnInt(0);
    Click(entry->box(QStringLiteral("Command1")));
    EXPECT_EQ(lastMessage(), QStringLiteral("Nothing was changed: the card is as it was stored."));
    EXPECT_EQ(storedFirst(), before);
    sql::Statement again(
        desktop.app.context.session().connection(), "SELECT count(*) FROM History");
    ASSERT_TRUE(again.step());
    EXPECT_EQ(again.columnInt(0), written);
}

// The team search that started a correction shows the card as corrected, not
// as it was when the correction began.
TEST_F(MatchCorrectionWindow, TheTeamSearchShowsTheCardAsCorrected)
{
    desktop.press(Qt::Key_S, Qt::ControlModifier);
    Type(QStringLiteral("kenya"));
    Press(Qt::Key_Return);
    auto* search = qobject_cast<TeamSearchWindow*>(desktop.window(WindowId::TeamSearch));
    ASSERT_NE(search, nullptr);
    QListView* list = search->resultList();
    ASSERT_GE(list->model()->rowCount(), 1);
    Click(list->viewport(), list->visualRect(list->model()->index(0, 0)).center());
    Click(search->showButton());
    const QString before = search->cardLabel(QStringLiteral("Aruns1"))->text();
    Click(search->correctButton());
    MatchEntryWindow* entry = entryWindow();
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->correcting());
    Click(entry->box(QStringLiteral("Text4")));
    Retype(QString::number(before.toInt() + 1));
    Click(entry->box(QStringLiteral("Command1")));
    ASSERT_EQ(lastMessage(), QStringLiteral("Match Corrected."));
    EXPECT_EQ(
        search->cardLabel(QStringLiteral("Aruns1"))->text(), QString::number(before.toInt() + 1));
}

// Closing the match entry, or the program, with a half-typed card asks first: No
// keeps the window and what was typed, Yes lets it go.
TEST_F(MatchCorrectionWindow, AHalfTypedCardIsNeverLostWithoutAsking)
{
    desktop.press(Qt::Key_A, Qt::ControlModifier);
    MatchEntryWindow* entry = entryWindow();
    ASSERT_NE(entry, nullptr);
    // The date as it stands, then a team typed.
    Press(Qt::Key_Tab);
    Type(QStringLiteral("INDIA"));
    ASSERT_TRUE(entry->holdsTyping()) << FocusedBox().toStdString();

    const std::size_t told = desktop.app.messages.shown.size();
    desktop.app.messages.queueAnswer(MessageAnswer::No);
    ClickCloseButton(entry->parentWidget());
    ASSERT_EQ(desktop.app.messages.shown.size(), told + 1);
    EXPECT_TRUE(desktop.app.messages.shown.back().text.startsWith(
        QStringLiteral("The card typed here is not stored.")));
    EXPECT_TRUE(entry->isVisible()) << "No keeps the window";
    EXPECT_EQ(entry->boxText(QStringLiteral("Text1")), QStringLiteral("INDIA"));

    // The program's close asks too, and No keeps it open.
    desktop.app.messages.queueAnswer(MessageAnswer::No);
    EXPECT_FALSE(desktop.main->close());
    EXPECT_TRUE(entry->isVisible());

    // Yes lets the card go, asked once; the window goes with it.
    const std::size_t asked = desktop.app.messages.shown.size();
    const QPointer<MatchEntryWindow> closing = entry;
    ClickCloseButton(entry->parentWidget());
    EXPECT_EQ(desktop.app.messages.shown.size(), asked + 1);
    EXPECT_TRUE(closing.isNull() || !closing->isVisible());
}

} // namespace

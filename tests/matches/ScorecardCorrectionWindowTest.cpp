// Correcting an imported match's scorecard as the operator drives it: chosen in
// the deletion list by mouse, Correct… by its access key, a figure typed into
// its cell, a wrong extra refused naming its box, the player of the match picked
// from the list, Submit, and Edit > Undo giving it all back.
#include "matches/windows/ScorecardCorrectionWindow.h"

#include "DesktopFixture.h"
#include "PersonDriver.h"
#include "cricsheet/CricsheetImport.h"
#include "matches/windows/MatchDeletionWindow.h"
#include "shell/MainWindow.h"
#include "store/MatchColumns.h"
#include "store/Session.h"
#include "store/Sqlite.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

class ScorecardCorrectionWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        desktop.start();
        Session& session = desktop.app.context.session();
        ASSERT_GT(ImportCricsheet(session, { QStringLiteral(ZOREK_CRICSHEET_DIR) }).stored, 5);
        sql::Statement match(session.connection(),
            "SELECT min(c.Odi) FROM CricsheetMatches c JOIN ODI o ON o.id = c.Odi"
            " WHERE o.TRuns1 <> '' AND o.TRuns2 <> ''");
        ASSERT_TRUE(match.step());
        odi = match.columnInt(0);
        card = storedCard();
        session.matches().moveFirst();
    }

    MatchRecord storedCard()
    {
        OpenTable& matches = desktop.app.context.session().matches();
        EXPECT_TRUE(matches.goToId(odi));
        MatchRecord record = MatchColumns(matches).read(matches);
        matches.moveFirst();
        return record;
    }

    int storedRuns(const QString& name)
    {
        sql::Statement runs(desktop.app.context.session().connection(),
            "SELECT b.Runs FROM Batting b JOIN People p ON p.Person = b.Person"
            " WHERE b.Odi = ?1 AND b.Innings = 1 AND p.Name = ?2");
        runs.bindInt(1, odi);
        runs.bindText(2, name);
        return runs.step() ? static_cast<int>(runs.columnInt(0)) : -1;
    }

    QString lastMessage() const
    {
        return desktop.app.messages.shown.empty() ? QString()
                                                  : desktop.app.messages.shown.back().text;
    }

    // Ctrl+D, the match's line clicked, Alt+C: the scorecard's window in front.
    ScorecardCorrectionWindow* openCorrection()
    {
        desktop.press(Qt::Key_D, Qt::ControlModifier);
        auto* deletion
            = qobject_cast<MatchDeletionWindow*>(desktop.window(WindowId::MatchDeletion));
        EXPECT_NE(deletion, nullptr);
        QListView* list = deletion->matchList();
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex line = list->model()->index(row, 0);
            const QString text = line.data().toString();
            if (text.contains(card.first.team) && text.contains(card.second.team)
                && text.contains(card.date)) {
                list->scrollTo(line);
                Click(list->viewport(), list->visualRect(line).center());
                break;
            }
        }
        Press(Qt::Key_C, Qt::AltModifier);
        QTest::qWait(250);
        Settle();
        return qobject_cast<ScorecardCorrectionWindow*>(QApplication::activeWindow());
    }

    // Clicks a cell of the table and types into it, ending with Return.
    static void typeInCell(QTableWidget* table, int row, int column, const QString& text)
    {
        const QModelIndex cell = table->model()->index(row, column);
        table->scrollTo(cell);
        Click(table->viewport(), table->visualRect(cell).center());
        Type(text);
        Press(Qt::Key_Return);
        Settle();
    }

    static int rowNamed(QTableWidget* table, const QString& name)
    {
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 0)->text() == name) {
                return row;
            }
        }
        return -1;
    }

    Desktop desktop;
    std::int64_t odi = 0;
    MatchRecord card;
};

TEST_F(ScorecardCorrectionWindowTest, ARunTypedIntoTheScorecardReachesTheCardAndIsUndone)
{
    QPointer<ScorecardCorrectionWindow> window = openCorrection();
    ASSERT_NE(window, nullptr) << "the scorecard's correction in front";
    EXPECT_EQ(window->match(), odi);
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Correct the Scorecard")));
    const QString scorer = card.first.scorers[0].name;
    const int runs = card.first.scorers[0].runs.toInt();
    QTableWidget* batters = window->batters(1);
    const int row = rowNamed(batters, scorer);
    ASSERT_GE(row, 0) << scorer.toStdString();
    EXPECT_EQ(batters->item(row, 1)->text(), QString::number(runs));

    // The run typed over his figure: the total shown moves with it.
    typeInCell(batters, row, 1, QString::number(runs + 1));
    EXPECT_EQ(batters->item(row, 1)->text(), QString::number(runs + 1));
    EXPECT_TRUE(window->total(1)->text().startsWith(
        QStringLiteral("Total: %1/%2").arg(card.first.runs.toInt() + 1).arg(card.first.wickets)))
        << window->total(1)->text().toStdString();

    // A wrong extra: refused naming its box, which has the keyboard; nothing stored.
    QLineEdit* byes = window->extra(1, 0);
    const QString byesWere = byes->text();
    ClickAtEnd(byes);
    Retype(QStringLiteral("x"));
    Click(window->submitButton());
    Settle();
    EXPECT_EQ(lastMessage(), QStringLiteral("Invalid Byes.\rByes of the extras, innings 1"));
    EXPECT_EQ(Focused(), byes);
    EXPECT_EQ(storedRuns(scorer), runs);
    Retype(byesWere);

    // The player of the match picked from the list by mouse.
    QComboBox* award = window->award();
    const int other = award->currentIndex() == 0 ? 1 : 0;
    const QString otherName = award->itemText(other);
    Click(award);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QAbstractItemView* list = award->view();
    ASSERT_TRUE(list->isVisible());
    Click(list->viewport(), list->visualRect(list->model()->index(other, 0)).center());
    Settle();
    EXPECT_EQ(award->currentText(), otherName);

    Click(window->submitButton());
    Settle();
    EXPECT_EQ(lastMessage(), QStringLiteral("Match Corrected."));
    EXPECT_TRUE(window == nullptr || !window->isVisible()) << "the window goes after Submit";
    EXPECT_EQ(storedRuns(scorer), runs + 1);
    MatchRecord corrected = storedCard();
    EXPECT_EQ(corrected.first.scorers[0].runs.toInt(), runs + 1);
    EXPECT_EQ(corrected.first.runs.toInt(), card.first.runs.toInt() + 1);
    EXPECT_EQ(corrected.manOfMatch, otherName);
    EXPECT_EQ(corrected.toss, card.toss);

    // Edit > Undo: the scorecard and the card as they were.
    QApplication::setActiveWindow(desktop.main.get());
    desktop.press(Qt::Key_Z, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(storedRuns(scorer), runs);
    EXPECT_TRUE(storedCard() == card);
}

// Submit with nothing changed says so, writes nothing and leaves the window open;
// Escape closes it.
TEST_F(ScorecardCorrectionWindowTest, NothingChangedIsSaidAndEscapeCloses)
{
    QPointer<ScorecardCorrectionWindow> window = openCorrection();
    ASSERT_NE(window, nullptr);
    Click(window->submitButton());
    Settle();
    EXPECT_EQ(
        lastMessage(), QStringLiteral("Nothing was changed: the scorecard is as it was stored."));
    EXPECT_TRUE(storedCard() == card);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    Press(Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(window == nullptr || !window->isVisible());
}

} // namespace

// The series details window driven with the keyboard and the mouse; the facts
// read back from the file.
#include "DesktopFixture.h"
#include "PersonDriver.h"
#include "matches/SeriesDetails.h"
#include "matches/windows/SeriesDetailsWindow.h"
#include "store/Session.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <array>

using namespace zorek;
using namespace zorek::testing;

namespace {

class SeriesDetailsKeyboard : public ::testing::Test
{
protected:
    void SetUp() override { desktop.start(); }

    // The matches, as team, team and series; then the window opened with Ctrl+E.
    SeriesDetailsWindow* open(std::initializer_list<std::array<const char*, 3>> matches)
    {
        for (const auto& [team1, team2, series] : matches) {
            AppendMatch(desktop.app.context.session().matches(),
                SampleMatch(QString::fromLatin1(team1), QString::fromLatin1(team2),
                    QString::fromLatin1(series)));
        }
        desktop.press(Qt::Key_E, Qt::ControlModifier);
        return qobject_cast<SeriesDetailsWindow*>(desktop.window(WindowId::SeriesDetails));
    }

    Desktop desktop;
};

TEST_F(SeriesDetailsKeyboard, AClickIntoTheManOfTheSeriesAndATypedWinnerStoreWhatWasTyped)
{
    SeriesDetailsWindow* window
        = open({ { "INDIA", "PAKISTAN", "ASIA CUP" }, { "SRI LANKA", "INDIA", "ASIA CUP" } });
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(FocusedBox(), QStringLiteral("Combo1"));
    EXPECT_EQ(window->seriesBox()->currentText(), QStringLiteral("ASIA CUP"));
    EXPECT_EQ(desktop.tips.size(), 1);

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
    EXPECT_EQ(desktop.app.messages.texts().value(0),
        QStringLiteral("Man of The Series\randWinner\rUpdated."));

    OpenTable& stored = desktop.reopen().matches();
    stored.moveFirst();
    EXPECT_EQ(stored.text(u"Player"), QStringLiteral("KOHLI"));
    EXPECT_EQ(stored.text(u"Win"), QStringLiteral("INDIA"));
    stored.moveLast();
    EXPECT_EQ(stored.text(u"Final"), QStringLiteral("TRUE"));
}

TEST_F(SeriesDetailsKeyboard, ComingBackToTheSeriesBoxKeepsTheSeriesChosen)
{
    SeriesDetailsWindow* window = open({ { "INDIA", "PAKISTAN", "ASIA CUP" },
        { "KENYA", "CANADA", "TRI SERIES" }, { "KENYA", "INDIA", "TRI SERIES" } });
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(FocusedBox(), QStringLiteral("Combo1"));
    Press(Qt::Key_Down);
    ASSERT_EQ(window->seriesBox()->currentText(), QStringLiteral("TRI SERIES"));
    Tab();
    Type(QStringLiteral("Steve Tikolo"));
    BackTab(); // a look back at the series
    EXPECT_EQ(window->seriesBox()->currentText(), QStringLiteral("TRI SERIES"));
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

    OpenTable& stored = desktop.reopen().matches();
    stored.moveFirst();
    EXPECT_EQ(stored.text(u"Player"), QString()) << "another series' row is untouched";
    stored.moveNext();
    EXPECT_EQ(stored.text(u"Player"), QStringLiteral("STEVE TIKOLO"));
    EXPECT_EQ(stored.text(u"Win"), QStringLiteral("KENYA"));
}

// A series chosen shows what is already recorded for it, so the operator sees
// and corrects it instead of typing it again; another series shows its own.
TEST_F(SeriesDetailsKeyboard, ASeriesChosenShowsItsStoredFacts)
{
    OpenTable& matches = desktop.app.context.session().matches();
    for (const auto& [team1, team2, series] : { std::array { "INDIA", "PAKISTAN", "ASIA CUP" },
             std::array { "KENYA", "CANADA", "TRI SERIES" },
             std::array { "KENYA", "INDIA", "TRI SERIES" } }) {
        AppendMatch(matches,
            SampleMatch(QString::fromLatin1(team1), QString::fromLatin1(team2),
                QString::fromLatin1(series)));
    }
    SeriesDetailsEntry facts;
    facts.series = QStringLiteral("TRI SERIES");
    facts.manOfSeries = QStringLiteral("S TIKOLO");
    facts.winner = QStringLiteral("KENYA");
    facts.winnerEntries = { QStringLiteral("KENYA") };
    matches.moveFirst();
    matches.moveNext();
    facts.finalId = matches.currentId(); // the first TRI SERIES match
    ASSERT_EQ(SaveSeriesDetails(matches, facts), std::nullopt);

    desktop.press(Qt::Key_E, Qt::ControlModifier);
    auto* window = qobject_cast<SeriesDetailsWindow*>(desktop.window(WindowId::SeriesDetails));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(FocusedBox(), QStringLiteral("Combo1"));
    Retype(QStringLiteral("TRI SERIES"));
    Tab();
    ASSERT_EQ(FocusedBox(), QStringLiteral("Text1"));
    EXPECT_EQ(window->manOfSeriesBox()->text(), QStringLiteral("S TIKOLO"));
    EXPECT_EQ(window->winnerBox()->currentText(), QStringLiteral("KENYA"));
    ASSERT_EQ(window->finalList()->count(), 2) << "the final list is filled already";
    EXPECT_EQ(window->finalList()->currentRow(), 0) << "the final chosen before";
    Tab(2);
    ASSERT_EQ(FocusedBox(), QStringLiteral("List3"));
    EXPECT_EQ(window->finalList()->currentRow(), 0);

    // Back to the series box for the other series: its own facts, none.
    Click(window->seriesBox()->lineEdit());
    Retype(QStringLiteral("ASIA CUP"));
    Tab();
    EXPECT_EQ(window->manOfSeriesBox()->text().trimmed(), QString());
    EXPECT_EQ(window->winnerBox()->currentText().trimmed(), QString());
    EXPECT_EQ(window->finalList()->count(), 1);
}

} // namespace

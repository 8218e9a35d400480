#include "matches/EntryLists.h"

#include "MatchTableTest.h"
#include "matches/EntryBoxChecks.h"
#include "matches/TossHeadings.h"
#include "store/SortedList.h"

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

using EntryListsTest = MatchTableTest;

TEST_F(EntryListsTest, EmptyTableGivesEmptyLists)
{
    SortedList series, teams, players;
    EXPECT_TRUE(EntrySeriesNames(session->matches(), series).isEmpty());
    FillEntryTeamNames(session->matches(), teams);
    FillEntryPlayerNames(session->matches(), players);
    EXPECT_EQ(teams.count(), 0);
    EXPECT_EQ(players.count(), 0);
}

TEST_F(EntryListsTest, EachNameIsOfferedOnceAndNilNever)
{
    add(QStringLiteral("INDIA"), QStringLiteral("PAKISTAN"), QStringLiteral("A"),
        { { QStringLiteral("MAN"), QStringLiteral("SACHIN") },
            { QStringLiteral("AP1"), QStringLiteral("SACHIN") } });
    add(QStringLiteral("INDIA"), QStringLiteral("PAKISTAN"), QStringLiteral("A"),
        { { QStringLiteral("BP2"), QStringLiteral("SACHIN") },
            { QStringLiteral("Player"), QStringLiteral("SACHIN") } });
    add(QStringLiteral("PAKISTAN"), QStringLiteral("INDIA"), QStringLiteral("B"));
    add(QStringLiteral("AUSTRALIA"), QStringLiteral("INDIA"), QStringLiteral("A"));
    add(QStringLiteral("AUSTRALIA"), QStringLiteral("INDIA"), QStringLiteral("A"),
        { { QStringLiteral("AP4"), QString() } });

    SortedList series;
    EXPECT_EQ(EntrySeriesNames(session->matches(), series),
        (QStringList { QStringLiteral("A"), QStringLiteral("B") }));
    EXPECT_EQ(series.entries(),
        (QStringList { QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("B") }));

    SortedList teams;
    FillEntryTeamNames(session->matches(), teams);
    // team1: INDIA, PAKISTAN, AUSTRALIA; team2: PAKISTAN, INDIA (runs collapse).
    EXPECT_EQ(teams.entries(),
        (QStringList { QStringLiteral("AUSTRALIA"), QStringLiteral("INDIA"),
            QStringLiteral("INDIA"), QStringLiteral("PAKISTAN"), QStringLiteral("PAKISTAN") }));
    EXPECT_EQ(UniqueEntries(teams),
        (QStringList {
            QStringLiteral("AUSTRALIA"), QStringLiteral("INDIA"), QStringLiteral("PAKISTAN") }));
    EXPECT_EQ(session->matches().position(), 0);

    SortedList players;
    FillEntryPlayerNames(session->matches(), players);
    const QStringList offered = UniqueEntries(players);
    EXPECT_EQ(offered.count(QStringLiteral("SACHIN")), 1);
    EXPECT_FALSE(offered.contains(QStringLiteral("NIL")));
    EXPECT_TRUE(offered.contains(QStringLiteral("BATTER A1")));
    EXPECT_TRUE(
        std::is_sorted(offered.begin(), offered.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        }));
}

TEST(TossHeadings, NameTheBlocksAfterTheSideThatBattedFirst)
{
    QString winner;
    QString loser = QStringLiteral("stale");
    TossOutcome outcome = ApplyTossDecision(QStringLiteral("India"), QStringLiteral("India"),
        QStringLiteral("Pakistan"), QStringLiteral("Elected to Bowl first"), winner, loser);
    EXPECT_EQ(winner, QStringLiteral("India"));
    EXPECT_EQ(loser, QStringLiteral("Pakistan"));
    ASSERT_TRUE(outcome.headings);
    EXPECT_EQ(*outcome.headings,
        (SideHeadings { QStringLiteral("Top Scorers:Pakistan"), QStringLiteral("Top Scorers:India"),
            QStringLiteral("Total Runs:Pakistan"), QStringLiteral("Total Runs:India"),
            QStringLiteral("Pakistan"), QStringLiteral("India") }));

    outcome = ApplyTossDecision(QStringLiteral("Pakistan"), QStringLiteral("India"),
        QStringLiteral("Pakistan"), QStringLiteral("Elected to Bat first"), winner, loser);
    EXPECT_EQ(outcome.headings->firstScorers, QStringLiteral("Top Scorers:Pakistan"));
    EXPECT_EQ(outcome.headings->secondBowlers, QStringLiteral("India"));

    // A toss text outside the list leaves the loser as it was; no decision, no headings.
    outcome = ApplyTossDecision(QStringLiteral("Kenya"), QStringLiteral("India"),
        QStringLiteral("Pakistan"), QStringLiteral("Select a Decision"), winner, loser);
    EXPECT_EQ(winner, QStringLiteral("Kenya"));
    EXPECT_EQ(loser, QStringLiteral("India"));
    EXPECT_FALSE(outcome.headings);
    EXPECT_FALSE(outcome.emptyDecision);
    EXPECT_TRUE(ApplyTossDecision({}, {}, {}, {}, winner, loser).emptyDecision);
}

TEST(EntryBoxChecks, TossBoxChecksTheSeriesFirst)
{
    TossListOutcome outcome = TossListOnEntry({}, {}, {});
    EXPECT_EQ(outcome.failure->message, QStringLiteral("Empty Series Box"));
    EXPECT_FALSE(outcome.clearList);
    outcome = TossListOnEntry(QStringLiteral("S"), {}, QStringLiteral("B"));
    EXPECT_EQ(
        outcome.failure, (EntryFailure { QStringLiteral("Team1 Box Null"), EntryBox::Team1 }));
    EXPECT_TRUE(outcome.clearList);
    outcome = TossListOnEntry(QStringLiteral("S"), QStringLiteral("A"), {});
    EXPECT_EQ(outcome.failure->message, QStringLiteral("Team2 Box Null"));
    outcome = TossListOnEntry(QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("B"));
    EXPECT_EQ(outcome.list,
        (QStringList {
            QStringLiteral("Select a Team"), QStringLiteral("A"), QStringLiteral("B") }));
    EXPECT_EQ(outcome.shown, QStringLiteral("Select a Team"));
    // Coming back to the box keeps a team already chosen, and only a team.
    EXPECT_EQ(TossListOnEntry(QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("B"),
                  QStringLiteral("B"))
                  .shown,
        QStringLiteral("B"));
    EXPECT_EQ(TossListOnEntry(QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("B"),
                  QStringLiteral("b"))
                  .shown,
        QStringLiteral("Select a Team"));
    EXPECT_EQ(DateForOffset(QDate(2004, 3, 1), 1), QStringLiteral("29/02/2004"));
    EXPECT_EQ(DateForOffset(QDate(2004, 3, 1), -1), QStringLiteral("02/03/2004"));
}

} // namespace

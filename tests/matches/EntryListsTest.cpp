#include "matches/EntryLists.h"

#include "DistinctStrings.h"
#include "MatchTableTest.h"
#include "matches/EntryBoxChecks.h"
#include "matches/TossHeadings.h"
#include "store/MatchColumns.h"
#include "store/PlayerNames.h"
#include "store/SortedList.h"

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

using EntryListsTest = MatchTableTest;

TEST_F(EntryListsTest, EmptyTableGivesEmptyLists)
{
    SortedList series, teams, players;
    EXPECT_EQ(EntrySeriesNames(session->matches(), series).count(), 0);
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
    EXPECT_EQ(Strings(EntrySeriesNames(session->matches(), series)),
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

// The player names as a walk row by row takes them: a value counts when it is not
// empty and differs from the last value met in its column; "NIL" is left out.
QStringList WalkedPlayerNames(OpenTable& matches)
{
    const std::vector<Column> columns = MatchColumns(matches).playerNames();
    std::vector<QString> last(columns.size());
    SortedList list;
    for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const QString value = matches.field(columns[i]).value_or(QString());
            if (!value.isEmpty() && value != last[i]) {
                list.add(value);
                last[i] = value;
            }
        }
    }
    list.removeAll(QStringLiteral("NIL"));
    return list.entries();
}

TEST_F(EntryListsTest, PlayerNamesGatheredInStretchesSideBySideAreTheWalksOwn)
{
    // Names, empty places, "NIL" and letter-case twins at random over every name
    // column of 60 matches, gathered in up to 7 stretches of 2 rows or more: the
    // stretches meet mid-run, a column's first name in a stretch may repeat the
    // last one before it, and twins come first in any stretch.
    const QStringList pool { QString(), QStringLiteral("NIL"), QStringLiteral("Sachin"),
        QStringLiteral("SACHIN"), QStringLiteral("sachin"), QStringLiteral("Dravid"),
        QStringLiteral("DRAVID"), QStringLiteral("Kumble"), QStringLiteral("Ábc"),
        QStringLiteral("ábc") };
    const std::vector<Column> columns = MatchColumns(matches()).playerNames();
    std::uint32_t seed = 7;
    const auto next = [&seed] {
        seed = seed * 1103515245U + 12345U;
        return (seed >> 16) % 10;
    };
    for (int row = 0; row < 60; ++row) {
        MatchValues values;
        for (const Column column : columns) {
            values[matches().columnName(column.index)] = pool[next() % (row % 3 == 0 ? 3 : 10)];
        }
        add(QStringLiteral("INDIA"), QStringLiteral("KENYA"), QStringLiteral("CUP"), values);
    }
    const QStringList walked = WalkedPlayerNames(matches());
    ASSERT_GT(walked.size(), 200);
    EXPECT_EQ(PlayerNameList(matches(), { 2, 7 }).entries(), walked);

    // A match stored afterwards is taken in by the kept list.
    add(QStringLiteral("INDIA"), QStringLiteral("KENYA"), QStringLiteral("CUP"),
        { { matches().columnName(columns[0].index), QStringLiteral("sachin") } });
    EXPECT_EQ(PlayerNameList(matches(), { 2, 7 }).entries(), WalkedPlayerNames(matches()));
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

#include "matches/WindowLists.h"

#include "MatchTableTest.h"
#include "matches/EntryLists.h"
#include "matches/SeriesDetails.h"
#include "store/PlayerNames.h"
#include "store/SeriesLists.h"
#include "store/SortedList.h"

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

using WindowListsTest = MatchTableTest;

// Every list a window takes from the match table, as its window would fill it.
std::vector<QStringList> WindowLists(OpenTable& matches)
{
    SortedList entrySeries, teams, players, detailsSeries, winners, searchSeries;
    FillEntrySeriesList(matches, entrySeries);
    FillEntryTeamNames(matches, teams);
    FillEntryPlayerNames(matches, players);
    FillSeriesNames(matches, detailsSeries);
    FillWinnerTeams(matches, winners);
    FillSearchSeriesList(matches, searchSeries);
    return { entrySeries.entries(), teams.entries(), players.entries(), detailsSeries.entries(),
        winners.entries(), searchSeries.entries() };
}

TEST_F(WindowListsTest, ListsMadeReadyAtStartAreTheWindowsOwnAndFollowLaterWrites)
{
    // An empty first series (a run of its own for series details only), runs,
    // letter-case twins and a man of the match met in several columns.
    add(QStringLiteral("INDIA"), QStringLiteral("PAKISTAN"), QString(),
        { { QStringLiteral("MAN"), QStringLiteral("SACHIN") } });
    add(QStringLiteral("India"), QStringLiteral("KENYA"), QStringLiteral("CUP"));
    add(QStringLiteral("INDIA"), QStringLiteral("KENYA"), QStringLiteral("cup"),
        { { QStringLiteral("AP1"), QStringLiteral("SACHIN") } });
    add(QStringLiteral("KENYA"), QStringLiteral("INDIA"), QString());
    add(QStringLiteral("KENYA"), QStringLiteral("INDIA"), QStringLiteral("TRI"));

    const std::vector<QStringList> expected = WindowLists(matches());
    // The empty first series is a run for series details, not for match entry.
    ASSERT_EQ(expected[0],
        (QStringList {
            QString(), QStringLiteral("CUP"), QStringLiteral("cup"), QStringLiteral("TRI") }));
    ASSERT_EQ(expected[3],
        (QStringList { QString(), QString(), QStringLiteral("CUP"), QStringLiteral("cup"),
            QStringLiteral("TRI") }));

    // The program's start: the file opened, the lists made ready before any window.
    session.reset();
    session = OpenDataBase(folder.databasePath(), kTestPassword);
    PrepareWindowLists(*session);
    EXPECT_EQ(WindowLists(matches()), expected);

    // A stored match is taken in, a changed one makes the lists start again: they
    // stay what the file opened afresh gives.
    add(QStringLiteral("CANADA"), QStringLiteral("INDIA"), QStringLiteral("TRI"));
    matches().moveFirst();
    matches().update(matches().column(u"Series"), QStringLiteral("TRI"));
    const std::vector<QStringList> afterWrites = WindowLists(matches());
    session.reset();
    session = OpenDataBase(folder.databasePath(), kTestPassword);
    EXPECT_EQ(afterWrites, WindowLists(matches()));
    EXPECT_NE(afterWrites, expected);
}

} // namespace

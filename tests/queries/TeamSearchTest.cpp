/*
 * Checks the team search against four stored matches without a window: the name is compared with
 * either side whatever its case, the results are a snapshot apart from the table, and the table is
 * left unfiltered. Each test starts from a database filled anew by SetUp, so deleting a row in one
 * cannot upset the other.
 */
#include "queries/TeamSearch.h"

#include "TestDatabase.h"

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

class TeamSearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder.createDatabase();
        session = OpenDataBase(folder.databasePath(), kTestPassword);
        // The order matters: ids follow it, so SRI LANKA vs INDIA is stored third and has id 3.
        // O'BRIEN XI brings a quote into the stored data.
        for (const auto& [a, b] :
            { std::pair { "INDIA", "PAKISTAN" }, std::pair { "AUSTRALIA", "ENGLAND" },
                std::pair { "SRI LANKA", "INDIA" }, std::pair { "O'BRIEN XI", "KENYA" } }) {
            AppendMatch(session->matches(),
                SampleMatch(QString::fromLatin1(a), QString::fromLatin1(b), QStringLiteral("S")));
        }
    }
    TestFolder folder;
    std::unique_ptr<Session> session;
};

TEST_F(TeamSearchTest, FindsEitherSideWhateverTheLetterCaseTyped)
{
    const FoundMatches found = SearchTeamMatches(session->matches(), QStringLiteral("india"));
    ASSERT_EQ(found.size(), 2U);
    EXPECT_EQ(found.card(0).first.team, QStringLiteral("INDIA"));
    const MatchCard second = found.card(1);
    EXPECT_EQ(second.second.team, QStringLiteral("INDIA")) << "found through team2 only";
    EXPECT_EQ(second.first.scorers[0].name, QStringLiteral("BATTER A1"));
    EXPECT_EQ(second.second.bowlers[1].wickets, QStringLiteral("2"));
    EXPECT_EQ(second.id, QStringLiteral("3"));
    EXPECT_FALSE(session->matches().isFiltered());
    EXPECT_EQ(session->matches().recordCount(), 4);

    EXPECT_EQ(found.line(1), QStringLiteral("SRI LANKA\t\tINDIA\t\t01/02/2004"));
    EXPECT_EQ(found.line(1), TeamResultLine(second));
    EXPECT_EQ(found.tip(1), QStringLiteral("SRI LANKA vs INDIA   Match Date: 01/02/2004"));
    EXPECT_EQ(found.tip(1), TeamResultTip(second));

    // The found rows stand as they were when found.
    session->matches().moveFirst();
    // Removes INDIA vs PAKISTAN, the row behind card 0, which the results can still give in full.
    session->matches().deleteCurrent();
    EXPECT_EQ(found.card(0).second.team, QStringLiteral("PAKISTAN"));
    EXPECT_EQ(MatchesFoundText(1), QStringLiteral("1   Matches Found"));
}

TEST_F(TeamSearchTest, NothingFoundLeavesNoFilterAndQuotesAreLiteral)
{
    // Nothing typed, an unknown team, a quoted condition and a percent sign: each is compared as
    // plain text, so none widens the search to the four rows.
    for (const char* typed : { "", "ZIMBABWE", "' OR '1'='1", "INDIA%" }) {
        SCOPED_TRACE(typed);
        EXPECT_TRUE(SearchTeamMatches(session->matches(), QString::fromLatin1(typed)).empty());
        EXPECT_FALSE(session->matches().isFiltered());
        EXPECT_EQ(session->matches().recordCount(), 4);
    }
    ASSERT_EQ(SearchTeamMatches(session->matches(), QStringLiteral("o'brien xi")).size(), 1U);
}

} // namespace

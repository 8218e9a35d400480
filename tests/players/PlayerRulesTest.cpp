/*
 * Checks the pure rules behind the player figures, without a window or database: reading ages,
 * counts and overs from typed text, and working out balls, rates and best bowling. An empty
 * optional stands for text or figures that cannot be used, and differs from a valid 0. Most rules
 * are checked as tables of input and expected result.
 */
#include "players/PlayerRules.h"

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::players;

namespace {

TEST(PlayerRules, AgeFromTheDobOrAgeBox)
{
    // Fixed so that the ages hold on any day; 22/12/2000 has its birthday on this very day and
    // already counts 26.
    const QDate today(2026, 12, 22);
    const struct
    {
        const char* typed;
        // Empty for a negative age, an impossible or future date, or a year-first date; other text
        // that is not understood gives 0.
        std::optional<double> age;
    } cases[] = {
        { "7", 7 },
        { "2.5", 2 },
        { "31", 31 },
        { "", 0 },
        { "1980", 0 },
        { "15.08.1980", 0 },
        { "15/08/1980", 46 },
        { "15-08-1980", 46 },
        { "22/12/2000", 26 },
        { "31/02/1980", std::nullopt },
        { "1980-08-15", std::nullopt },
        { "01/01/2030", std::nullopt },
        { "-5", std::nullopt },
        { "a very long text that is no date", 0 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AgeFromText(QString::fromLatin1(c.typed), today), c.age) << c.typed;
    }
}

TEST(PlayerRules, BallsStrikeRatesAndAverages)
{
    EXPECT_EQ(BallsFaced(1000, 80), 1250);
    // 100000 / 75.5 is 1324.503, which plain rounding would make 1325. Taken to two decimals first
    // it is a tie, and the tie goes to the even number.
    EXPECT_EQ(BallsFaced(1000, 75.5), 1324) << "1324.50 rounds to the even 1324";
    EXPECT_EQ(BallsFaced(1000, 0), std::nullopt);
    EXPECT_EQ(StrikeRateText(150, 200), QStringLiteral("75.00"));
    EXPECT_EQ(StrikeRateText(1, 2), QStringLiteral("50.00"));
    EXPECT_EQ(StrikeRateText(1, 200), QStringLiteral(".50"));
    EXPECT_EQ(StrikeRateText(400, 300), QStringLiteral("133.33"));
    // Without balls there is no rate and a dash is shown, whereas averages and economy without a
    // divisor give empty text.
    EXPECT_EQ(StrikeRateText(10, 0), QStringLiteral("-"));
    EXPECT_EQ(AverageText(100, 0), QString());
    EXPECT_EQ(AverageText(1, 2), QStringLiteral(".50"));
    EXPECT_EQ(EconomyText(60, 97), QStringLiteral("3.71"));
    EXPECT_EQ(EconomyText(60, 0), QString());
}

// The digit after the point counts balls from 0 to 5, so 10.3 is 10 * 6 + 3 = 63 and 10.6 is
// refused.
TEST(PlayerRules, OversAreCountedInBalls)
{
    const struct
    {
        const char* typed;
        std::optional<long long> balls;
    } cases[] = {
        { "10.3", 63 },
        { "5.4", 34 },
        { "50", 300 },
        { "0", 0 },
        { "10.", 60 },
        { "10.6", std::nullopt },
        { "10.25", std::nullopt },
        { "-1", std::nullopt },
        { "abc", std::nullopt },
        { "", std::nullopt },
        { "1e3", std::nullopt },
        { "99999999999999999999", std::nullopt },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OversTextToBalls(QString::fromLatin1(c.typed)), c.balls) << c.typed;
    }
    EXPECT_EQ(BallsToOvers(63 + 34), 16.1);
    EXPECT_EQ(StoredOversToBalls(16.1), 97);
    // A stored total is read more leniently than typed text: 10.3 + 5.4 summed as decimals is
    // 15.7, and 15 * 6 + 7 gives the right 97 balls.
    EXPECT_EQ(StoredOversToBalls(15.7), 97) << "an old total summed as decimals";
}

// More wickets win whatever they cost; with equal wickets fewer runs win, and a tie keeps the
// stored figure.
TEST(PlayerRules, BestBowling)
{
    const struct
    {
        const char* stored;
        const char* wickets;
        const char* runs;
        const char* best;
    } cases[] = {
        { "4/30", "4", "25", "4/25" },
        { "4/30", "4", "30", "4/30" },
        { "4/30", "4", "31", "4/30" },
        { "4/30", "5", "60", "5/60" },
        { "4/30", "3", "5", "4/30" },
        { "", "0", "12", "0/12" },
    };
    for (const auto& c : cases) {
        const auto best = BestBowling(QString::fromLatin1(c.stored), QString::fromLatin1(c.wickets),
            QString::fromLatin1(c.runs));
        ASSERT_TRUE(best) << c.stored;
        EXPECT_EQ(best->best, QString::fromLatin1(c.best)) << c.stored << " " << c.wickets;
    }
    // comparedRuns is the runs part of the stored best, 30, even though the new 25 wins.
    EXPECT_EQ(BestBowling(QStringLiteral("4/30"), QStringLiteral("4"), QStringLiteral("25"))
                  ->comparedRuns,
        QStringLiteral("30"));
    EXPECT_EQ(BestBowling(QStringLiteral("4/xx"), QStringLiteral("4"), QStringLiteral("25")),
        std::nullopt);
}

TEST(PlayerRules, Counts)
{
    // The second argument decides whether an empty box counts as 0 or is refused.
    EXPECT_EQ(CountFromText(u"12", false), 12);
    EXPECT_EQ(CountFromText(u"", true), 0);
    for (const char16_t* bad : { u"", u" ", u"-1", u"1.5", u"abc", u"1e10", u"99999999999" }) {
        EXPECT_EQ(CountFromText(bad, false), std::nullopt);
    }
}

} // namespace

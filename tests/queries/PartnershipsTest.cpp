// The fall of wickets and the partnerships of small innings, ball by ball.
#include "store/Partnerships.h"

#include <gtest/gtest.h>

using namespace zorek;

namespace {

// A ball of over 0 unless given: batter, non-striker, runs off the bat.
Delivery ball(
    std::uint16_t batter, std::uint16_t nonStriker, std::uint8_t runs = 0, std::uint16_t over = 0)
{
    Delivery d;
    d.over = over;
    d.batter = batter;
    d.nonStriker = nonStriker;
    d.bowler = 1;
    d.runs = runs;
    return d;
}

TEST(Partnerships, TheFallOfWicketsAndEachPairAtTheCrease)
{
    struct Case
    {
        const char* name;
        InningsBalls balls;
        std::vector<FallOfWicket> fall;
        std::vector<Partnership> partnerships;
    };
    // The extras are set on top of an ordinary ball, one kind to each delivery, so a case can show
    // what that kind does to the count.
    Delivery noBall = ball(1, 2);
    noBall.noBalls = 1;
    Delivery penalty = ball(1, 2, 1);
    penalty.penalty = 5;
    Delivery wide = ball(1, 2);
    wide.wides = 1;
    // Wickets name their ball by an index from 0: index 1 in the first case is the second ball,
    // "0.2". A no-ball does not advance the over ("0.1") but counts among the pair's balls; a wide
    // does not. In the last case the pair's 8 is 1 + 5 penalty, 1 wide and 1, with only 1 to each
    // bat. A retirement ends a partnership without a fall, and the same pair reunited starts a new
    // one.
    const Case cases[] = {
        { "a run out at the non-striker's end",
            { 1, { ball(1, 2, 1), ball(2, 1), ball(3, 2, 4) },
                { { 1, 1, QStringLiteral("run out") } } },
            { { 1, 1, 1, QStringLiteral("0.2") } },
            { { 1, 2, 1, 2, 1, 0, 1 }, { 2, 3, 4, 1, 0, 4, 0 } } },
        { "a wicket off a no-ball",
            { 1, { ball(1, 2), noBall, ball(3, 2, 2) }, { { 1, 1, QStringLiteral("run out") } } },
            { { 1, 1, 1, QStringLiteral("0.1") } },
            { { 1, 2, 1, 2, 0, 0, 1 }, { 2, 3, 2, 1, 0, 2, 0 } } },
        { "a retired batter who comes back",
            { 1, { ball(1, 2, 2), ball(1, 2), ball(3, 2, 1), ball(3, 2), ball(1, 2, 4, 1) },
                { { 1, 1, QStringLiteral("retired hurt") }, { 3, 3, QStringLiteral("bowled") } } },
            { { 3, 1, 3, QStringLiteral("0.4") } },
            { { 1, 2, 2, 2, 2, 0, 0 }, { 2, 3, 1, 2, 0, 1, 1 }, { 1, 2, 4, 1, 4, 0, 0 } } },
        { "penalty runs and a wide are the pair's, off nobody's bat",
            { 1, { penalty, wide, ball(2, 1, 1) }, {} }, {}, { { 1, 2, 8, 2, 1, 1, 0 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const InningsStory story = StoryOf(c.balls);
        EXPECT_EQ(story.fall, c.fall);
        EXPECT_EQ(story.partnerships, c.partnerships);
    }
}

// The worm's overs: their runs, and their wickets marked (a retirement is none).
TEST(Partnerships, RunsAndWicketsOfEachOver)
{
    const InningsBalls balls { 1,
        { ball(1, 2, 4), ball(1, 2, 1), ball(3, 2, 6, 1), ball(3, 2, 0, 3), ball(4, 2, 0, 3) },
        { { 1, 1, QStringLiteral("retired hurt") }, { 3, 3, QStringLiteral("bowled") },
            { 4, 4, QStringLiteral("lbw") } } };
    const InningsStory story = StoryOf(balls);
    // Over 0 gives 4 + 1 = 5 and over 1 gives 6. No ball is listed for over 2, yet it keeps its
    // place with 0, so the position in the list remains the over's number.
    EXPECT_EQ(story.runsPerOver, (std::vector<int> { 5, 6, 0, 0 }));
    // The retirement in over 0 is not marked; the two wickets at balls 3 and 4 both fall in over
    // 3.
    EXPECT_EQ(story.wicketsPerOver, (std::vector<int> { 0, 0, 0, 2 }));
}

} // namespace

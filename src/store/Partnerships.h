#pragma once

#include "InningsBalls.h"

#include <QString>

#include <vector>

namespace zorek {

// A wicket as the fall of wickets prints it: the score when it fell, its number,
// the batter out (his place in the batting order) and the over ("23.4": the
// legal balls of the over bowled so far).
struct FallOfWicket
{
    int score = 0;
    int wicket = 0;
    int batter = 0;
    QString over;

    bool operator==(const FallOfWicket&) const = default;
};

// Two batters together: the runs scored while they were (extras too), the balls
// faced (all but wides), each one's runs off the bat, and how it ended: the
// wicket that broke it (0 when unbroken or ended by a retirement).
struct Partnership
{
    int first = 0, second = 0; // places in the batting order, first the earlier
    int runs = 0, balls = 0;
    int firstRuns = 0, secondRuns = 0;
    int endedByWicket = 0;

    bool operator==(const Partnership&) const = default;
};

struct InningsStory
{
    std::vector<FallOfWicket> fall;
    std::vector<Partnership> partnerships;
    std::vector<int> runsPerOver; // by the file's overs, from its first
    std::vector<int> wicketsPerOver; // the wickets that fell in each, alike
};

// The fall of wickets, the partnerships and the runs of each over, from the
// balls of one innings. A partnership is the pair at the crease: it ends when
// the pair changes (a wicket, a retirement, a retired batter coming back). A
// retirement is no fall of a wicket.
InningsStory StoryOf(const InningsBalls& balls);

} // namespace zorek

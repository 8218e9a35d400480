#include "MatchEntryBoxes.h"

#include <algorithm>
#include <iterator>

namespace zorek {

namespace {

using B = EntryBox;
using F = MatchField;
using K = EntryBoxKind;

// In the order an operator reads the card. The left blocks, the first innings row
// and the first bowlers' block belong to the side that batted first (the bowlers
// listed under its name are the other side's, who bowled to it).
constexpr EntryBoxDef kBoxes[] = {
    { B::Date, "DTPicker1", F::Date, K::Line, 0, "Match date" },
    { B::Team1, "Text1", F::Team1, K::List, 0, "First team" },
    { B::Team2, "Text2", F::Team2, K::List, 0, "Second team" },
    { B::Venue, "Text3", F::Venue, K::Line, 100, "Venue" },
    { B::Series, "Series", F::Series, K::List, 0, "Series" },
    { B::Toss, "Combo3", F::Toss, K::DropDown, 0, "Toss won by" },
    { B::Decision, "Combo2", F::Decision, K::DropDown, 0, "Decision" },
    { B::FirstRuns, "Text4", F::FirstRuns, K::Line, 100, "Total runs of the side batting first" },
    { B::FirstWickets, "Text17", F::FirstWickets, K::Line, 100,
        "Wickets of the side batting first" },
    { B::FirstOvers, "Text38", F::FirstOvers, K::Line, 100, "Overs of the side batting first" },
    { B::FirstScorerName1, "Text5", F::FirstScorerName1, K::PlayerName, 0,
        "First top scorer of the side batting first" },
    { B::FirstScorerRuns1, "Text6", F::FirstScorerRuns1, K::Line, 100,
        "Runs of the first top scorer of the side batting first" },
    { B::FirstScorerName2, "Text7", F::FirstScorerName2, K::PlayerName, 0,
        "Second top scorer of the side batting first" },
    { B::FirstScorerRuns2, "Text8", F::FirstScorerRuns2, K::Line, 100,
        "Runs of the second top scorer of the side batting first" },
    { B::FirstScorerName3, "Text9", F::FirstScorerName3, K::PlayerName, 0,
        "Third top scorer of the side batting first" },
    { B::FirstScorerRuns3, "Text10", F::FirstScorerRuns3, K::Line, 100,
        "Runs of the third top scorer of the side batting first" },
    { B::FirstScorerName4, "Text20", F::FirstScorerName4, K::PlayerName, 0,
        "Fourth top scorer of the side batting first" },
    { B::FirstScorerRuns4, "Text21", F::FirstScorerRuns4, K::Line, 100,
        "Runs of the fourth top scorer of the side batting first" },
    { B::SecondRuns, "Text18", F::SecondRuns, K::Line, 100,
        "Total runs of the side batting second" },
    { B::SecondWickets, "Text19", F::SecondWickets, K::Line, 100,
        "Wickets of the side batting second" },
    { B::SecondOvers, "Text39", F::SecondOvers, K::Line, 100, "Overs of the side batting second" },
    { B::SecondScorerName1, "Text11", F::SecondScorerName1, K::PlayerName, 0,
        "First top scorer of the side batting second" },
    { B::SecondScorerRuns1, "Text12", F::SecondScorerRuns1, K::Line, 100,
        "Runs of the first top scorer of the side batting second" },
    { B::SecondScorerName2, "Text13", F::SecondScorerName2, K::PlayerName, 0,
        "Second top scorer of the side batting second" },
    { B::SecondScorerRuns2, "Text14", F::SecondScorerRuns2, K::Line, 100,
        "Runs of the second top scorer of the side batting second" },
    { B::SecondScorerName3, "Text15", F::SecondScorerName3, K::PlayerName, 0,
        "Third top scorer of the side batting second" },
    { B::SecondScorerRuns3, "Text16", F::SecondScorerRuns3, K::Line, 100,
        "Runs of the third top scorer of the side batting second" },
    { B::SecondScorerName4, "Text22", F::SecondScorerName4, K::PlayerName, 0,
        "Fourth top scorer of the side batting second" },
    { B::SecondScorerRuns4, "Text23", F::SecondScorerRuns4, K::Line, 100,
        "Runs of the fourth top scorer of the side batting second" },
    { B::FirstBowlerName1, "Text24", F::FirstBowlerName1, K::PlayerName, 0,
        "First bowler of the side batting first" },
    { B::FirstBowlerRuns1, "Text25", F::FirstBowlerRuns1, K::Line, 100,
        "Runs conceded by the first bowler of the side batting first" },
    { B::FirstBowlerWickets1, "Text26", F::FirstBowlerWickets1, K::Line, 100,
        "Wickets of the first bowler of the side batting first" },
    { B::FirstBowlerName2, "Text27", F::FirstBowlerName2, K::PlayerName, 0,
        "Second bowler of the side batting first" },
    { B::FirstBowlerRuns2, "Text28", F::FirstBowlerRuns2, K::Line, 100,
        "Runs conceded by the second bowler of the side batting first" },
    { B::FirstBowlerWickets2, "Text29", F::FirstBowlerWickets2, K::Line, 100,
        "Wickets of the second bowler of the side batting first" },
    { B::SecondBowlerName1, "Text30", F::SecondBowlerName1, K::PlayerName, 0,
        "First bowler of the side batting second" },
    { B::SecondBowlerRuns1, "Text31", F::SecondBowlerRuns1, K::Line, 100,
        "Runs conceded by the first bowler of the side batting second" },
    { B::SecondBowlerWickets1, "Text32", F::SecondBowlerWickets1, K::Line, 100,
        "Wickets of the first bowler of the side batting second" },
    { B::SecondBowlerName2, "Text33", F::SecondBowlerName2, K::PlayerName, 0,
        "Second bowler of the side batting second" },
    { B::SecondBowlerRuns2, "Text34", F::SecondBowlerRuns2, K::Line, 100,
        "Runs conceded by the second bowler of the side batting second" },
    { B::SecondBowlerWickets2, "Text35", F::SecondBowlerWickets2, K::Line, 100,
        "Wickets of the second bowler of the side batting second" },
    { B::Result, "Text36", F::Result, K::Line, 100, "Match result" },
    { B::ManOfMatch, "Text37", F::ManOfMatch, K::PlayerName, 0, "Man of the match" },
    { B::Submit, "Command1", std::nullopt, K::Button, 0, "Submit" },
};

constexpr EntryHeadingDef kHeadings[] = {
    { EntryHeading::MatchType, "Label37", "One Day International" },
    { EntryHeading::FirstScorers, "Label8", "Top Scorers:" },
    { EntryHeading::SecondScorers, "Label14", "Top Scorers:" },
    { EntryHeading::FirstTotal, "Label19", "Total Runs" },
    { EntryHeading::SecondTotal, "Label22", "Total Runs" },
    { EntryHeading::FirstBowlers, "Label35", "" },
    { EntryHeading::SecondBowlers, "Label36", "" },
};

} // namespace

std::span<const EntryBoxDef> MatchEntryBoxes()
{
    return kBoxes;
}

const EntryBoxDef& MatchEntryBox(EntryBox box)
{
    // Every box but None has a row; None never reaches a box.
    const auto* found = std::find_if(std::begin(kBoxes), std::end(kBoxes),
        [box](const EntryBoxDef& def) { return def.box == box; });
    return found != std::end(kBoxes) ? *found : kBoxes[0];
}

std::span<const EntryHeadingDef> MatchEntryHeadings()
{
    return kHeadings;
}

} // namespace zorek

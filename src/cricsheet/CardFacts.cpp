/*
 * Copies the facts of a scorecard into a match entry, text by text. EntryFromFacts fills the
 * match's own boxes and the toss list, and fillSide does the boxes of each side.
 */
#include "CardFacts.h"

namespace zorek {

namespace {

// Players beyond the fourth scorer and second bowler are dropped; with fewer, the remaining boxes
// keep their defaults.
void fillSide(SideRecord& boxes, const InningsFacts& side)
{
    boxes.runs = side.runs;
    boxes.wickets = side.wickets;
    boxes.overs = side.overs;
    for (std::size_t place = 0; place < 4 && place < side.scorers.size(); ++place) {
        boxes.scorers[place] = { side.scorers[place].name, side.scorers[place].runs };
    }
    for (std::size_t place = 0; place < 2 && place < side.bowlers.size(); ++place) {
        boxes.bowlers[place] = { side.bowlers[place].name, side.bowlers[place].runsConceded,
            side.bowlers[place].wickets };
    }
}

} // namespace

MatchEntry EntryFromFacts(const CardFacts& facts)
{
    MatchEntry entry;
    entry.card.date = facts.date;
    entry.card.first.team = facts.first.team;
    entry.card.second.team = facts.second.team;
    entry.card.venue = facts.venue;
    entry.card.toss = facts.tossWinner;
    entry.tossEntry1 = facts.first.team;
    entry.tossEntry2 = facts.second.team;
    entry.card.decision = facts.decision;
    entry.tossWinner = facts.tossWinner;
    // With first team A and second team B, a toss won by A gives B as loser; any other winner
    // gives A, so the name must match the team's spelling exactly.
    entry.tossLoser = facts.tossWinner == facts.first.team ? facts.second.team : facts.first.team;
    entry.card.series = facts.series;
    fillSide(entry.card.first, facts.first);
    fillSide(entry.card.second, facts.second);
    entry.card.result = facts.result;
    entry.card.manOfMatch = facts.playerOfMatch;
    return entry;
}

} // namespace zorek

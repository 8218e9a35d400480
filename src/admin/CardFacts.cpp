#include "CardFacts.h"

#include <array>

namespace zorek {

namespace {

// The boxes of one side's top scorers and bowlers.
struct SideBoxes
{
    std::array<QString MatchEntry::*, 8> scorers; // name, runs, name, runs, ...
    std::array<QString MatchEntry::*, 6> bowlers; // name, runs, wickets, name, ...
};

const SideBoxes kFirstSide { { &MatchEntry::Text5, &MatchEntry::Text6, &MatchEntry::Text7,
                                 &MatchEntry::Text8, &MatchEntry::Text9, &MatchEntry::Text10,
                                 &MatchEntry::Text20, &MatchEntry::Text21 },
    { &MatchEntry::Text24, &MatchEntry::Text25, &MatchEntry::Text26, &MatchEntry::Text27,
        &MatchEntry::Text28, &MatchEntry::Text29 } };
const SideBoxes kSecondSide { { &MatchEntry::Text11, &MatchEntry::Text12, &MatchEntry::Text13,
                                  &MatchEntry::Text14, &MatchEntry::Text15, &MatchEntry::Text16,
                                  &MatchEntry::Text22, &MatchEntry::Text23 },
    { &MatchEntry::Text30, &MatchEntry::Text31, &MatchEntry::Text32, &MatchEntry::Text33,
        &MatchEntry::Text34, &MatchEntry::Text35 } };

void fillSide(MatchEntry& entry, const InningsFacts& side, const SideBoxes& boxes)
{
    for (std::size_t place = 0; place < 4 && place < side.scorers.size(); ++place) {
        entry.*boxes.scorers[place * 2] = side.scorers[place].name;
        entry.*boxes.scorers[place * 2 + 1] = side.scorers[place].runs;
    }
    for (std::size_t place = 0; place < 2 && place < side.bowlers.size(); ++place) {
        entry.*boxes.bowlers[place * 3] = side.bowlers[place].name;
        entry.*boxes.bowlers[place * 3 + 1] = side.bowlers[place].runsConceded;
        entry.*boxes.bowlers[place * 3 + 2] = side.bowlers[place].wickets;
    }
}

} // namespace

MatchEntry EntryFromFacts(const CardFacts& facts)
{
    MatchEntry entry;
    entry.DTPicker1 = facts.date;
    entry.Text1 = facts.first.team;
    entry.Text2 = facts.second.team;
    entry.Text3 = facts.venue;
    entry.Combo3 = facts.tossWinner;
    entry.TossEntry1 = facts.first.team;
    entry.TossEntry2 = facts.second.team;
    entry.Combo2 = facts.decision;
    entry.TossWinner = facts.tossWinner;
    entry.TossLoser = facts.tossWinner == facts.first.team ? facts.second.team : facts.first.team;
    entry.Series = facts.series;
    entry.Text4 = facts.first.runs;
    entry.Text17 = facts.first.wickets;
    entry.Text38 = facts.first.overs;
    entry.Text18 = facts.second.runs;
    entry.Text19 = facts.second.wickets;
    entry.Text39 = facts.second.overs;
    fillSide(entry, facts.first, kFirstSide);
    fillSide(entry, facts.second, kSecondSide);
    entry.Text36 = facts.result;
    entry.Text37 = facts.playerOfMatch;
    return entry;
}

} // namespace zorek

#pragma once

#include "matches/MatchEntry.h"

#include <QString>

#include <vector>

namespace zorek {

// What a printed scorecard says about a match, before it is typed into the
// match entry's boxes.
struct ScorerFact
{
    QString name;
    QString runs;
};

struct BowlerFact
{
    QString name;
    QString runsConceded;
    QString wickets;
};

struct InningsFacts
{
    QString team;
    QString runs, wickets, overs;
    std::vector<ScorerFact> scorers; // up to four, best first
    std::vector<BowlerFact> bowlers; // up to two of this side, best first
};

struct CardFacts
{
    QString date; // dd/mm/yyyy
    QString venue;
    QString tossWinner;
    QString decision; // "Elected to Bat first" or "Elected to Bowl first"
    QString series;
    QString result;
    QString playerOfMatch;
    InningsFacts first, second; // in batting order
};

// The match entry an operator would make from the card: the boxes filled as the
// window fills them, the toss list holding the two teams.
MatchEntry EntryFromFacts(const CardFacts& facts);

} // namespace zorek

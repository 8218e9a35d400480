#pragma once

#include "store/MatchRecord.h"

#include <QString>

#include <vector>

namespace zorek {

// A place the entry's rules require of a side (its total, wickets and overs, its
// first two scorers and bowlers), the empty mark a card gives it when the side
// did not bat or bowl there, and a value the rules accept in it: put in a copy
// the rules look at, so that the rest of a card is checked.
struct StandIn
{
    QString* inCard;
    QString* inCopy;
    QString mark; // "", "NIL", "Nil"
    QString standIn;
};

// The side's required places, each in the card and in its copy, in one order.
std::vector<StandIn> RequiredPlacesOf(SideRecord& card, SideRecord& copy);

} // namespace zorek

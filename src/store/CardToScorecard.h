#pragma once

#include "MatchRecord.h"

#include <QString>

#include <cstdint>
#include <set>

namespace zorek {

class HistoryLog;

namespace sql {
class Connection;
}

// Carries a change of an imported match's card into its scorecard, so that the
// two never disagree: a top scorer's runs into his innings, a top bowler's runs
// or wickets into his spell, the man of the match into the award. A figure
// whose place names another player than before, a figure that is no number, or a
// man of the match who is none of the XIs is left to the card alone. Gives the
// people whose rows changed, whose careers are to follow; nothing for a card
// typed by hand. Within the caller's transaction. Each scorecard row changed is
// a line of the history when one is given: its match's id as the row, its key
// (the innings and the person) and the column that changed, before and after.
std::set<QString> CarryCardToScorecard(sql::Connection& connection, HistoryLog* history,
    std::int64_t odi, const MatchRecord& from, const MatchRecord& to);

} // namespace zorek

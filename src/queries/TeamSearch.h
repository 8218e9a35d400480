#pragma once

#include "ReportPages.h"

#include <QString>

#include <vector>

namespace zorek {

class OpenTable;

// The card of the match table's current row, every column as text; a missing
// value reads as the empty text.
MatchCard ReadMatchCard(OpenTable& matches);

// Every match in which the typed team (upper-cased, taken literally) was either
// side, in table order. The match table's filter is cleared again whatever happens.
std::vector<MatchCard> SearchTeamMatches(OpenTable& matches, const QString& typedTeam);

// A line of the result list: team1, two tabs, team2.
QString TeamResultLine(const MatchCard& card);
// The result list's tip for a line: "A vs B   Match Date: d".
QString TeamResultTip(const MatchCard& card);
// The count message: "7   Matches Found".
QString MatchesFoundText(std::size_t count);

} // namespace zorek

#pragma once

#include "CricsheetFields.h"
#include "CricsheetInnings.h"
#include "Scorecard.h"

#include <QString>

#include <initializer_list>

namespace zorek::cricsheet {

// The whole scorecard of a match from its innings' tallies (in batting order; an
// innings not played has no batters) and the file's people: the playing XIs, the
// officials, the players of the match, the registry and the file's revision. The
// team suffix is the one the card gives the teams (" Women").
MatchScorecard ScorecardOf(const Fields& file, const Fields& info,
    std::initializer_list<const InningsTally*> innings, const QString& teamSuffix);

} // namespace zorek::cricsheet

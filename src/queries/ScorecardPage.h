#pragma once

#include "FullScorecard.h"

#include <QString>

namespace zorek {

// The printable page of a match's whole scorecard, like the other pages: the
// match's facts, then each innings (the batters, who did not bat, the extras, the
// total, the fall of wickets, the partnerships, the bowlers), then the XIs and
// the officials; every value escaped.
QString ScorecardPage(const FullScorecard& card);

} // namespace zorek

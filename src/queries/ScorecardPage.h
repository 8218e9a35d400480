#pragma once

#include "FullScorecard.h"
#include "SvgChart.h"

#include <QString>

namespace zorek {

// The printable page of a match's whole scorecard, like the other pages: the
// match's facts, then each innings (the batters, who did not bat, the extras, the
// total, the fall of wickets, the partnerships, the bowlers), then the XIs and
// the officials; every value escaped.
QString ScorecardPage(const FullScorecard& card);

// The page's parts, for the window that shows them: its title ("INDIA v SRI
// LANKA") and what stands between the title and the charts.
QString ScorecardTitle(const FullScorecard& card);
QString ScorecardBody(const FullScorecard& card);

// The match's charts, both innings side by side over by over: the runs of each
// over, and the worm (the score at the end of each over, to the innings' last).
// None for a match without balls.
std::vector<BarChart> ScorecardCharts(const FullScorecard& card);

} // namespace zorek

#pragma once

#include "Records.h"

#include <string>
#include <vector>

namespace zorek {

namespace sql {
class Connection;
}

// The highest partnerships of the filter's innings, from the stands kept with their balls:
// each row a pair at the crease ("V SEHWAG & SR TENDULKAR"), its runs ("201*"
// when unbroken at the innings' end), and the match, the side it batted for and
// against, the ground and the day. The team filter is the batting side's; the
// filter's wicket keeps the partnerships for that wicket alone. An innings
// without its balls (a card typed by hand) has none.
std::vector<RecordRow> HighestPartnerships(sql::Connection& connection, const RecordFilter& filter);

// The pairs of the filter's innings by their stands together, worked out from
// the stands: each row a pair ("V SEHWAG & SR TENDULKAR"), the runs of all their
// stands (for the filter's wicket alone when it names one), the stands as its
// matches and their span of years; most runs first.
std::vector<RecordRow> PairPartnerships(sql::Connection& connection, const RecordFilter& filter);

// The statements of the two, as the benchmarks run them beside the sqlite3
// command line: the filter's values bound as BindRecordFilter binds them, the
// wicket as ?15 and the rows asked for as ?16.
std::string PartnershipInningsText();
std::string PairPartnershipsText();

} // namespace zorek

#pragma once

#include "Records.h"
#include "SvgChart.h"

#include <QString>

#include <vector>

namespace zorek::sql {
class Connection;
}

namespace zorek {

// The charts a person would rather look at than read, each over every year from
// the first to the last of its matches (a year without one shows as nothing).

// A person's (by printed name) runs, and wickets, in each year of the filter's
// matches: two charts, none when the person played none of them.
std::vector<BarChart> PersonYearCharts(
    sql::Connection& connection, const QString& person, const RecordFilter& filter);
// The same over all the person's matches, for the player card.
std::vector<BarChart> PersonCareerCharts(sql::Connection& connection, const QString& person);

// A team's results (won, lost, tied, no result) in each year of the filter's
// matches, stacked.
std::vector<BarChart> TeamYearCharts(
    sql::Connection& connection, const QString& team, const RecordFilter& filter);

// Two teams' matches against each other in each year of the filter: each side's
// wins, the ties and the no results, stacked.
std::vector<BarChart> HeadToHeadCharts(sql::Connection& connection, const QString& team,
    const QString& opposition, const RecordFilter& filter);

// The charts of one row of a record: the person's years for a player's record, the
// team's years for a team's, the pair's years for the head-to-head.
std::vector<BarChart> RecordRowCharts(sql::Connection& connection, const RecordChoice& choice,
    const RecordRow& row, const RecordFilter& filter);

} // namespace zorek

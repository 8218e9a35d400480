#pragma once

#include <QString>

#include <optional>

namespace zorek {

namespace sql {
class Connection;
}

// What the record of imported scorecards holds of a person: the matches their
// career covers, the span of years, and the stumpings, which the player table has
// no column for.
struct RecordCoverage
{
    int matches = 0; // in a playing XI
    int firstYear = 0, lastYear = 0;
    int stumpings = 0; // as a fielder of the XI, not as a substitute
};

// The coverage of the person of the printed name, or nothing for a player who has
// no scorecards (typed by hand).
std::optional<RecordCoverage> RecordCoverageOf(
    sql::Connection& connection, const QString& printedName);

// "from 274 imported matches, 2008–2023"; one year once ("from 1 imported match,
// 2011").
QString CoverageText(const RecordCoverage& coverage);

} // namespace zorek

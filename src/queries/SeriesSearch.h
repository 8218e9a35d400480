#pragma once

#include "ReportPages.h"

#include <QString>

#include <optional>
#include <vector>

namespace zorek {

class OpenTable;

// What a series search found: every match of the series as its card, in table
// order, and the series' facts read from those rows.
struct SeriesSearchResult
{
    std::vector<MatchCard> cards;
    SeriesFacts facts;
};

// The matches whose series is the typed text upper-cased, taken literally; nothing
// when there are none. The last row in table order that holds a man of the series,
// a winner or the final mark gives that fact. The match table's filter is cleared
// again whatever happens.
std::optional<SeriesSearchResult> SearchSeries(OpenTable& matches, const QString& typedSeries);

// The listing shown in the window: the series as typed, then one numbered line
// per match from 0. The page is left open at its end.
QString SeriesListingPage(const QString& typedSeries, const std::vector<MatchCard>& cards);

// The count message: "12  Matches Found.".
QString SeriesFoundText(std::size_t count);

// What the number box asks "Show in Detial" for: refused (not a number, or not
// below the count), a line, or nothing (a number below the count that rounds to
// no line).
struct DetailLineChoice
{
    bool refused = false;
    std::optional<std::size_t> line;
};
DetailLineChoice ChooseDetailLine(const QString& numberBox, std::size_t count);

} // namespace zorek

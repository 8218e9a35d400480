#pragma once

#include "Records.h"
#include "SvgChart.h"

#include <QString>

#include <vector>

namespace zorek {

// What the filter takes in, in words: "Men's matches, team INDIA, against
// PAKISTAN, at Eden Gardens, Kolkata, 2010-2020, won".
QString RecordFilterText(const RecordFilter& filter);

// The printable page of a record: the banner and title of the other pages, the
// filter in words, the table (rank, person or team, figure, matches, span) and
// the charts inline, every value escaped.
QString RecordPage(const RecordChoice& choice, const RecordFilter& filter,
    const std::vector<RecordRow>& rows, const std::vector<BarChart>& charts);

// The start of a page like the others, up to its title (escaped), and its end.
QString RecordPageStart(const QString& title);
QString RecordPageEnd();
// The pages' style sheet, for a window that shows a page's parts.
QString RecordPageStyle();

} // namespace zorek

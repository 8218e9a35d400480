#include "SeriesLists.h"

#include "MatchColumns.h"
#include "OpenTable.h"
#include "SortedList.h"

#include <optional>
#include <string_view>

namespace zorek {

namespace {

// The series of the rows, each run of one series taken once (the entry's list) or
// every row's (the search's list).
struct SeriesRuns
{
    SortedList list;
    std::optional<std::string_view> previous;
};

} // namespace

void FillSearchSeriesList(OpenTable& matches, SortedList& hiddenList)
{
    const Column series = MatchColumns(matches).series();
    hiddenList = matches
                     .folded("search series", SeriesRuns {},
                         [series](SeriesRuns& runs, const PackedRow& row) {
                             runs.list.addUtf8(
                                 OpenTable::ValueOf(row, series).value_or(std::string_view()));
                         })
                     .list;
    // Left past the last row, as the walk leaves it.
    matches.moveLast();
    matches.moveNext();
}

void FillEntrySeriesList(OpenTable& matches, SortedList& hiddenList)
{
    const Column series = MatchColumns(matches).series();
    hiddenList = matches
                     .folded("entry series", SeriesRuns { {}, std::string_view() },
                         [series](SeriesRuns& runs, const PackedRow& row) {
                             const std::string_view current
                                 = OpenTable::ValueOf(row, series).value_or(std::string_view());
                             if (current != *runs.previous) {
                                 runs.list.addUtf8(current);
                             }
                             runs.previous = current;
                         })
                     .list;
    matches.moveFirst();
}

} // namespace zorek

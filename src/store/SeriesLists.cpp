#include "SeriesLists.h"

#include "MatchColumns.h"
#include "OpenTable.h"
#include "SortedList.h"

#include <optional>
#include <string_view>

namespace zorek {

SortedList SearchSeriesList(OpenTable& matches)
{
    const Column series = MatchColumns(matches).series();
    return matches.folded(
        "search series", SortedList {}, [series](SortedList& list, const PackedRow& row) {
            list.addUtf8(OpenTable::ValueOf(row, series).value_or(std::string_view()));
        });
}

void FillSearchSeriesList(OpenTable& matches, SortedList& hiddenList)
{
    hiddenList = SearchSeriesList(matches);
    // Left past the last row, as the walk leaves it.
    matches.moveLast();
    matches.moveNext();
}

SortedList SeriesRunList(OpenTable& matches, bool firstRowAlways)
{
    struct Runs
    {
        SortedList list;
        // Nothing before the first row: an empty text stands for it, so that empty
        // series before the first named one make no run.
        std::optional<std::string_view> previous;
        bool firstRowEmpty = false;
    };
    const Column series = MatchColumns(matches).series();
    // Both forms come from one walk: they differ only when the first row's series
    // is empty, which the first form counts as a run of its own.
    Runs runs = matches.folded("series runs", Runs {}, [series](Runs& runs, const PackedRow& row) {
        const std::string_view current
            = OpenTable::ValueOf(row, series).value_or(std::string_view());
        if (!runs.previous) {
            runs.firstRowEmpty = current.empty();
        }
        if (current != runs.previous.value_or(std::string_view())) {
            runs.list.addUtf8(current);
        }
        runs.previous = current;
    });
    if (firstRowAlways && runs.firstRowEmpty) {
        runs.list.addUtf8(std::string_view());
    }
    return std::move(runs.list);
}

void FillEntrySeriesList(OpenTable& matches, SortedList& hiddenList)
{
    hiddenList = SeriesRunList(matches, false);
    matches.moveFirst();
}

} // namespace zorek

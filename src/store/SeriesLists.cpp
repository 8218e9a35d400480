#include "SeriesLists.h"

#include "MatchColumns.h"
#include "OpenTable.h"
#include "SortedList.h"

#include <optional>
#include <string_view>

namespace zorek {

void FillSearchSeriesList(OpenTable& matches, SortedList& hiddenList)
{
    const Column series = MatchColumns(matches).series();
    hiddenList = matches.folded(
        "search series", SortedList {}, [series](SortedList& list, const PackedRow& row) {
            list.addUtf8(OpenTable::ValueOf(row, series).value_or(std::string_view()));
        });
    // Left past the last row, as the walk leaves it.
    matches.moveLast();
    matches.moveNext();
}

SortedList SeriesRunList(OpenTable& matches, bool firstRowAlways)
{
    struct Runs
    {
        SortedList list;
        std::optional<std::string_view> previous; // nothing: before the first row
    };
    const Column series = MatchColumns(matches).series();
    // An empty text before the first row makes an empty first series no run of its own.
    const Runs start = firstRowAlways ? Runs {} : Runs { {}, std::string_view() };
    return matches
        .folded(firstRowAlways ? "series runs from the first row" : "series runs", start,
            [series](Runs& runs, const PackedRow& row) {
                const std::string_view current
                    = OpenTable::ValueOf(row, series).value_or(std::string_view());
                if (!runs.previous || current != *runs.previous) {
                    runs.list.addUtf8(current);
                }
                runs.previous = current;
            })
        .list;
}

void FillEntrySeriesList(OpenTable& matches, SortedList& hiddenList)
{
    hiddenList = SeriesRunList(matches, false);
    matches.moveFirst();
}

} // namespace zorek

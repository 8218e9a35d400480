#include "SeriesLists.h"

#include "MatchColumns.h"
#include "OpenTable.h"
#include "SortedList.h"

namespace zorek {

void FillSearchSeriesList(OpenTable& matches, SortedList& hiddenList)
{
    hiddenList = matches.remembered<SortedList>("search series", [&matches] {
        SortedList list;
        const Column series = MatchColumns(matches).series();
        for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
            list.addUtf8(matches.rawField(series).value_or(std::string_view()));
        }
        return list;
    });
    // Left past the last row, as the walk leaves it.
    matches.moveLast();
    matches.moveNext();
}

void FillEntrySeriesList(OpenTable& matches, SortedList& hiddenList)
{
    hiddenList = matches.remembered<SortedList>("entry series", [&matches] {
        SortedList list;
        const Column series = MatchColumns(matches).series();
        std::string_view previous;
        for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
            const std::string_view current = matches.rawField(series).value_or(std::string_view());
            if (current != previous) {
                list.addUtf8(current);
            }
            previous = current;
        }
        return list;
    });
    matches.moveFirst();
}

} // namespace zorek

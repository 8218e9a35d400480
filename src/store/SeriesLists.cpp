#include "SeriesLists.h"

#include "MatchColumns.h"
#include "OpenTable.h"
#include "SortedList.h"

namespace zorek {

void FillSearchSeriesList(OpenTable& matches, SortedList& hiddenList)
{
    const MatchColumns columns(matches);
    hiddenList.clear();
    matches.moveLast();
    matches.moveFirst();
    if (matches.eof()) {
        return;
    }
    const Column series = columns.series();
    for (; !matches.eof(); matches.moveNext()) {
        hiddenList.addUtf8(matches.rawField(series).value_or(std::string_view()));
    }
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

#include "EntryLists.h"

#include "store/OpenTable.h"
#include "store/SeriesLists.h"
#include "store/SortedList.h"

#include <array>
#include <string_view>

namespace zorek {

void MainXXXX(OpenTable& matches, SortedList& teamList)
{
    teamList.clear();
    const std::array columns = { matches.column(u"team1"), matches.column(u"team2") };
    std::array<std::string_view, 2> previous {};
    for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const auto value = matches.rawField(columns[i]);
            if (value && *value != previous[i]) {
                teamList.addUtf8(*value);
            }
            previous[i] = value.value_or(std::string_view());
        }
    }
    matches.moveFirst();
}

void MainYYY(OpenTable& matches, SortedList& playerList)
{
    playerList.clear();
    const std::array names = { u"ap1", u"ap2", u"ap3", u"ap4", u"bp1", u"bp2", u"bp3", u"bp4",
        u"ab1", u"ab2", u"bb1", u"bb2", u"man", u"player" };
    std::array<Column, names.size()> columns {};
    for (std::size_t i = 0; i < names.size(); ++i) {
        columns[i] = matches.column(names[i]);
    }
    std::array<std::string_view, names.size()> last {};
    for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const auto value = matches.rawField(columns[i]);
            if (value && !value->empty() && *value != last[i]) {
                playerList.addUtf8(*value);
                last[i] = *value;
            }
        }
    }
    playerList.removeAll(QStringLiteral("NIL"));
    matches.moveFirst();
}

QStringList EntrySeriesNames(OpenTable& matches, SortedList& seriesList)
{
    FillEntrySeriesList(matches, seriesList);
    return UniqueEntries(seriesList);
}

} // namespace zorek

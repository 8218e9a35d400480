#include "EntryLists.h"

#include "store/MatchColumns.h"
#include "store/OpenTable.h"
#include "store/PlayerNames.h"
#include "store/SeriesLists.h"
#include "store/SortedList.h"

#include <array>
#include <string_view>

namespace zorek {

void FillEntryTeamNames(OpenTable& matches, SortedList& teamList)
{
    const MatchColumns match(matches);
    teamList.clear();
    const std::array columns = { match.team1(), match.team2() };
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

void FillEntryPlayerNames(OpenTable& matches, SortedList& playerList)
{
    FillPlayerNameList(matches, playerList);
}

QStringList EntrySeriesNames(OpenTable& matches, SortedList& seriesList)
{
    FillEntrySeriesList(matches, seriesList);
    return UniqueEntries(seriesList);
}

} // namespace zorek

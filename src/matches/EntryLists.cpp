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
    teamList = matches.remembered<SortedList>("entry teams", [&matches] {
        SortedList list;
        const MatchColumns match(matches);
        const std::array columns = { match.team1(), match.team2() };
        std::array<std::string_view, 2> previous {};
        for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
            for (std::size_t i = 0; i < columns.size(); ++i) {
                const auto value = matches.rawField(columns[i]);
                if (value && *value != previous[i]) {
                    list.addUtf8(*value);
                }
                previous[i] = value.value_or(std::string_view());
            }
        }
        return list;
    });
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

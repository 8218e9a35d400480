#include "EntryLists.h"

#include "store/MatchColumns.h"
#include "store/OpenTable.h"
#include "store/PlayerNames.h"
#include "store/SeriesLists.h"
#include "store/SortedList.h"

#include <array>
#include <string_view>

namespace zorek {

SortedList EntryTeamList(OpenTable& matches)
{
    struct Teams
    {
        SortedList list;
        std::array<std::string_view, 2> previous {}; // each column's value in the row before
    };
    const MatchColumns match(matches);
    const std::array columns = { match.team1(), match.team2() };
    return matches
        .folded("entry teams", Teams {},
            [columns](Teams& teams, const PackedRow& row) {
                for (std::size_t i = 0; i < columns.size(); ++i) {
                    const auto value = OpenTable::ValueOf(row, columns[i]);
                    if (value && *value != teams.previous[i]) {
                        teams.list.addUtf8(*value);
                    }
                    teams.previous[i] = value.value_or(std::string_view());
                }
            })
        .list;
}

void FillEntryTeamNames(OpenTable& matches, SortedList& teamList)
{
    teamList = EntryTeamList(matches);
    matches.moveFirst();
}

void FillEntryPlayerNames(OpenTable& matches, SortedList& playerList)
{
    FillPlayerNameList(matches, playerList);
}

SortedList::Distinct EntrySeriesNames(OpenTable& matches, SortedList& seriesList)
{
    FillEntrySeriesList(matches, seriesList);
    return seriesList.distinct(false);
}

} // namespace zorek

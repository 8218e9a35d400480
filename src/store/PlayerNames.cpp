#include "PlayerNames.h"

#include "MatchColumns.h"
#include "OpenTable.h"
#include "SortedList.h"

#include <string_view>
#include <vector>

namespace zorek {

SortedList PlayerNameList(OpenTable& matches)
{
    struct Names
    {
        SortedList list;
        std::vector<std::string_view> last; // the last name added from each column
    };
    const std::vector<Column> columns = MatchColumns(matches).playerNames();
    Names names = matches.folded("player names",
        Names { {}, std::vector<std::string_view>(columns.size()) },
        [&columns](Names& names, const PackedRow& row) {
            for (std::size_t i = 0; i < columns.size(); ++i) {
                const auto value = OpenTable::ValueOf(row, columns[i]);
                if (value && !value->empty() && *value != names.last[i]) {
                    names.list.addUtf8(*value);
                    names.last[i] = *value;
                }
            }
        });
    names.list.removeAll(QStringLiteral("NIL"));
    return std::move(names.list);
}

void FillPlayerNameList(OpenTable& matches, SortedList& playerList)
{
    playerList = PlayerNameList(matches);
    matches.moveFirst();
}

} // namespace zorek

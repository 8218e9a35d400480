#include "PlayerNames.h"

#include "MatchColumns.h"
#include "OpenTable.h"
#include "SortedList.h"

#include <string_view>
#include <vector>

namespace zorek {

void FillPlayerNameList(OpenTable& matches, SortedList& playerList)
{
    playerList = matches.remembered<SortedList>("player names", [&matches] {
        SortedList names;
        const std::vector<Column> columns = MatchColumns(matches).playerNames();
        // The views stay valid for the walk: nothing writes to the table meanwhile.
        std::vector<std::string_view> last(columns.size());
        for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
            for (std::size_t i = 0; i < columns.size(); ++i) {
                const auto value = matches.rawField(columns[i]);
                if (value && !value->empty() && *value != last[i]) {
                    names.addUtf8(*value);
                    last[i] = *value;
                }
            }
        }
        names.removeAll(QStringLiteral("NIL"));
        return names;
    });
    matches.moveFirst();
}

} // namespace zorek

#include "PlayerNames.h"

#include "OpenTable.h"
#include "SortedList.h"

#include <array>
#include <string_view>

namespace zorek {

void FillPlayerNameList(OpenTable& matches, SortedList& playerList)
{
    playerList.clear();
    const std::array names = { u"ap1", u"ap2", u"ap3", u"ap4", u"bp1", u"bp2", u"bp3", u"bp4",
        u"ab1", u"ab2", u"bb1", u"bb2", u"man", u"player" };
    std::array<Column, names.size()> columns {};
    for (std::size_t i = 0; i < names.size(); ++i) {
        columns[i] = matches.column(names[i]);
    }
    // The views stay valid for the walk: nothing writes to the table meanwhile.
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

} // namespace zorek

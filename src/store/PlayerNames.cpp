#include "PlayerNames.h"

#include "MatchColumns.h"
#include "OpenTable.h"
#include "SortedList.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace zorek {

namespace {

struct Names
{
    SortedList list;
    std::vector<std::string_view> last; // the last name added from each column
};

// The mark of an empty place, never offered as a name.
constexpr std::string_view kNoName = "NIL";

// A value of a name column counts when it is not empty and differs from the last
// value met in its column. The mark of an empty place counts as a value met, so
// that the name after it is taken in again, but is not a name.
void TakeInRow(Names& names, const PackedRow& row, const std::vector<Column>& columns)
{
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const auto value = OpenTable::ValueOf(row, columns[i]);
        if (value && !value->empty() && *value != names.last[i]) {
            if (*value != kNoName) {
                names.list.addUtf8(*value);
            }
            names.last[i] = *value;
        }
    }
}

// A stretch of rows gathered on its own: the names it adds, with the place (row and
// column) where each was first added. Each column's first name is kept apart: it
// counts only if it differs from the name the stretches before left in that
// column, which is known only when the stretches are put together.
struct Stretch
{
    SortedList list;
    std::vector<std::uint64_t> firstPlaces; // in the list's order of first appearance
    std::vector<std::optional<std::pair<std::string_view, std::uint64_t>>> first; // a column
    std::vector<std::optional<std::string_view>> last; // a column
};

Stretch GatherStretch(const OpenTable::RowValues& rows, std::size_t from, std::size_t to,
    const std::vector<Column>& columns)
{
    Stretch stretch;
    stretch.first.resize(columns.size());
    stretch.last.resize(columns.size());
    for (std::size_t row = from; row < to; ++row) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const auto value = OpenTable::ValueOf(rows[row], columns[i]);
            if (!value || value->empty()) {
                continue;
            }
            const std::uint64_t place = row * columns.size() + i;
            if (!stretch.last[i]) {
                stretch.first[i] = std::pair(*value, place);
            } else if (*value != *stretch.last[i] && stretch.list.addUtf8(*value)) {
                stretch.firstPlaces.push_back(place);
            }
            stretch.last[i] = *value;
        }
    }
    return stretch;
}

// The names of every row at once: stretches of rows gathered side by side, then
// put together in order, each name added where it first came, so that the list is
// the very one a walk row by row makes (the same counts, texts equal but for letter
// case in the same order). The longest of the windows' lists to gather (thirteen
// columns a row, a million rows in a big table) takes a fraction of the time.
Names GatherNames(Names names, const OpenTable::RowValues& rows, const std::vector<Column>& columns,
    GatheringSpread spread)
{
    const std::size_t most = spread.mostStretches > 0
        ? spread.mostStretches
        : std::max<std::size_t>(1, std::thread::hardware_concurrency());
    const std::size_t count = std::clamp<std::size_t>(
        rows.size() / std::max<std::size_t>(1, spread.rowsPerStretch), 1, most);
    const auto bounds = [&rows, count](std::size_t k) { return rows.size() * k / count; };
    std::vector<std::future<Stretch>> others;
    for (std::size_t k = 1; k < count; ++k) {
        try {
            others.push_back(std::async(std::launch::async, GatherStretch, std::cref(rows),
                bounds(k), bounds(k + 1), std::cref(columns)));
        } catch (const std::system_error&) {
            // No thread to spare: gathered here when its turn comes.
            others.push_back(std::async(std::launch::deferred, GatherStretch, std::cref(rows),
                bounds(k), bounds(k + 1), std::cref(columns)));
        }
    }
    std::vector<Stretch> stretches;
    stretches.push_back(GatherStretch(rows, bounds(0), bounds(1), columns));
    for (auto& other : others) {
        stretches.push_back(other.get());
    }

    struct Add
    {
        std::uint64_t place;
        std::string_view text;
        int times;
    };
    std::vector<Add> adds;
    for (const Stretch& stretch : stretches) {
        adds.clear();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (stretch.first[i] && stretch.first[i]->first != names.last[i]) {
                adds.push_back({ stretch.first[i]->second, stretch.first[i]->first, 1 });
            }
            if (stretch.last[i]) {
                names.last[i] = *stretch.last[i];
            }
        }
        std::size_t k = 0;
        stretch.list.forEachDistinct([&](std::string_view text, int times) {
            adds.push_back({ stretch.firstPlaces[k++], text, times });
        });
        std::sort(
            adds.begin(), adds.end(), [](const Add& a, const Add& b) { return a.place < b.place; });
        for (const Add& add : adds) {
            names.list.addUtf8(add.text, add.times);
        }
    }
    return names;
}

} // namespace

SortedList PlayerNameList(OpenTable& matches, GatheringSpread spread)
{
    const std::vector<Column> columns = MatchColumns(matches).playerNames();
    Names names = matches.folded(
        "player names", Names { {}, std::vector<std::string_view>(columns.size()) },
        [&columns, spread](Names start, const OpenTable::RowValues& rows) {
            Names gathered = GatherNames(std::move(start), rows, columns, spread);
            // Taken out of the list the table keeps, while it is this walk's alone:
            // taken out of a copy handed on, it would copy the whole list.
            gathered.list.removeAll(QString::fromLatin1(kNoName.data(), kNoName.size()));
            return gathered;
        },
        [&columns](Names& names, const PackedRow& row) { TakeInRow(names, row, columns); });
    return std::move(names.list);
}

void FillPlayerNameList(OpenTable& matches, SortedList& playerList)
{
    playerList = PlayerNameList(matches);
    matches.moveFirst();
}

} // namespace zorek

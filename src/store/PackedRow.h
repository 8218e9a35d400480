#pragma once

#include "SharedBytes.h"
#include "TextPool.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorek {

// The values of one table row in a single buffer: the count of values, then each
// value's place in the shared text pool (or the mark of a missing value). A
// repeated text (a team, a venue, a player's name) is kept once for every row
// that holds it, so a match row of 47 values takes under 200 bytes, which is what
// keeps a table of a million matches in memory.
// The buffer is shared between copies and never changed: a copy of a row (a
// search's found row) costs no memory, and a changed row is a new buffer.
class PackedRow
{
public:
    PackedRow() = default;
    explicit PackedRow(const std::vector<std::optional<std::string>>& values);
    explicit PackedRow(const std::vector<std::optional<std::string_view>>& values);
    // The same for rows packed one after another (a table as it is read): above
    // keeps the places of the row before, whose repeated values cost no lookup.
    PackedRow(const std::vector<std::optional<std::string_view>>& values,
        std::vector<std::uint32_t>& above);

    int size() const { return static_cast<int>(valueCount()); }
    bool isMissing(int column) const { return place(column) == TextPool::kMissing; }
    std::string_view text(int column) const
    {
        const std::uint32_t at = place(column);
        return at == TextPool::kMissing ? std::string_view() : TextPool::shared().text(at);
    }

    std::vector<std::optional<std::string>> unpack() const;

private:
    static constexpr std::size_t kHeaderSize = 2; // the count of values

    template<typename Values>
    void pack(const Values& values, std::vector<std::uint32_t>* above = nullptr);
    std::size_t valueCount() const
    {
        if (m_bytes.isEmpty()) {
            return 0;
        }
        std::uint16_t count = 0;
        std::memcpy(&count, m_bytes.constData(), 2);
        return count;
    }
    // Read for every value of every row a search walks: kept inline.
    std::uint32_t place(int column) const
    {
        std::uint32_t at = 0;
        std::memcpy(
            &at, m_bytes.constData() + kHeaderSize + static_cast<std::size_t>(column) * 4, 4);
        return at;
    }

    SharedBytes m_bytes;
};

} // namespace zorek

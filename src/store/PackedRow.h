#pragma once

#include "SharedBytes.h"
#include "TextPool.h"

#include <bit>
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
// that holds it, and a place takes three bytes while the pool is under 64 MiB
// (four bytes in a row that names a text beyond), so a match row of 47 values
// takes 160 bytes, which is what keeps a table of a million matches in memory.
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
    // The own column's values are each their row's alone (a key's), or -1.
    PackedRow(const std::vector<std::optional<std::string_view>>& values,
        std::vector<std::uint32_t>& above, int ownColumn);

    int size() const { return static_cast<int>(header() & kCountMask); }
    bool isMissing(int column) const { return place(column) == TextPool::kMissing; }
    std::string_view text(int column) const
    {
        const std::uint32_t at = place(column);
        return at == TextPool::kMissing ? std::string_view() : TextPool::shared().text(at);
    }

    std::vector<std::optional<std::string>> unpack() const;

private:
    // The header: the count of values, and whether the places take four bytes.
    static constexpr std::size_t kHeaderSize = 2;
    static constexpr std::uint16_t kWide = 0x8000;
    static constexpr std::uint16_t kCountMask = 0x7FFF;
    // The three-byte places: the mark of a missing value, and the first place
    // that needs four bytes.
    static constexpr std::uint32_t kNarrowMissing = 0xFFFFFFU;

    template<typename Values>
    void pack(
        const Values& values, std::vector<std::uint32_t>* above = nullptr, int ownColumn = -1);
    std::uint16_t header() const
    {
        std::uint16_t header = 0;
        if (!m_bytes.isEmpty()) {
            std::memcpy(&header, m_bytes.constData(), 2);
        }
        return header;
    }
    // Read for every value of every row a search walks: kept inline. A narrow
    // buffer ends in a spare byte, so its last place reads as four bytes too.
    std::uint32_t place(int column) const
    {
        static_assert(std::endian::native == std::endian::little,
            "a three-byte place is read as the low bytes of four");
        const char* bytes = m_bytes.constData();
        const auto at = static_cast<std::size_t>(column);
        std::uint32_t place = 0;
        if ((header() & kWide) != 0) {
            std::memcpy(&place, bytes + kHeaderSize + at * 4, 4);
            return place;
        }
        std::memcpy(&place, bytes + kHeaderSize + at * 3, 4);
        place &= kNarrowMissing;
        return place == kNarrowMissing ? TextPool::kMissing : place;
    }

    SharedBytes m_bytes;
};

} // namespace zorek

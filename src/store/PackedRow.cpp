/*
 * Packs a row into a header of two bytes followed by the pool places of its values, and turns it
 * back into texts. All three constructors go through pack(), which has the text pool find the
 * places, picks one width for the whole row and writes them. The accessors in the header read that
 * same layout, so both sides must change together.
 */
#include "PackedRow.h"

#include <algorithm>
#include <stdexcept>

namespace zorek {

PackedRow::PackedRow(const std::vector<std::optional<std::string>>& values)
{
    pack(values);
}

PackedRow::PackedRow(const std::vector<std::optional<std::string_view>>& values)
{
    pack(values);
}

PackedRow::PackedRow(const std::vector<std::optional<std::string_view>>& values,
    std::vector<std::uint32_t>& above, int ownColumn)
{
    pack(values, &above, ownColumn);
}

template<typename Values>
void PackedRow::pack(const Values& values, std::vector<std::uint32_t>* above, int ownColumn)
{
    // The top bit of the header marks a wide row, which leaves 15 bits for the count: 32767 values
    // at most.
    if (values.size() > kCountMask) {
        throw std::length_error("a row holds more values than a table may have columns");
    }
    // Found into a buffer of this thread's, then written at the width they need.
    thread_local std::vector<std::uint32_t> places;
    places.resize(values.size());
    TextPool::shared().placesOf(values, places.data(), above, ownColumn);
    // Place 0xFFFFFF itself already needs the wide form, since in three bytes it would read back
    // as missing.
    const bool wide = std::any_of(places.begin(), places.end(),
        [](std::uint32_t place) { return place != TextPool::kMissing && place >= kNarrowMissing; });
    // Three values take 2 + 9 + 1 = 12 bytes narrow, or 2 + 12 = 14 wide.
    m_bytes = SharedBytes(kHeaderSize + values.size() * (wide ? 4 : 3) + (wide ? 0 : 1));
    char* bytes = m_bytes.data();
    const auto header = static_cast<std::uint16_t>(values.size() | (wide ? kWide : 0));
    std::memcpy(bytes, &header, 2);
    bytes += kHeaderSize;
    for (const std::uint32_t place : places) {
        if (wide) {
            std::memcpy(bytes, &place, 4);
            bytes += 4;
        } else {
            const std::uint32_t narrow = place == TextPool::kMissing ? kNarrowMissing : place;
            const char three[3] = { static_cast<char>(narrow & 0xFF),
                static_cast<char>((narrow >> 8) & 0xFF), static_cast<char>(narrow >> 16) };
            std::memcpy(bytes, three, 3);
            bytes += 3;
        }
    }
    if (!wide) {
        *bytes = 0;
    }
}

// A default-built row gives an empty list, and a missing value comes back as nullopt.
std::vector<std::optional<std::string>> PackedRow::unpack() const
{
    std::vector<std::optional<std::string>> values;
    values.reserve(static_cast<std::size_t>(size()));
    for (int i = 0; i < size(); ++i) {
        if (isMissing(i)) {
            values.emplace_back(std::nullopt);
        } else {
            values.emplace_back(std::string(text(i)));
        }
    }
    return values;
}

} // namespace zorek

#pragma once

#include "SharedBytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorek {

// The values of one table row, kept as UTF-8 in a single buffer: the count of
// values and the form of the table that finds them, the table, then the texts.
// Most rows hold only short texts: their table is one length byte a value (0xFF
// for a missing one) and, every 16 values, the two-byte offset where the next run
// begins, so a value is found by adding at most 15 lengths. A row with a text of
// 255 bytes or more keeps end offsets instead (the top bit marks a missing value;
// two bytes each while the texts take under 32 KB, four otherwise). A match row of
// 47 short texts takes a few hundred bytes instead of 47 separate strings, which is
// what keeps a table of a million matches in memory.
// The buffer is shared between copies and never changed: a copy of a row (a
// search's found row) costs no memory, and a changed row is a new buffer.
class PackedRow
{
public:
    PackedRow() = default;
    explicit PackedRow(const std::vector<std::optional<std::string>>& values);
    explicit PackedRow(const std::vector<std::optional<std::string_view>>& values);

    int size() const { return static_cast<int>(valueCount()); }
    bool isMissing(int column) const;
    std::string_view text(int column) const;

    std::vector<std::optional<std::string>> unpack() const;

private:
    template<typename Values> void pack(const Values& values);
    template<typename Values> void packLengths(const Values& values, std::size_t texts);
    template<typename Values> void packOffsets(const Values& values, std::size_t texts);
    std::size_t valueCount() const;
    std::size_t form() const; // 1: lengths, 2 or 4: end offsets of that width
    std::size_t dataStart() const;
    std::uint32_t entry(int column) const; // an end offset
    std::uint32_t missingBit() const;
    std::size_t begin(int column) const;
    std::size_t length(int column) const;

    SharedBytes m_bytes;
};

} // namespace zorek

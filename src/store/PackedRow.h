#pragma once

#include "SharedBytes.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorek {

namespace packed {

// The count of values (two bytes) and the form of the table (one byte).
inline constexpr std::size_t kHeaderSize = 3;
inline constexpr std::size_t kLengthsForm = 1;
inline constexpr unsigned char kMissingLength = 0xFF;
inline constexpr std::size_t kRun = 16; // values between the offsets of the lengths form
inline constexpr std::size_t kShortTexts = 0x8000; // texts below this take two-byte offsets

inline constexpr std::size_t runOffsets(std::size_t values)
{
    return values == 0 ? 0 : (values - 1) / kRun;
}

} // namespace packed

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

// The accessors are inline: a search or a list reads them for every value of
// every row.
inline std::size_t PackedRow::valueCount() const
{
    if (m_bytes.isEmpty()) {
        return 0;
    }
    std::uint16_t count = 0;
    std::memcpy(&count, m_bytes.constData(), 2);
    return count;
}

inline std::size_t PackedRow::form() const
{
    return static_cast<unsigned char>(m_bytes.constData()[2]);
}

inline std::size_t PackedRow::dataStart() const
{
    const std::size_t count = valueCount();
    if (form() == packed::kLengthsForm) {
        return packed::kHeaderSize + count + packed::runOffsets(count) * 2;
    }
    return packed::kHeaderSize + count * form();
}

inline std::uint32_t PackedRow::missingBit() const
{
    return form() == 2 ? 0x8000U : 0x80000000U;
}

inline std::uint32_t PackedRow::entry(int column) const
{
    const char* at
        = m_bytes.constData() + packed::kHeaderSize + static_cast<std::size_t>(column) * form();
    if (form() == 2) {
        std::uint16_t narrow = 0;
        std::memcpy(&narrow, at, 2);
        return narrow;
    }
    std::uint32_t value = 0;
    std::memcpy(&value, at, 4);
    return value;
}

inline std::size_t PackedRow::length(int column) const
{
    const auto stored = static_cast<unsigned char>(
        m_bytes.constData()[packed::kHeaderSize + static_cast<std::size_t>(column)]);
    return stored == packed::kMissingLength ? 0 : stored;
}

inline std::size_t PackedRow::begin(int column) const
{
    if (form() == packed::kLengthsForm) {
        const auto index = static_cast<std::size_t>(column);
        const std::size_t run = index / packed::kRun;
        std::size_t offset = 0;
        if (run > 0) {
            std::uint16_t stored = 0;
            std::memcpy(&stored,
                m_bytes.constData() + packed::kHeaderSize + valueCount() + (run - 1) * 2, 2);
            offset = stored;
        }
        for (std::size_t i = run * packed::kRun; i < index; ++i) {
            offset += length(static_cast<int>(i));
        }
        return offset;
    }
    return column == 0 ? 0 : entry(column - 1) & ~missingBit();
}

inline bool PackedRow::isMissing(int column) const
{
    if (form() == packed::kLengthsForm) {
        return static_cast<unsigned char>(
                   m_bytes.constData()[packed::kHeaderSize + static_cast<std::size_t>(column)])
            == packed::kMissingLength;
    }
    return (entry(column) & missingBit()) != 0;
}

inline std::string_view PackedRow::text(int column) const
{
    const std::size_t from = begin(column);
    const std::size_t size
        = form() == packed::kLengthsForm ? length(column) : (entry(column) & ~missingBit()) - from;
    return { m_bytes.constData() + dataStart() + from, size };
}

} // namespace zorek

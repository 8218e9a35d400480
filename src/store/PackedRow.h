#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorek {

// The values of one table row, kept as UTF-8 in a single buffer: the count and the
// width of the offsets, a table of end offsets (the top bit marks a missing value;
// two bytes each while the texts take under 32 KB, four otherwise) followed by the
// texts. A match row of 47 short texts takes a few hundred bytes instead of 47
// separate strings, which is what keeps a table of a million matches in memory.
// The buffer is shared between copies and never changed: a copy of a row (a
// search's found row) costs no memory, and a changed row is a new buffer.
class PackedRow
{
public:
    PackedRow() = default;
    explicit PackedRow(const std::vector<std::optional<std::string>>& values);
    explicit PackedRow(const std::vector<std::optional<std::string_view>>& values);

    int size() const { return static_cast<int>(offsetCount()); }
    bool isMissing(int column) const;
    std::string_view text(int column) const;

    std::vector<std::optional<std::string>> unpack() const;

private:
    template<typename Values> void pack(const Values& values);
    std::size_t offsetCount() const;
    std::size_t entryWidth() const;
    std::size_t dataStart() const;
    std::uint32_t entry(int column) const;
    std::uint32_t missingBit() const;
    std::size_t begin(int column) const;

    QByteArray m_bytes;
};

} // namespace zorek

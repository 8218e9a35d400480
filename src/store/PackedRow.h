#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorek {

// The values of one table row, kept as UTF-8 in a single buffer: a table of end
// offsets (the top bit marks a missing value) followed by the texts. A match row
// of 47 short texts takes a few hundred bytes instead of 47 separate strings,
// which is what keeps a whole table of 100,000 matches small in memory.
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
    std::uint32_t entry(int column) const;
    std::size_t begin(int column) const;

    std::string m_bytes;
};

} // namespace zorek

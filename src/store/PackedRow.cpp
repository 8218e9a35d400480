#include "PackedRow.h"

#include <cstring>

namespace zorek {

namespace {

constexpr std::uint32_t kMissingBit = 0x80000000U;
constexpr std::size_t kEntrySize = sizeof(std::uint32_t);

} // namespace

PackedRow::PackedRow(const std::vector<std::optional<std::string>>& values)
{
    pack(values);
}

PackedRow::PackedRow(const std::vector<std::optional<std::string_view>>& values)
{
    pack(values);
}

template<typename Values> void PackedRow::pack(const Values& values)
{
    const std::size_t header = values.size() * kEntrySize + kEntrySize;
    std::size_t total = header;
    for (const auto& value : values) {
        total += value ? value->size() : 0;
    }
    m_bytes.resize(total);
    const auto count = static_cast<std::uint32_t>(values.size());
    std::memcpy(m_bytes.data(), &count, kEntrySize);
    std::size_t end = header;
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::uint32_t entryValue = 0;
        if (values[i]) {
            std::memcpy(m_bytes.data() + end, values[i]->data(), values[i]->size());
            end += values[i]->size();
            entryValue = static_cast<std::uint32_t>(end);
        } else {
            entryValue = static_cast<std::uint32_t>(end) | kMissingBit;
        }
        std::memcpy(m_bytes.data() + kEntrySize + i * kEntrySize, &entryValue, kEntrySize);
    }
}

std::size_t PackedRow::offsetCount() const
{
    if (m_bytes.empty()) {
        return 0;
    }
    std::uint32_t count = 0;
    std::memcpy(&count, m_bytes.data(), kEntrySize);
    return count;
}

std::uint32_t PackedRow::entry(int column) const
{
    std::uint32_t value = 0;
    std::memcpy(&value, m_bytes.data() + kEntrySize + static_cast<std::size_t>(column) * kEntrySize,
        kEntrySize);
    return value;
}

std::size_t PackedRow::begin(int column) const
{
    if (column == 0) {
        return offsetCount() * kEntrySize + kEntrySize;
    }
    return entry(column - 1) & ~kMissingBit;
}

bool PackedRow::isMissing(int column) const
{
    return (entry(column) & kMissingBit) != 0;
}

std::string_view PackedRow::text(int column) const
{
    const std::size_t from = begin(column);
    const std::size_t to = entry(column) & ~kMissingBit;
    return { m_bytes.data() + from, to - from };
}

std::vector<std::optional<std::string>> PackedRow::unpack() const
{
    std::vector<std::optional<std::string>> values;
    values.reserve(offsetCount());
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

#include "PackedRow.h"

#include <cstring>

namespace zorek {

namespace {

// The count of values (two bytes) and the width of each offset (one byte).
constexpr std::size_t kHeaderSize = 3;
constexpr std::size_t kShortTexts = 0x8000; // texts below this take two-byte offsets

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
    std::size_t texts = 0;
    for (const auto& value : values) {
        texts += value ? value->size() : 0;
    }
    const std::size_t width = texts < kShortTexts ? 2 : 4;
    const std::uint32_t missing = width == 2 ? 0x8000U : 0x80000000U;
    const std::size_t start = kHeaderSize + values.size() * width;
    m_bytes = QByteArray(static_cast<qsizetype>(start + texts), Qt::Uninitialized);
    char* bytes = m_bytes.data();
    const auto count = static_cast<std::uint16_t>(values.size());
    std::memcpy(bytes, &count, 2);
    bytes[2] = static_cast<char>(width);
    std::size_t end = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::uint32_t entryValue = 0;
        if (values[i]) {
            std::memcpy(bytes + start + end, values[i]->data(), values[i]->size());
            end += values[i]->size();
            entryValue = static_cast<std::uint32_t>(end);
        } else {
            entryValue = static_cast<std::uint32_t>(end) | missing;
        }
        if (width == 2) {
            const auto narrow = static_cast<std::uint16_t>(entryValue);
            std::memcpy(bytes + kHeaderSize + i * 2, &narrow, 2);
        } else {
            std::memcpy(bytes + kHeaderSize + i * 4, &entryValue, 4);
        }
    }
}

std::size_t PackedRow::offsetCount() const
{
    if (m_bytes.isEmpty()) {
        return 0;
    }
    std::uint16_t count = 0;
    std::memcpy(&count, m_bytes.constData(), 2);
    return count;
}

std::size_t PackedRow::entryWidth() const
{
    return static_cast<unsigned char>(m_bytes.constData()[2]);
}

std::size_t PackedRow::dataStart() const
{
    return kHeaderSize + offsetCount() * entryWidth();
}

std::uint32_t PackedRow::missingBit() const
{
    return entryWidth() == 2 ? 0x8000U : 0x80000000U;
}

std::uint32_t PackedRow::entry(int column) const
{
    const char* at
        = m_bytes.constData() + kHeaderSize + static_cast<std::size_t>(column) * entryWidth();
    if (entryWidth() == 2) {
        std::uint16_t narrow = 0;
        std::memcpy(&narrow, at, 2);
        return narrow;
    }
    std::uint32_t value = 0;
    std::memcpy(&value, at, 4);
    return value;
}

std::size_t PackedRow::begin(int column) const
{
    return column == 0 ? 0 : entry(column - 1) & ~missingBit();
}

bool PackedRow::isMissing(int column) const
{
    return (entry(column) & missingBit()) != 0;
}

std::string_view PackedRow::text(int column) const
{
    const std::size_t from = begin(column);
    const std::size_t to = entry(column) & ~missingBit();
    return { m_bytes.constData() + dataStart() + from, to - from };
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

#include "PackedRow.h"

#include <cstring>

namespace zorek {

namespace {

// The count of values (two bytes) and the form of the table (one byte).
constexpr std::size_t kHeaderSize = 3;
constexpr std::size_t kLengthsForm = 1;
constexpr unsigned char kMissingLength = 0xFF;
constexpr std::size_t kRun = 16; // values between the offsets of the lengths form
constexpr std::size_t kShortTexts = 0x8000; // texts below this take two-byte offsets

std::size_t runOffsets(std::size_t values)
{
    return values == 0 ? 0 : (values - 1) / kRun;
}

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
    bool allShort = true;
    for (const auto& value : values) {
        if (value) {
            texts += value->size();
            allShort = allShort && value->size() < kMissingLength;
        }
    }
    if (allShort && texts < 0x10000) {
        packLengths(values, texts);
    } else {
        packOffsets(values, texts);
    }
}

template<typename Values> void PackedRow::packLengths(const Values& values, std::size_t texts)
{
    const std::size_t runs = runOffsets(values.size());
    const std::size_t start = kHeaderSize + values.size() + runs * 2;
    m_bytes = SharedBytes(start + texts);
    char* bytes = m_bytes.data();
    const auto count = static_cast<std::uint16_t>(values.size());
    std::memcpy(bytes, &count, 2);
    bytes[2] = static_cast<char>(kLengthsForm);
    std::size_t end = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0 && i % kRun == 0) {
            const auto offset = static_cast<std::uint16_t>(end);
            std::memcpy(bytes + kHeaderSize + values.size() + (i / kRun - 1) * 2, &offset, 2);
        }
        if (values[i]) {
            bytes[kHeaderSize + i] = static_cast<char>(values[i]->size());
            std::memcpy(bytes + start + end, values[i]->data(), values[i]->size());
            end += values[i]->size();
        } else {
            bytes[kHeaderSize + i] = static_cast<char>(kMissingLength);
        }
    }
}

template<typename Values> void PackedRow::packOffsets(const Values& values, std::size_t texts)
{
    const std::size_t width = texts < kShortTexts ? 2 : 4;
    const std::uint32_t missing = width == 2 ? 0x8000U : 0x80000000U;
    const std::size_t start = kHeaderSize + values.size() * width;
    m_bytes = SharedBytes(start + texts);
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

std::size_t PackedRow::valueCount() const
{
    if (m_bytes.isEmpty()) {
        return 0;
    }
    std::uint16_t count = 0;
    std::memcpy(&count, m_bytes.constData(), 2);
    return count;
}

std::size_t PackedRow::form() const
{
    return static_cast<unsigned char>(m_bytes.constData()[2]);
}

std::size_t PackedRow::dataStart() const
{
    const std::size_t count = valueCount();
    if (form() == kLengthsForm) {
        return kHeaderSize + count + runOffsets(count) * 2;
    }
    return kHeaderSize + count * form();
}

std::uint32_t PackedRow::missingBit() const
{
    return form() == 2 ? 0x8000U : 0x80000000U;
}

std::uint32_t PackedRow::entry(int column) const
{
    const char* at = m_bytes.constData() + kHeaderSize + static_cast<std::size_t>(column) * form();
    if (form() == 2) {
        std::uint16_t narrow = 0;
        std::memcpy(&narrow, at, 2);
        return narrow;
    }
    std::uint32_t value = 0;
    std::memcpy(&value, at, 4);
    return value;
}

std::size_t PackedRow::length(int column) const
{
    const auto stored = static_cast<unsigned char>(
        m_bytes.constData()[kHeaderSize + static_cast<std::size_t>(column)]);
    return stored == kMissingLength ? 0 : stored;
}

std::size_t PackedRow::begin(int column) const
{
    if (form() == kLengthsForm) {
        const auto index = static_cast<std::size_t>(column);
        const std::size_t run = index / kRun;
        std::size_t offset = 0;
        if (run > 0) {
            std::uint16_t stored = 0;
            std::memcpy(
                &stored, m_bytes.constData() + kHeaderSize + valueCount() + (run - 1) * 2, 2);
            offset = stored;
        }
        for (std::size_t i = run * kRun; i < index; ++i) {
            offset += length(static_cast<int>(i));
        }
        return offset;
    }
    return column == 0 ? 0 : entry(column - 1) & ~missingBit();
}

bool PackedRow::isMissing(int column) const
{
    if (form() == kLengthsForm) {
        return static_cast<unsigned char>(
                   m_bytes.constData()[kHeaderSize + static_cast<std::size_t>(column)])
            == kMissingLength;
    }
    return (entry(column) & missingBit()) != 0;
}

std::string_view PackedRow::text(int column) const
{
    const std::size_t from = begin(column);
    const std::size_t size
        = form() == kLengthsForm ? length(column) : (entry(column) & ~missingBit()) - from;
    return { m_bytes.constData() + dataStart() + from, size };
}

std::vector<std::optional<std::string>> PackedRow::unpack() const
{
    std::vector<std::optional<std::string>> values;
    values.reserve(valueCount());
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

#include "PackedRow.h"

#include <cstring>

namespace zorek {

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
            allShort = allShort && value->size() < packed::kMissingLength;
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
    const std::size_t runs = packed::runOffsets(values.size());
    const std::size_t start = packed::kHeaderSize + values.size() + runs * 2;
    m_bytes = SharedBytes(start + texts);
    char* bytes = m_bytes.data();
    const auto count = static_cast<std::uint16_t>(values.size());
    std::memcpy(bytes, &count, 2);
    bytes[2] = static_cast<char>(packed::kLengthsForm);
    std::size_t end = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0 && i % packed::kRun == 0) {
            const auto offset = static_cast<std::uint16_t>(end);
            std::memcpy(bytes + packed::kHeaderSize + values.size() + (i / packed::kRun - 1) * 2,
                &offset, 2);
        }
        if (values[i]) {
            bytes[packed::kHeaderSize + i] = static_cast<char>(values[i]->size());
            std::memcpy(bytes + start + end, values[i]->data(), values[i]->size());
            end += values[i]->size();
        } else {
            bytes[packed::kHeaderSize + i] = static_cast<char>(packed::kMissingLength);
        }
    }
}

template<typename Values> void PackedRow::packOffsets(const Values& values, std::size_t texts)
{
    const std::size_t width = texts < packed::kShortTexts ? 2 : 4;
    const std::uint32_t missing = width == 2 ? 0x8000U : 0x80000000U;
    const std::size_t start = packed::kHeaderSize + values.size() * width;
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
            std::memcpy(bytes + packed::kHeaderSize + i * 2, &narrow, 2);
        } else {
            std::memcpy(bytes + packed::kHeaderSize + i * 4, &entryValue, 4);
        }
    }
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

#include "PackedRow.h"

namespace zorek {

PackedRow::PackedRow(const std::vector<std::optional<std::string>>& values)
{
    pack(values);
}

PackedRow::PackedRow(const std::vector<std::optional<std::string_view>>& values)
{
    pack(values);
}

PackedRow::PackedRow(
    const std::vector<std::optional<std::string_view>>& values, std::vector<std::uint32_t>& above)
{
    pack(values, &above);
}

template<typename Values>
void PackedRow::pack(const Values& values, std::vector<std::uint32_t>* above)
{
    m_bytes = SharedBytes(kHeaderSize + values.size() * 4);
    char* bytes = m_bytes.data();
    const auto count = static_cast<std::uint16_t>(values.size());
    std::memcpy(bytes, &count, 2);
    TextPool::shared().placesOf(values, bytes + kHeaderSize, above);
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

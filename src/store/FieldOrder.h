#pragma once

#include <cstddef>

namespace zorek {

// Whether a field table lists its fields in the order of their enumeration, so
// that a field's number is its place in the table (and its column's).
template<typename Fields> constexpr bool ListedInFieldOrder(const Fields& fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (static_cast<std::size_t>(fields[i].field) != i) {
            return false;
        }
    }
    return true;
}

} // namespace zorek

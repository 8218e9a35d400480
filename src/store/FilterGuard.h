#pragma once

namespace zorek {

class OpenTable;

// Clears a table's filter when a search ends, whichever way it ends, and where
// the search says so goes back to the first row.
class FilterGuard
{
public:
    enum class Then
    {
        Stay,
        MoveFirst,
    };

    explicit FilterGuard(OpenTable& table, Then then = Then::Stay);
    ~FilterGuard();
    FilterGuard(const FilterGuard&) = delete;
    FilterGuard& operator=(const FilterGuard&) = delete;

private:
    OpenTable& m_table;
    Then m_then;
};

} // namespace zorek

#include "FilterGuard.h"

#include "OpenTable.h"

namespace zorek {

FilterGuard::FilterGuard(OpenTable& table, Then then)
    : m_table(table)
    , m_then(then)
{ }

FilterGuard::~FilterGuard()
{
    m_table.clearFilter();
    if (m_then == Then::MoveFirst) {
        m_table.moveFirst();
    }
}

} // namespace zorek

#pragma once

#include <QString>

#include <cstdint>

namespace zorek::sql {
class Connection;
}

namespace zorek {

// The rows of the other tables that belong to one match (an imported match's
// scorecard, its people's places on the card) and go with it when it is deleted,
// as one text; empty when there are none.
QString MatchDependentsOf(sql::Connection& connection, std::int64_t odi);

// Puts them back, once the match's row is back. Throws StoreError for a damaged
// text or a row the file refuses.
void RestoreMatchDependents(sql::Connection& connection, const QString& dependents);

} // namespace zorek

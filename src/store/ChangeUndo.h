#pragma once

#include <QString>

#include <cstdint>

namespace zorek {

class Session;

// Takes back one change of the history: every row it wrote goes back to what it
// was, the last first (a stored row is removed, a removed row comes back with its
// id and what it took along, a changed row gets its values back), and the careers
// of the people it touches are derived again, all in one transaction whose lines
// carry the name given ("undone", "redone"). Gives the number of the change that
// took it back, which can be taken back in its turn. Throws StoreError (nothing
// then changed), also when the change is not in the history, a row it wrote is
// gone, or a row it wrote was changed after it (a value differs from the one the
// change left).
std::int64_t TakeBackChange(Session& session, std::int64_t change, const QString& what);

} // namespace zorek

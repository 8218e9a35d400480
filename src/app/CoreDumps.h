#pragma once

namespace zorek {

// The program's memory holds the database password and the typed login while it
// runs: a crash must not leave them in a core file for others to read. Returns
// false when the limit could not be set.
bool TurnOffCoreDumps();

} // namespace zorek

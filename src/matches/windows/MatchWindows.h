#pragma once

#include <cstdint>

namespace zorek {

class AppContext;

// Makes the match recording windows known to the main window's commands.
void RegisterMatchWindows(AppContext& context);

// "Correct…": the match entry window, filled with the stored card of the match
// with the id, in front. A card typed there and not stored is only given up when
// the operator agrees.
void OpenMatchCorrection(AppContext& context, std::int64_t id);

} // namespace zorek

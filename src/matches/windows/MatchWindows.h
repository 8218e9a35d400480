#pragma once

#include <cstdint>

namespace zorek {

class AppContext;

// Makes the match recording windows known to the main window's commands.
void RegisterMatchWindows(AppContext& context);

// "Correct…": an imported match's whole scorecard in a window of its own, in
// front of the window it was asked from (one such window a match: asked again,
// it comes to the front); a card typed by hand in the match entry.
void OpenMatchCorrection(AppContext& context, std::int64_t id);

// The match entry window, filled with the stored card of the match with the id,
// in front. A card typed there and not stored is only given up when the
// operator agrees.
void OpenCardCorrection(AppContext& context, std::int64_t id);

} // namespace zorek

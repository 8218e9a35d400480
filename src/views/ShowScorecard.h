#pragma once

#include <cstdint>

class QWidget;

namespace zorek {

class AppContext;
class ScorecardWindow;

// Opens the whole scorecard of the stored match in the owner's scorecard window
// (made the first time, then reused); a match without one opens nothing, and a
// read that fails is told. Returns the window shown, if any.
ScorecardWindow* ShowScorecard(AppContext& context, QWidget* owner, std::int64_t odi);

} // namespace zorek

#pragma once

#include <cstdint>

namespace zorek {

class AppContext;

// Opens the whole scorecard of the stored match as a page, as the other pages
// open; a match without one opens nothing, and a read that fails is told.
void ShowScorecardPage(AppContext& context, std::int64_t odi);

} // namespace zorek

#pragma once

namespace zorek {

class AppContext;

// Makes the players' windows known to the window registry.
void RegisterPlayerWindows(AppContext& context);

} // namespace zorek

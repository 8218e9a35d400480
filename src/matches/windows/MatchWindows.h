#pragma once

namespace zorek {

class AppContext;

// Makes the match recording windows known to the main window's commands.
void RegisterMatchWindows(AppContext& context);

} // namespace zorek

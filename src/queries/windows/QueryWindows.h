#pragma once

namespace zorek {

class AppContext;

// Makes the search windows known to the main window's commands.
void RegisterQueryWindows(AppContext& context);

} // namespace zorek

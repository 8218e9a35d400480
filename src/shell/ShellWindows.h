#pragma once

namespace zorek {

class AppContext;

// Makes the desktop panels and the password window known to the window registry.
void RegisterShellWindows(AppContext& context);

} // namespace zorek

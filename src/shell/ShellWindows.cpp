#include "ShellWindows.h"

#include "ChangePasswordWindow.h"
#include "StartBar.h"
#include "StartPanel.h"
#include "WelcomePanel.h"
#include "ui/AppContext.h"
#include "ui/WindowRegistry.h"

namespace zorek {

void RegisterShellWindows(AppContext& context)
{
    WindowRegistry& windows = context.windows();
    // The panels have no buttons; they stay until the main window goes.
    windows.add(WindowId::WelcomePanel, [&context] { return new WelcomePanel(context); });
    windows.add(WindowId::StartBar, [&context] { return new StartBar(context); });
    windows.add(WindowId::StartPanel, [&context] { return new StartPanel(context); });
    windows.add(WindowId::ChangePassword, [&context] { return new ChangePasswordWindow(context); });
}

} // namespace zorek

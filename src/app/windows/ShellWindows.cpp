#include "ShellWindows.h"

#include "AppContext.h"
#include "ChangePasswordWindow.h"
#include "StartBar.h"
#include "StartPanel.h"
#include "WelcomePanel.h"
#include "WindowRegistry.h"

namespace zorek {

void RegisterShellWindows(AppContext& context)
{
    WindowRegistry& windows = context.windows();
    // The panels have no buttons; they stay until the main window goes.
    windows.add(
        QStringLiteral("frmSplash1"), WindowRegistry::Placement::Child,
        [&context] { return new WelcomePanel(context); }, false);
    windows.add(
        QStringLiteral("frmSplash2"), WindowRegistry::Placement::Child,
        [&context] { return new StartBar(context); }, false);
    windows.add(
        QStringLiteral("frmSplash3"), WindowRegistry::Placement::Child,
        [&context] { return new StartPanel(context); }, false);
    windows.add(QStringLiteral("Form6"), WindowRegistry::Placement::Child,
        [&context] { return new ChangePasswordWindow(context); });
}

} // namespace zorek

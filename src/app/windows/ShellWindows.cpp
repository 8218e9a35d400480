#include "ShellWindows.h"

#include "AppContext.h"
#include "Form6.h"
#include "FrmSplash1.h"
#include "FrmSplash2.h"
#include "FrmSplash3.h"
#include "WindowRegistry.h"

namespace zorek {

void RegisterShellWindows(AppContext& context)
{
    WindowRegistry& windows = context.windows();
    // The panels have no buttons; they stay until the main window goes.
    windows.add(
        QStringLiteral("frmSplash1"), WindowRegistry::Placement::Child,
        [&context] { return new FrmSplash1(context); }, false);
    windows.add(
        QStringLiteral("frmSplash2"), WindowRegistry::Placement::Child,
        [&context] { return new FrmSplash2(context); }, false);
    windows.add(
        QStringLiteral("frmSplash3"), WindowRegistry::Placement::Child,
        [&context] { return new FrmSplash3(context); }, false);
    windows.add(QStringLiteral("Form6"), WindowRegistry::Placement::Child,
        [&context] { return new Form6(context); });
}

} // namespace zorek

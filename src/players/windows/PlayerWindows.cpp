#include "PlayerWindows.h"

#include "Display.h"
#include "Form5.h"
#include "Form7.h"
#include "Form8.h"
#include "Form9.h"
#include "app/windows/AppContext.h"
#include "app/windows/WindowRegistry.h"

#include <memory>

namespace zorek {

void RegisterPlayerWindows(AppContext& context)
{
    WindowRegistry& windows = context.windows();
    auto form5State = std::make_shared<Form5State>();
    windows.add(QStringLiteral("Form5"), WindowRegistry::Placement::Child,
        [&context, form5State] { return new Form5(context, *form5State); });
    windows.add(QStringLiteral("Form7"), WindowRegistry::Placement::Child,
        [&context] { return new Form7(context); });
    windows.add(QStringLiteral("Form8"), WindowRegistry::Placement::Child,
        [&context] { return new Form8(context); });
    windows.add(QStringLiteral("Form9"), WindowRegistry::Placement::Child,
        [&context] { return new Form9(context); });
    // The card has no buttons to minimise it.
    windows.add(
        QStringLiteral("Display"), WindowRegistry::Placement::Child,
        [&context] { return new Display(context); }, false);
}

} // namespace zorek

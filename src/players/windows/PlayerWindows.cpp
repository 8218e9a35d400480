#include "PlayerWindows.h"

#include "AddPlayerWindow.h"
#include "PerformanceSearchWindow.h"
#include "PlayerCardWindow.h"
#include "PlayerSearchWindow.h"
#include "UpdatePlayerWindow.h"
#include "app/windows/AppContext.h"
#include "app/windows/WindowRegistry.h"

#include <memory>

namespace zorek {

void RegisterPlayerWindows(AppContext& context)
{
    WindowRegistry& windows = context.windows();
    auto form5State = std::make_shared<PerformanceSearchState>();
    windows.add(QStringLiteral("Form5"), WindowRegistry::Placement::Child,
        [&context, form5State] { return new PerformanceSearchWindow(context, *form5State); });
    windows.add(QStringLiteral("Form7"), WindowRegistry::Placement::Child,
        [&context] { return new AddPlayerWindow(context); });
    windows.add(QStringLiteral("Form8"), WindowRegistry::Placement::Child,
        [&context] { return new UpdatePlayerWindow(context); });
    windows.add(QStringLiteral("Form9"), WindowRegistry::Placement::Child,
        [&context] { return new PlayerSearchWindow(context); });
    // The card has no buttons to minimise it.
    windows.add(
        QStringLiteral("Display"), WindowRegistry::Placement::Child,
        [&context] { return new PlayerCardWindow(context); }, false);
}

} // namespace zorek

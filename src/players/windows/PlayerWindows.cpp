#include "PlayerWindows.h"

#include "AddPlayerWindow.h"
#include "PerformanceSearchWindow.h"
#include "PlayerCardWindow.h"
#include "PlayerSearchWindow.h"
#include "UpdatePlayerWindow.h"
#include "ui/AppContext.h"
#include "ui/WindowRegistry.h"

#include <memory>

namespace zorek {

void RegisterPlayerWindows(AppContext& context)
{
    WindowRegistry& windows = context.windows();
    auto form5State = std::make_shared<PerformanceSearchState>();
    windows.add(WindowId::PerformanceSearch,
        [&context, form5State] { return new PerformanceSearchWindow(context, *form5State); });
    windows.add(WindowId::AddPlayer, [&context] { return new AddPlayerWindow(context); });
    windows.add(WindowId::UpdatePlayer, [&context] { return new UpdatePlayerWindow(context); });
    windows.add(WindowId::PlayerSearch, [&context] { return new PlayerSearchWindow(context); });
    // The card has no buttons to minimise it.
    windows.add(WindowId::PlayerCard, [&context] { return new PlayerCardWindow(context); });
}

} // namespace zorek

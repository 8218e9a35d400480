#include "QueryWindows.h"

#include "RecordsWindow.h"
#include "SeriesSearchWindow.h"
#include "TeamSearchWindow.h"
#include "ui/AppContext.h"
#include "ui/WindowRegistry.h"

#include <memory>

namespace zorek {

void RegisterQueryWindows(AppContext& context)
{
    auto form2State = std::make_shared<TeamSearchState>();
    context.windows().add(WindowId::TeamSearch,
        [&context, form2State] { return new TeamSearchWindow(context, *form2State); });
    auto form1State = std::make_shared<SeriesSearchState>();
    context.windows().add(WindowId::SeriesSearch,
        [&context, form1State] { return new SeriesSearchWindow(context, *form1State); });
    context.windows().add(WindowId::Records, [&context] { return new RecordsWindow(context); });
}

} // namespace zorek

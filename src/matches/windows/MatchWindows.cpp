#include "MatchWindows.h"

#include "MatchDeletionWindow.h"
#include "MatchEntryWindow.h"
#include "SeriesDetailsWindow.h"
#include "app/windows/AppContext.h"
#include "app/windows/WindowRegistry.h"

#include <memory>

namespace zorek {

void RegisterMatchWindows(AppContext& context)
{
    // The windows' own values live as long as the registry, across loads.
    auto frm1State = std::make_shared<MatchEntryState>();
    context.windows().add(WindowId::MatchEntry,
        [&context, frm1State] { return new MatchEntryWindow(context, *frm1State); });
    auto form3State = std::make_shared<MatchDeletionState>();
    context.windows().add(WindowId::MatchDeletion,
        [&context, form3State] { return new MatchDeletionWindow(context, *form3State); });
    auto form4State = std::make_shared<SeriesDetailsState>();
    context.windows().add(WindowId::SeriesDetails,
        [&context, form4State] { return new SeriesDetailsWindow(context, *form4State); });
}

} // namespace zorek

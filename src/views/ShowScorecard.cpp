#include "ShowScorecard.h"

#include "ScorecardWindow.h"
#include "queries/FullScorecard.h"
#include "store/StoreError.h"
#include "ui/AppContext.h"

namespace zorek {

ScorecardWindow* ShowScorecard(AppContext& context, QWidget* owner, std::int64_t odi)
{
    try {
        const auto card = FullScorecardOf(context.session(), odi);
        if (!card) {
            return nullptr;
        }
        auto* window = owner->findChild<ScorecardWindow*>(QString(), Qt::FindDirectChildrenOnly);
        if (window == nullptr) {
            window = new ScorecardWindow(context, owner);
        }
        window->showScorecard(*card);
        return window;
    } catch (const StoreError& error) {
        context.tellFailure(QStringLiteral("The scorecard could not be read"), error);
    }
    return nullptr;
}

} // namespace zorek

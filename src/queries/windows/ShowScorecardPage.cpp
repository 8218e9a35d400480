#include "ShowScorecardPage.h"

#include "ShowReportPage.h"
#include "app/toolkit/MessageService.h"
#include "app/windows/AppContext.h"
#include "queries/FullScorecard.h"
#include "queries/ScorecardPage.h"
#include "store/FailureReason.h"
#include "store/StoreError.h"

namespace zorek {

void ShowScorecardPage(AppContext& context, std::int64_t odi)
{
    try {
        if (const auto card = FullScorecardOf(context.session(), odi)) {
            ShowReportPage(context, ScorecardPage(*card));
        }
    } catch (const StoreError& error) {
        context.messages().tell(
            QStringLiteral("The scorecard could not be read: ") + FailureReason(error) + u'.',
            QStringLiteral("Message"));
    }
}

} // namespace zorek

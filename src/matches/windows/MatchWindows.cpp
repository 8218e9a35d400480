#include "MatchWindows.h"

#include "MatchDeletionWindow.h"
#include "MatchEntryWindow.h"
#include "ScorecardCorrectionWindow.h"
#include "SeriesDetailsWindow.h"
#include "store/MatchColumns.h"
#include "store/StoreError.h"
#include "ui/AppContext.h"
#include "ui/MessageService.h"
#include "ui/WindowRegistry.h"

#include <QApplication>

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

void OpenMatchCorrection(AppContext& context, std::int64_t id)
{
    try {
        const std::optional<CorrectableScorecard> scorecard
            = CorrectableScorecardOf(context.session(), id);
        if (!scorecard) {
            OpenCardCorrection(context, id);
            return;
        }
        QWidget* cameFrom = QApplication::activeWindow();
        for (QWidget* open : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<ScorecardCorrectionWindow*>(open);
            if (window != nullptr && window->match() == id && window->isVisible()) {
                window->raise();
                window->activateWindow();
                return;
            }
        }
        auto* window = new ScorecardCorrectionWindow(context, *scorecard, cameFrom, cameFrom);
        if (cameFrom != nullptr) {
            // In front of the window it was asked from, over its middle.
            QRect place = window->frameGeometry();
            place.moveCenter(cameFrom->frameGeometry().center());
            window->move(place.topLeft());
        }
        window->show();
        window->raise();
        window->activateWindow();
    } catch (const StoreError& error) {
        context.tellFailure(
            QStringLiteral("The scorecard could not be read for correcting"), error);
    } catch (const std::exception& error) {
        context.reportUnexpected(QStringLiteral("OpenMatchCorrection"), error);
    }
}

void OpenCardCorrection(AppContext& context, std::int64_t id)
{
    try {
        OpenTable& matches = context.session().matches();
        matches.clearFilter();
        if (!matches.goToId(id)) {
            matches.moveFirst();
            context.messages().tell(
                QStringLiteral("No Match Found...."), QStringLiteral("Message"));
            return;
        }
        const MatchRecord stored = MatchColumns(matches).read(matches);
        matches.moveFirst();
        auto* entry
            = qobject_cast<MatchEntryWindow*>(context.windows().window(WindowId::MatchEntry));
        if (entry != nullptr && !entry->correcting() && entry->holdsTyping()
            && !context.messages().ask(
                QStringLiteral("The match entry holds a card that is not stored.") + u'\r'
                    + QStringLiteral("Give it up to correct the match?"),
                QStringLiteral("Message"))) {
            return;
        }
        context.windows().hide(WindowId::StartPanel);
        entry = qobject_cast<MatchEntryWindow*>(context.windows().showNormal(WindowId::MatchEntry));
        if (entry != nullptr) {
            entry->startCorrection(id, stored);
            context.windows().activate(WindowId::MatchEntry);
        }
    } catch (const StoreError& error) {
        // The stored card stays as it is; the operator can try again.
        context.tellFailure(QStringLiteral("The match could not be read for correcting"), error);
    } catch (const std::exception& error) {
        context.reportUnexpected(QStringLiteral("OpenMatchCorrection"), error);
    }
}

} // namespace zorek

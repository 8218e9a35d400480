#include "ImportFromWindow.h"

#include "ImportProgressDialog.h"
#include "ImportSummaryDialog.h"
#include "cricsheet/CricsheetImport.h"
#include "store/StoreError.h"
#include "ui/AppContext.h"
#include "ui/ChangeUndoStack.h"
#include "ui/DesktopService.h"
#include "ui/MessageService.h"
#include "ui/ModalService.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QWidget>

namespace zorek {

namespace {

// Between two batches the windows repaint; a batch of a hundred matches is
// stored in a fraction of a second, so the program never seems to hang.
constexpr std::size_t kWindowBatchSize = 100;

} // namespace

void ChooseAndImportCricsheet(AppContext& context, QWidget* parent)
{
    const QStringList paths = context.desktop().chooseFilesToImport(parent);
    if (!paths.isEmpty()) {
        ImportCricsheetFromWindow(context, paths, parent);
    }
}

void ImportCricsheetFromWindow(AppContext& context, const QStringList& paths, QWidget* parent)
{
    if (!context.hasSession() || paths.isEmpty()) {
        return;
    }
    ImportProgressDialog progress(parent);
    progress.show();
    QCoreApplication::processEvents();
    // The pace of repainting: the files come in far faster than a screen shows.
    QElapsedTimer sinceShown;
    sinceShown.start();
    const auto pump = [&](bool force) {
        if (force || sinceShown.elapsed() >= 40) {
            QCoreApplication::processEvents();
            sinceShown.restart();
        }
    };

    ImportChoices choices;
    choices.batchSize = kWindowBatchSize;
    choices.cancelled = [&] {
        pump(false);
        return progress.cancelAsked();
    };
    const ChangeUndoStack::Pending change = context.changes().begin();
    ImportReport report;
    try {
        report = ImportCricsheet(
            context.session(), paths,
            [&](const ImportReport& now) {
                progress.showProgress(now);
                pump(now.processed >= now.filesFound);
            },
            choices);
    } catch (const StoreError& error) {
        progress.hide();
        context.tellFailure(QStringLiteral("The import could not be done"), error);
        return;
    } catch (const std::exception& error) {
        progress.hide();
        context.reportUnexpected(QStringLiteral("ImportCricsheetFromWindow"), error);
        return;
    }
    progress.hide();
    if (parent != nullptr) {
        parent->activateWindow(); // the keyboard back where the import was asked for
    }
    const int changed = report.stored + report.updated;
    if (changed > 0) {
        // One step: Edit > Undo takes the whole import back.
        change.landed(QStringLiteral("the import of %1 match(es)").arg(changed));
    }
    if (report.stoppedBy) {
        context.messages().tell(QStringLiteral("The import stopped: ") + *report.stoppedBy
            + QStringLiteral("; ") + QString::number(report.stored)
            + QStringLiteral(" match(es) were stored before it."));
    }
    ImportSummaryDialog summary(report, context.folder(), parent);
    context.modal().showModal(summary);
}

bool IsImportablePath(const QString& path)
{
    const QFileInfo file(path);
    if (file.isDir()) {
        return true;
    }
    const QString suffix = file.suffix().toLower();
    return file.isFile() && (suffix == u"zip" || suffix == u"json");
}

} // namespace zorek

#include "ShowReportPage.h"

#include "queries/ReportPages.h"
#include "ui/AppContext.h"
#include "ui/DesktopService.h"
#include "ui/MessageService.h"

#include <QDir>
#include <QUrl>

namespace zorek {

bool ShowReportPage(AppContext& context, const QString& page)
{
    QString failure;
    const QString path = WriteReportFile(context.folder(), page, &failure);
    if (path.isEmpty()) {
        // Nothing half written was left; the operator learns that no page came, and why.
        context.messages().tell(QStringLiteral("The page could not be written: ")
                + QDir(context.folder()).filePath(QStringLiteral("empty.htm"))
                + QStringLiteral(" (") + failure + QStringLiteral(")"),
            QStringLiteral("Message"));
        return false;
    }
    // With no program for pages the operator still learns where the page is,
    // also when the opener started and gave up.
    const auto tellWhere = [&context, path] {
        context.messages().tell(QStringLiteral("The page was saved as ") + path
                + QStringLiteral(". Open it with a web browser to print or save it."),
            QStringLiteral("Message"));
    };
    if (!context.desktop().open(QUrl::fromLocalFile(path), tellWhere)) {
        tellWhere();
    }
    return true;
}

} // namespace zorek

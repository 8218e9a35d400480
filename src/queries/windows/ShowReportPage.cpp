#include "ShowReportPage.h"

#include "app/toolkit/DesktopService.h"
#include "app/toolkit/MessageService.h"
#include "app/windows/AppContext.h"
#include "queries/ReportPages.h"

#include <QDir>
#include <QUrl>

namespace zorek {

bool ShowReportPage(AppContext& context, const QString& page)
{
    const QString path = WriteReportFile(context.folder(), page);
    if (path.isEmpty()) {
        // Nothing half written was left; the operator learns that no page came.
        context.messages().tell(QStringLiteral("The page could not be written: ")
                + QDir(context.folder()).filePath(QStringLiteral("empty.htm")),
            QStringLiteral("Message"));
        return false;
    }
    // A desktop without a program for the page is not reported.
    context.desktop().open(QUrl::fromLocalFile(path));
    return true;
}

} // namespace zorek

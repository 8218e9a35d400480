#include "ShowReportPage.h"

#include "app/toolkit/DesktopService.h"
#include "app/windows/AppContext.h"
#include "queries/ReportPages.h"

#include <QUrl>

namespace zorek {

bool ShowReportPage(AppContext& context, const QString& page)
{
    const QString path = WriteReportFile(context.folder(), page);
    if (path.isEmpty()) {
        return false;
    }
    // A desktop without a program for the page is not reported.
    context.desktop().open(QUrl::fromLocalFile(path));
    return true;
}

} // namespace zorek

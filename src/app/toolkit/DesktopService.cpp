#include "DesktopService.h"

#include <QDesktopServices>
#include <QUrl>

namespace zorek {

DesktopService::~DesktopService() = default;

bool QtDesktopService::open(const QUrl& target)
{
    return QDesktopServices::openUrl(target);
}

} // namespace zorek

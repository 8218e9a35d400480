#include "StartupSchedule.h"

namespace zorek {

std::array<QString, 3> StartupCaptions()
{
    return { QStringLiteral("Loading........."),
        QStringLiteral("Opening Data Base Files Please Wait....."),
        QStringLiteral("Loading Complete.") };
}

QString StartupInitialCaption()
{
    return QStringLiteral(" ");
}

} // namespace zorek

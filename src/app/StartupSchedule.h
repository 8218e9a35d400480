#pragma once

#include <QString>

#include <array>

namespace zorek {

// The start-up window's timed captions: a blank strip while it loads, then three
// captions each shown for its pause, then the login window.
struct StartupSchedule
{
    int firstTickMs = 750;
    std::array<int, 3> pausesMs { 1000, 1100, 1200 };
};

// The captions of steps 1 to 3, in order.
std::array<QString, 3> StartupCaptions();

// The caption of the status strip while the window loads (one blank).
QString StartupInitialCaption();

} // namespace zorek

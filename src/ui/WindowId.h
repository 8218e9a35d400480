#pragma once

#include "app/MenuTable.h"

#include <QString>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace zorek {

// Every window of the program. Windows are known by these, never by a string:
// a window that does not exist is a compile error.
enum class WindowId
{
    Splash,
    Login,
    WelcomePanel,
    StartBar,
    StartPanel,
    MatchEntry,
    SeriesDetails,
    TeamSearch,
    SeriesSearch,
    MatchDeletion,
    PerformanceSearch,
    ChangePassword,
    AddPlayer,
    UpdatePlayer,
    PlayerSearch,
    PlayerCard,
    Records,
};
inline constexpr int kWindowCount = static_cast<int>(WindowId::Records) + 1;

enum class WindowPlacement
{
    Child, // inside the main window
    TopLevel, // a window of its own on the desktop
};

struct WindowDef
{
    WindowId id;
    const char* objectName; // the window's short name, its Qt object name
    WindowPlacement placement;
    bool hideWhenMinimised; // a working window hides instead of showing minimised
    // Where the main window's unload takes it, first to last; none: it goes with
    // the main window itself.
    std::optional<int> unloadRank;
    std::optional<MenuCommand> openedBy; // the menu item that shows it
};

// The table of every window, in the order of WindowId.
std::span<const WindowDef> AllWindows();
const WindowDef& Definition(WindowId id);
// The window's object name as a text.
QString WindowObjectName(WindowId id);
// The windows the main window's unload takes, in their order.
std::vector<WindowId> UnloadOrder();

} // namespace zorek

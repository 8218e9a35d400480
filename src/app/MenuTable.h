#pragma once

#include <span>

namespace zorek {

// What a menu item runs.
enum class MenuCommand
{
    OpenMatchEntry,
    OpenSeriesDetails,
    OpenMatchSearch,
    OpenSeriesSearch,
    OpenMatchDeletion,
    OpenPlayersPerformance,
    OpenRecords,
    ImportCricsheet,
    ShowPasswordChange,
    ShowAddPlayer,
    ShowPlayerSearch,
    ShowPrintSave,
    ShowInfoUpto,
    CloseCard,
    UndoChange,
    RedoChange,
    ShowShortcuts,
    ShowAbout,
};

struct MenuDef
{
    const char* name; // object name of the menu
    const char* caption; // "&" marks the access key
    bool hidden; // kept off the menu bar; its items still work
};

struct MenuItemDef
{
    const char* menu; // name of the menu it belongs to
    const char* name; // object name of the item
    const char* caption;
    const char* shortcut; // portable key sequence text; empty for none
    MenuCommand command;
};

// The main window's menus and items, in menu-bar order.
std::span<const MenuDef> MainMenus();
std::span<const MenuItemDef> MainMenuItems();

} // namespace zorek

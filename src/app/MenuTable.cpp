#include "MenuTable.h"

#include <array>

namespace zorek {

namespace {

constexpr std::array kMenus = {
    MenuDef { "Info", "&Match Info_ODI", false },
    MenuDef { "Edit", "&Edit", false },
    MenuDef { "Pword", "&Password", false },
    MenuDef { "Pla", "&Players", false },
    MenuDef { "Hlp", "&Help", false },
    MenuDef { "File", "File", true },
};

using C = MenuCommand;

constexpr std::array kItems = {
    MenuItemDef { "Info", "AMD", "&Add ODI Match Details", "Ctrl+A", C::OpenMatchEntry },
    MenuItemDef { "Info", "ASD", "Add S&eries Details", "Ctrl+E", C::OpenSeriesDetails },
    MenuItemDef { "Info", "SOMD", "&Search ODI Match Details", "Ctrl+S", C::OpenMatchSearch },
    MenuItemDef { "Info", "STMD", "Search &ODI Series Details", "Ctrl+O", C::OpenSeriesSearch },
    MenuItemDef { "Info", "DOM", "&Delete ODI Match", "Ctrl+D", C::OpenMatchDeletion },
    MenuItemDef { "Info", "Spr", "Search &Player", "Ctrl+P", C::OpenPlayersPerformance },
    MenuItemDef { "Info", "Rec", "Re&cords and Charts", "Ctrl+K", C::OpenRecords },
    MenuItemDef { "Info", "ImpC", "&Import from Cricsheet\u2026", "Ctrl+M", C::ImportCricsheet },
    MenuItemDef { "Edit", "Undo", "&Undo", "Ctrl+Z", C::UndoChange },
    MenuItemDef { "Edit", "Redo", "&Redo", "Ctrl+Y", C::RedoChange },
    MenuItemDef { "Pword", "CP", "&Change Password", "Ctrl+C", C::ShowPasswordChange },
    MenuItemDef { "Pla", "ADT", " Add De&tails", "Ctrl+T", C::ShowAddPlayer },
    MenuItemDef { "Pla", "SPl", "Sea&rch Player", "Ctrl+R", C::ShowPlayerSearch },
    MenuItemDef { "Hlp", "Keys", "&Keyboard Shortcuts", "F1", C::ShowShortcuts },
    MenuItemDef { "Hlp", "About", "&About ZOREK", "", C::ShowAbout },
    MenuItemDef { "File", "PS", "Pri&nt / Save", "Ctrl+N", C::ShowPrintSave },
    MenuItemDef { "File", "InfoUp", "&Info Upto", "Ctrl+I", C::ShowInfoUpto },
    MenuItemDef { "File", "Clo", "&Close", "Ctrl+F4", C::CloseCard },
};

} // namespace

std::span<const MenuDef> MainMenus()
{
    return kMenus;
}

std::span<const MenuItemDef> MainMenuItems()
{
    return kItems;
}

} // namespace zorek

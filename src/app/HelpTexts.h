#pragma once

#include <QString>

#include <vector>

namespace zorek {

// Every menu item that has a shortcut, its keys ("Ctrl+A") and the command
// ("Match Info_ODI > Add ODI Match Details"), in menu order, made from the menu
// table itself so that it never tells of a key the menus do not have.
struct ShortcutLine
{
    QString keys;
    QString command;
};
std::vector<ShortcutLine> KeyboardShortcutLines();

// What "About ZOREK" says: the version, the licence and where the match data
// comes from.
QString AboutText(const QString& version);

} // namespace zorek

#pragma once

#include <QString>

namespace zorek {

// Every menu item that has a shortcut, one a line ("Ctrl+A   Match Info_ODI >
// Add ODI Match Details"), in menu order, made from the menu table itself so that
// it never tells of a key the menus do not have.
QString KeyboardShortcutsText();

// What "About ZOREK" says: the version, the licence and where the match data
// comes from.
QString AboutText(const QString& version);

} // namespace zorek

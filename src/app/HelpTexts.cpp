#include "HelpTexts.h"

#include "MenuTable.h"

#include <QStringList>

namespace zorek {

namespace {

// A caption as it reads: without its access-key marks and outer blanks.
QString plain(const char* caption)
{
    return QString::fromUtf8(caption).remove(u'&').trimmed();
}

QString menuCaption(const char* name)
{
    for (const MenuDef& menu : MainMenus()) {
        if (QLatin1StringView(menu.name) == QLatin1StringView(name)) {
            // The hidden menu pops up from the player card.
            return menu.hidden ? QStringLiteral("Player card menu") : plain(menu.caption);
        }
    }
    return {};
}

} // namespace

std::vector<ShortcutLine> KeyboardShortcutLines()
{
    std::vector<ShortcutLine> lines;
    for (const MenuItemDef& item : MainMenuItems()) {
        if (*item.shortcut == '\0') {
            continue;
        }
        lines.push_back({ QString::fromLatin1(item.shortcut),
            menuCaption(item.menu) + QStringLiteral(" > ") + plain(item.caption) });
    }
    return lines;
}

QString AboutText(const QString& version)
{
    return QStringLiteral("ZOREK ") + version + u'\r'
        + QStringLiteral("The record of One Day International cricket matches and their players.")
        + u'\r' + u'\r'
        + QStringLiteral("Free software under the GNU General Public License, version 3 or "
                         "later (GPL-3.0-or-later).")
        + u'\r'
        + QStringLiteral("Match data from Cricsheet (https://cricsheet.org), under the Open "
                         "Data Commons Attribution License (ODC-BY 1.0).");
}

} // namespace zorek

/*
 * Works out label positions, text and highlighting without drawing; the caller passes positions
 * back in for the next step.
 */
#include "DesktopPanels.h"

#include "store/TextConversions.h"

namespace zorek {

ScrollPositions NextScrollPositions(ScrollPositions positions, int step)
{
    positions.down += step;
    // Exactly 3735 is kept; 3720 + 20 = 3740 restarts at 0, dropping the excess.
    if (positions.down > kScrollLimit) {
        positions.down = 0;
    }
    positions.up -= step;
    if (positions.up < 0) {
        positions.up = kScrollLimit;
    }
    return positions;
}

QString DaysLeftText(const QDate& today, const QLocale& locale)
{
    // Today counts too, so 31 December gives 1, not 0.
    const QDate nextYear(today.year() + 1, 1, 1);
    return QString::number(today.daysTo(nextYear)) + QStringLiteral(" days left in the year.")
        + u'\r' + text::LongDateText(today, locale);
}

void StartPanelHighlight::over(Item item)
{
    m_highlighted = item;
    m_reset = false;
}

bool StartPanelHighlight::overBackground()
{
    // Starts true, so nothing needs resetting before the first over().
    if (m_reset) {
        return false;
    }
    m_reset = true;
    m_highlighted = Item::None;
    return true;
}

} // namespace zorek

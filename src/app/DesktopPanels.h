#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace zorek {

// The welcome panel's two product-name labels, in twips from the panel's top:
// one moves down, the other up, 20 twips a millisecond, each wrapping within 0 to
// 3735 (to 0 and to 3735) when a step takes it past the end.
struct ScrollPositions
{
    int down = 0;
    int up = 3735;

    bool operator==(const ScrollPositions&) const = default;
};
constexpr int kScrollLimit = 3735;
constexpr int kScrollStep = 20;
ScrollPositions NextScrollPositions(ScrollPositions positions, int step = kScrollStep);

// "N days left in the year." (the days to the next 1 January), a carriage return,
// and today's date in the long date form.
QString DaysLeftText(const QDate& today, const QLocale& locale = QLocale());

// The start panel's two items and the background under them. An item under the
// mouse is highlighted and the other plain; the first move over the background
// after a highlight makes both plain, later ones do nothing.
class StartPanelHighlight
{
public:
    enum class Item
    {
        None,
        MatchInfo,
        Password,
    };

    // The item to highlight now.
    void over(Item item);
    // True when the items must be made plain now.
    bool overBackground();
    Item highlighted() const { return m_highlighted; }

private:
    Item m_highlighted = Item::None;
    bool m_reset = true;
};

} // namespace zorek

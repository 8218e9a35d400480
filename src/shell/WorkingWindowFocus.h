#pragma once

#include "ui/WindowId.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <optional>
#include <vector>

class QMdiArea;
class QMdiSubWindow;

namespace zorek {

// Keeps the keyboard with the operator's work. When the area activates a panel
// that nobody types into (the welcome panel, the start bar), as it does with the
// next window in its list when another window closes, the focus goes back to the
// most recently active working window, or to the main window when none is left.
// The welcome panel also goes back behind every working window. Other panels
// (the start panel) are left alone and are no working windows either.
class WorkingWindowFocus final : public QObject
{
public:
    WorkingWindowFocus(QMdiArea* area, WindowId welcomePanel, std::vector<WindowId> untypedPanels,
        std::vector<WindowId> otherPanels);

private:
    void activated(QMdiSubWindow* frame);
    void giveBack(QMdiSubWindow* panel);
    static std::optional<WindowId> idOf(const QMdiSubWindow* frame);

    QMdiArea* m_area;
    WindowId m_welcomePanel;
    std::vector<WindowId> m_untypedPanels;
    std::vector<WindowId> m_otherPanels;
    QList<QPointer<QMdiSubWindow>> m_history; // working windows, most recent last
};

} // namespace zorek

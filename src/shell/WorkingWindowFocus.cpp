#include "WorkingWindowFocus.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <algorithm>

namespace zorek {

WorkingWindowFocus::WorkingWindowFocus(QMdiArea* area, WindowId welcomePanel,
    std::vector<WindowId> untypedPanels, std::vector<WindowId> otherPanels)
    : QObject(area)
    , m_area(area)
    , m_welcomePanel(welcomePanel)
    , m_untypedPanels(std::move(untypedPanels))
    , m_otherPanels(std::move(otherPanels))
{
    connect(area, &QMdiArea::subWindowActivated, this, &WorkingWindowFocus::activated);
}

std::optional<WindowId> WorkingWindowFocus::idOf(const QMdiSubWindow* frame)
{
    if (frame == nullptr || frame->widget() == nullptr) {
        return std::nullopt;
    }
    const QString name = frame->widget()->objectName();
    for (const WindowDef& window : AllWindows()) {
        if (name == QLatin1StringView(window.objectName)) {
            return window.id;
        }
    }
    return std::nullopt;
}

void WorkingWindowFocus::activated(QMdiSubWindow* frame)
{
    if (frame == nullptr) {
        return;
    }
    const std::optional<WindowId> id = idOf(frame);
    const auto among = [&id](const std::vector<WindowId>& ids) {
        return id && std::find(ids.cbegin(), ids.cend(), *id) != ids.cend();
    };
    if (id == m_welcomePanel || among(m_untypedPanels)) {
        // Once the area has finished the activation it is in the middle of.
        const QPointer<QMdiSubWindow> panel = frame;
        QTimer::singleShot(0, this, [this, panel] {
            if (panel) {
                giveBack(panel);
            }
        });
        return;
    }
    if (among(m_otherPanels)) {
        return;
    }
    m_history.removeAll(frame);
    m_history.append(frame);
}

void WorkingWindowFocus::giveBack(QMdiSubWindow* panel)
{
    if (idOf(panel) == m_welcomePanel) {
        panel->lower();
    }
    if (m_area->activeSubWindow() != panel) {
        return; // the operator has gone on elsewhere meanwhile
    }
    for (auto it = m_history.crbegin(); it != m_history.crend(); ++it) {
        QMdiSubWindow* frame = *it;
        if (frame != nullptr && frame->isVisible() && !frame->isMinimized()) {
            m_area->setActiveSubWindow(frame);
            return;
        }
    }
    // No work left: the main window keeps the keyboard, for its shortcuts.
    m_area->setActiveSubWindow(nullptr);
    if (QWidget* focused = QApplication::focusWidget();
        focused != nullptr && panel->isAncestorOf(focused)) {
        focused->clearFocus();
    }
}

} // namespace zorek

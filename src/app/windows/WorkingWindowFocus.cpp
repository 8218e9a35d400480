#include "WorkingWindowFocus.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

namespace zorek {

WorkingWindowFocus::WorkingWindowFocus(
    QMdiArea* area, QString welcomePanel, QStringList untypedPanels, QStringList otherPanels)
    : QObject(area)
    , m_area(area)
    , m_welcomePanel(std::move(welcomePanel))
    , m_untypedPanels(std::move(untypedPanels))
    , m_otherPanels(std::move(otherPanels))
{
    connect(area, &QMdiArea::subWindowActivated, this, &WorkingWindowFocus::activated);
}

QString WorkingWindowFocus::nameOf(const QMdiSubWindow* frame)
{
    return frame != nullptr && frame->widget() != nullptr ? frame->widget()->objectName()
                                                          : QString();
}

void WorkingWindowFocus::activated(QMdiSubWindow* frame)
{
    if (frame == nullptr) {
        return;
    }
    const QString name = nameOf(frame);
    if (name == m_welcomePanel || m_untypedPanels.contains(name)) {
        // Once the area has finished the activation it is in the middle of.
        const QPointer<QMdiSubWindow> panel = frame;
        QTimer::singleShot(0, this, [this, panel] {
            if (panel) {
                giveBack(panel);
            }
        });
        return;
    }
    if (m_otherPanels.contains(name)) {
        return;
    }
    m_history.removeAll(frame);
    m_history.append(frame);
}

void WorkingWindowFocus::giveBack(QMdiSubWindow* panel)
{
    if (nameOf(panel) == m_welcomePanel) {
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

#include "FocusEntryWatcher.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace zorek {

FocusEntryWatcher::FocusEntryWatcher(QWidget* box)
    : QObject(box)
{
    box->installEventFilter(this);
}

bool FocusEntryWatcher::eventFilter(QObject* watched, QEvent* event)
{
    const auto* box = qobject_cast<QWidget*>(watched);
    const bool focusEvent = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
    // While its window goes away (minimised, hidden) Qt moves the focus along the
    // boxes: that is nobody entering or leaving them.
    if (focusEvent && box != nullptr && !box->isVisible()) {
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusIn) {
        if (!m_inBox) {
            m_inBox = true;
            Q_EMIT entered();
        }
    } else if (event->type() == QEvent::FocusOut) {
        // Losing the focus to another window or a pop-up keeps the box as the
        // window's focus; only a move to another control leaves it.
        // A drop-down's own open list takes the focus too (and Qt says so a second
        // time without naming the popup): choosing from it is work in the box.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        const auto* combo = qobject_cast<const QComboBox*>(box);
        const bool listOpen = combo != nullptr && combo->view()->isVisible();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !listOpen) {
            m_inBox = false;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zorek

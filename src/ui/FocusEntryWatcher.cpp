#include "FocusEntryWatcher.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace zorek {

bool FocusLeavesTheBox(const QWidget* box, const QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    const auto* combo = qobject_cast<const QComboBox*>(box);
    const bool listOpen = combo != nullptr && combo->view()->isVisible();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !listOpen;
}

bool FocusChangeCounts(const QWidget* box)
{
    return box == nullptr || box->isVisible();
}

FocusEntryWatcher::FocusEntryWatcher(QWidget* box)
    : QObject(box)
{
    box->installEventFilter(this);
}

bool FocusEntryWatcher::eventFilter(QObject* watched, QEvent* event)
{
    const auto* box = qobject_cast<QWidget*>(watched);
    const bool focusEvent = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
    if (focusEvent && !FocusChangeCounts(box)) {
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusIn) {
        if (!m_inBox) {
            m_inBox = true;
            Q_EMIT entered();
        }
    } else if (event->type() == QEvent::FocusOut) {
        if (FocusLeavesTheBox(box, static_cast<QFocusEvent*>(event))) {
            m_inBox = false;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zorek

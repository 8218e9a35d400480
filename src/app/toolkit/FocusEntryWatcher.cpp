#include "FocusEntryWatcher.h"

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
    if (event->type() == QEvent::FocusIn) {
        if (!m_inBox) {
            m_inBox = true;
            Q_EMIT entered();
        }
    } else if (event->type() == QEvent::FocusOut) {
        // Losing the focus to another window or a pop-up keeps the box as the
        // window's focus; only a move to another control leaves it.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            m_inBox = false;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zorek

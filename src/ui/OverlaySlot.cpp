#include "OverlaySlot.h"

#include <QEvent>
#include <QWidget>

namespace zorek {

OverlaySlot::OverlaySlot(QWidget* box, QWidget* slot, QWidget* host)
    : QObject(box)
    , m_box(box)
    , m_slot(slot)
    , m_host(host)
    , m_height(slot->minimumHeight())
{
    box->setParent(host);
    slot->installEventFilter(this);
    follow();
}

void OverlaySlot::setHeight(int pixels)
{
    m_height = pixels;
    follow();
    if (m_box) {
        m_box->raise();
    }
}

bool OverlaySlot::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_slot) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
            follow();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void OverlaySlot::follow()
{
    if (!m_box || !m_slot || !m_host) {
        return;
    }
    const QPoint topLeft = m_slot->mapTo(m_host, QPoint(0, 0));
    m_box->setGeometry(topLeft.x(), topLeft.y(), m_slot->width(), m_height);
}

} // namespace zorek

#include "TabChain.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>

namespace zorek {

namespace {

// Tab reaches a group of option buttons at its chosen one; the arrow keys move
// within the group.
bool isUnchosenOption(const QWidget* box)
{
    const auto* option = qobject_cast<const QRadioButton*>(box);
    if (option == nullptr || option->isChecked() || !option->autoExclusive()) {
        return false;
    }
    const auto siblings = option->parentWidget()->findChildren<QRadioButton*>(
        QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(siblings.cbegin(), siblings.cend(),
        [](const QRadioButton* sibling) { return sibling->isChecked(); });
}

bool canTakeFocus(const QWidget* box)
{
    return box != nullptr && box->isEnabled() && box->isVisible() && !isUnchosenOption(box)
        && ((box->focusProxy() != nullptr ? box->focusProxy() : box)->focusPolicy() & Qt::TabFocus)
        != 0;
}

} // namespace

TabChain::TabChain(QWidget* window, const QList<QWidget*>& order)
    : QObject(window)
{
    for (QWidget* box : order) {
        m_order.append(box);
        box->installEventFilter(this);
        for (QWidget* part : box->findChildren<QWidget*>()) {
            part->installEventFilter(this);
        }
    }
}

QWidget* TabChain::boxOf(const QWidget* focused) const
{
    for (const QPointer<QWidget>& box : m_order) {
        if (box && (box == focused || box->isAncestorOf(focused))) {
            return box;
        }
    }
    return nullptr;
}

bool TabChain::step(QWidget* from, bool forward)
{
    const auto count = m_order.size();
    qsizetype at = -1;
    for (qsizetype i = 0; i < count; ++i) {
        if (m_order[i] == from) {
            at = i;
            break;
        }
    }
    if (at < 0) {
        return false;
    }
    for (qsizetype n = 1; n <= count; ++n) {
        const qsizetype i = ((at + (forward ? n : -n)) % count + count) % count;
        QWidget* next = m_order[i];
        if (canTakeFocus(next)) {
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

bool TabChain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
        const bool backwards = key->key() == Qt::Key_Backtab
            || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier) != 0);
        if (plain && (key->key() == Qt::Key_Tab || backwards)) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (QWidget* box = boxOf(widget); box != nullptr && step(box, !backwards)) {
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zorek

#include "MenuShortcutFilter.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

namespace zorek {

MenuShortcutFilter::MenuShortcutFilter(QObject* parent)
    : QObject(parent)
{ }

void MenuShortcutFilter::add(QAction* action)
{
    m_actions.append(action);
}

QAction* MenuShortcutFilter::actionFor(const QKeySequence& keys) const
{
    for (const QPointer<QAction>& action : m_actions) {
        if (action && action->isEnabled() && action->shortcut() == keys) {
            return action;
        }
    }
    return nullptr;
}

bool MenuShortcutFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    // A message box, the tip window or an open menu keeps its keys.
    if (QApplication::activeModalWidget() != nullptr
        || QApplication::activePopupWidget() != nullptr) {
        return QObject::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & Qt::ControlModifier) == 0) {
        return QObject::eventFilter(watched, event);
    }
    QAction* action = actionFor(QKeySequence(key->keyCombination()));
    if (action == nullptr) {
        return QObject::eventFilter(watched, event);
    }
    if (type == QEvent::ShortcutOverride) {
        // Claim the key, so the box never sees it as its own shortcut and the key
        // press comes here next, where the menu item runs.
        event->accept();
        return true;
    }
    if (!key->isAutoRepeat()) {
        action->trigger();
    }
    return true;
}

} // namespace zorek

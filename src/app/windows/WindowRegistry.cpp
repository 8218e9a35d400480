/*
 * Creates, shows and destroys windows by name. add() stores a factory and load() runs it when no
 * widget exists; the show and hide calls go through load() and then work on the frame, which is
 * the MDI subwindow for a child and the widget itself otherwise. The entries hold QPointers, which
 * turn null when a window is destroyed, so the next load() makes a new one. setMdiArea must come
 * before the first load of a child, or the child is made without a frame.
 */
#include "WindowRegistry.h"

#include "app/toolkit/Toolkit.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace zorek {

LoadableWindow::~LoadableWindow() = default;

void WindowRegistry::add(
    const QString& name, Placement placement, Factory factory, bool hideWhenMinimised)
{
    // Adding a known name replaces its settings but keeps a widget that is already loaded.
    Entry& entry = m_entries[name];
    entry.placement = placement;
    entry.factory = std::move(factory);
    entry.hideWhenMinimised = hideWhenMinimised;
}

// Sets no factory, so once an adopted window is destroyed, load() returns null for its name unless
// add() gave it one.
void WindowRegistry::adopt(const QString& name, QWidget* window)
{
    Entry& entry = m_entries[name];
    entry.placement = Placement::TopLevel;
    entry.widget = window;
}

bool WindowRegistry::isKnown(const QString& name) const
{
    return m_entries.contains(name);
}

bool WindowRegistry::isLoaded(const QString& name) const
{
    return window(name) != nullptr;
}

QWidget* WindowRegistry::window(const QString& name) const
{
    const auto it = m_entries.constFind(name);
    return it == m_entries.constEnd() ? nullptr : it->widget.data();
}

// Moving, hiding, raising and closing must act on the frame of a child window, or an empty frame
// would stay behind in the area.
QWidget* WindowRegistry::frameOf(const Entry& entry) const
{
    if (entry.frame) {
        return entry.frame.data();
    }
    return entry.widget.data();
}

QWidget* WindowRegistry::load(const QString& name)
{
    const auto it = m_entries.find(name);
    if (it == m_entries.end()) {
        return nullptr;
    }
    Entry& entry = it.value();
    if (entry.widget) {
        return entry.widget;
    }
    if (!entry.factory) {
        return nullptr;
    }
    // The factory must not return null, as the widget is used at once.
    QWidget* widget = entry.factory();
    widget->setAttribute(Qt::WA_DeleteOnClose);
    // Recorded before the window's own load() runs, so that a load step asking for this name gets
    // this widget instead of creating a second one.
    entry.widget = widget;
    if (entry.placement == Placement::Child && m_area != nullptr) {
        QMdiSubWindow* frame = m_area->addSubWindow(widget, widget->windowFlags());
        frame->setAttribute(Qt::WA_DeleteOnClose);
        frame->setWindowTitle(widget->windowTitle());
        frame->setWindowIcon(widget->windowIcon());
        // A child window opens at the top left of the main window unless its load
        // places it elsewhere; the area's own placement would push it aside of the
        // panels, partly out of sight.
        frame->move(0, 0);
        entry.frame = frame;
    }
    if (entry.hideWhenMinimised) {
        toolkit::HideWhenMinimised(frameOf(entry));
    }
    // Comes last because the load steps may rely on the frame, its position and its title being
    // set.
    if (auto* loadable = dynamic_cast<LoadableWindow*>(widget)) {
        loadable->load();
    }
    return widget;
}

QWidget* WindowRegistry::showNormal(const QString& name)
{
    QWidget* widget = load(name);
    if (widget == nullptr) {
        return nullptr;
    }
    QWidget* frame = frameOf(m_entries[name]);
    // Clears just these two bits; other state flags stay as they are.
    frame->setWindowState(frame->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    // The entry surely exists after a successful load(), so the [] operator inserts nothing here.
    bringToFront(m_entries[name]);
    return widget;
}

QWidget* WindowRegistry::show(const QString& name)
{
    QWidget* widget = load(name);
    if (widget == nullptr) {
        return nullptr;
    }
    bringToFront(m_entries[name]);
    return widget;
}

void WindowRegistry::bringToFront(const Entry& entry)
{
    QWidget* frame = frameOf(entry);
    frame->show();
    frame->raise();
    if (entry.frame && m_area != nullptr) {
        // A child window takes the keyboard as the main window's active child,
        // also when it is opened from a top-level window.
        m_area->window()->activateWindow();
        m_area->setActiveSubWindow(entry.frame);
    } else {
        frame->activateWindow();
    }
}

void WindowRegistry::activate(const QString& name)
{
    const auto it = m_entries.constFind(name);
    // Tests the entry without loading, so a window that is hidden or not loaded stays that way.
    if (it != m_entries.constEnd() && it->widget && frameOf(it.value())->isVisible()) {
        bringToFront(it.value());
    }
}

void WindowRegistry::hide(const QString& name)
{
    // Loads the window first if needed, so its load steps run even though it is not shown.
    if (load(name) != nullptr) {
        frameOf(m_entries[name])->hide();
    }
}

void WindowRegistry::unload(const QString& name)
{
    const auto it = m_entries.find(name);
    if (it == m_entries.end() || !it->widget) {
        return;
    }
    QWidget* frame = frameOf(it.value());
    // A separate pointer, since the close handling may clear the entry itself; this one still
    // tells whether the widget exists.
    QPointer<QWidget> widget = it->widget;
    frame->close();
    // close() leaves a hidden window in place; an unload always destroys it.
    if (widget) {
        // Takes the child widget along with its frame. It also destroys a window that refused to
        // close.
        delete frame;
    }
    it->widget.clear();
    it->frame.clear();
}

void WindowRegistry::unloadLater(const QString& name)
{
    const auto it = m_entries.find(name);
    if (it == m_entries.end() || !it->widget) {
        return;
    }
    QWidget* frame = frameOf(it.value());
    frame->close();
    frame->deleteLater();
    // Cleared at once, while the old window still awaits its deletion: the name counts as not
    // loaded, and a load() in the meantime creates a fresh window.
    it->widget.clear();
    it->frame.clear();
}

} // namespace zorek

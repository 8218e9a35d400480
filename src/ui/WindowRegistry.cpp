#include "WindowRegistry.h"

#include "Toolkit.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace zorek {

LoadableWindow::~LoadableWindow() = default;

WindowRegistry::~WindowRegistry()
{
    for (Entry& e : m_entries) {
        if (e.widget && !e.adopted) {
            delete frameOf(e);
        }
    }
}

void WindowRegistry::add(WindowId id, Factory factory)
{
    Entry& e = entry(id);
    e.known = true;
    e.factory = std::move(factory);
}

void WindowRegistry::adopt(WindowId id, QWidget* window)
{
    Entry& e = entry(id);
    e.known = true;
    e.adopted = true;
    e.widget = window;
}

bool WindowRegistry::isKnown(WindowId id) const
{
    return entry(id).known;
}

bool WindowRegistry::isLoaded(WindowId id) const
{
    return window(id) != nullptr;
}

QWidget* WindowRegistry::window(WindowId id) const
{
    return entry(id).widget.data();
}

QWidget* WindowRegistry::frameOf(const Entry& entry) const
{
    if (entry.frame) {
        return entry.frame.data();
    }
    return entry.widget.data();
}

QWidget* WindowRegistry::load(WindowId id)
{
    Entry& e = entry(id);
    if (e.widget) {
        return e.widget;
    }
    if (!e.factory) {
        return nullptr;
    }
    const WindowDef& definition = Definition(id);
    QWidget* widget = e.factory();
    widget->setAttribute(Qt::WA_DeleteOnClose);
    e.widget = widget;
    if (definition.placement == WindowPlacement::Child && m_area != nullptr) {
        QMdiSubWindow* frame = m_area->addSubWindow(widget, widget->windowFlags());
        frame->setAttribute(Qt::WA_DeleteOnClose);
        frame->setWindowTitle(widget->windowTitle());
        frame->setAccessibleName(widget->windowTitle());
        frame->setWindowIcon(widget->windowIcon());
        // A child window opens at the top left of the main window unless its load
        // places it elsewhere; the area's own placement would push it aside of the
        // panels, partly out of sight.
        frame->move(0, 0);
        e.frame = frame;
    }
    if (definition.hideWhenMinimised) {
        toolkit::HideWhenMinimised(frameOf(e));
        toolkit::KeepFocusAcrossHiding(widget);
    }
    // A window laid out by a layout gives way to the screen; one of fixed places keeps
    // its size, so that no box of it is ever out of reach.
    if (widget->layout() != nullptr) {
        toolkit::KeepWithinScreen(frameOf(e));
    }
    toolkit::PressButtonsOnReturn(widget);
    if (auto* loadable = dynamic_cast<LoadableWindow*>(widget)) {
        loadable->load();
    }
    return widget;
}

QWidget* WindowRegistry::showNormal(WindowId id)
{
    QWidget* widget = load(id);
    if (widget == nullptr) {
        return nullptr;
    }
    QWidget* frame = frameOf(entry(id));
    frame->setWindowState(frame->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    bringToFront(entry(id));
    return widget;
}

QWidget* WindowRegistry::show(WindowId id)
{
    QWidget* widget = load(id);
    if (widget == nullptr) {
        return nullptr;
    }
    bringToFront(entry(id));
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

void WindowRegistry::activate(WindowId id)
{
    const Entry& e = entry(id);
    if (e.widget && frameOf(e)->isVisible()) {
        bringToFront(e);
    }
}

void WindowRegistry::hide(WindowId id)
{
    if (load(id) != nullptr) {
        frameOf(entry(id))->hide();
    }
}

void WindowRegistry::unload(WindowId id)
{
    Entry& e = entry(id);
    if (!e.widget) {
        return;
    }
    QWidget* frame = frameOf(e);
    QPointer<QWidget> widget = e.widget;
    frame->close();
    // close() leaves a hidden window in place; an unload always destroys it.
    if (widget) {
        delete frame;
    }
    e.widget.clear();
    e.frame.clear();
}

void WindowRegistry::unloadLater(WindowId id)
{
    Entry& e = entry(id);
    if (!e.widget) {
        return;
    }
    QWidget* frame = frameOf(e);
    frame->close();
    frame->deleteLater();
    e.widget.clear();
    e.frame.clear();
}

} // namespace zorek

#pragma once

#include "WindowId.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class QMdiArea;
class QMdiSubWindow;

namespace zorek {

// A window whose load steps need it in place (inside the main window, sized).
// The registry calls load() each time it creates the window.
class LoadableWindow
{
public:
    virtual ~LoadableWindow();
    virtual void load() = 0;
};

// Knows every window of the program by its WindowId, loads it when it is first
// shown and unloads it on request. A window's widgets live from load to unload;
// what must outlive them (counters, remembered values) the window keeps in a state
// object that its factory captures.
class WindowRegistry
{
public:
    using Factory = std::function<QWidget*()>;

    WindowRegistry() = default;
    // The windows it made and that are still loaded go with it (a top-level
    // window has no parent to take it along); adopted windows stay their owner's.
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    void setMdiArea(QMdiArea* area) { m_area = area; }
    QMdiArea* mdiArea() const { return m_area; }

    // Makes a window known; its placement and behaviour come from the window
    // table. A child window lives inside the main window. A working window that is
    // minimised hides itself instead.
    void add(WindowId id, Factory factory);
    // Hands over a window that was made elsewhere (the start-up and login windows),
    // so that unloading reaches it.
    void adopt(WindowId id, QWidget* window);

    bool isKnown(WindowId id) const;
    bool isLoaded(WindowId id) const;
    // The loaded window (its own widget, not the frame around a child), or null.
    QWidget* window(WindowId id) const;

    // Loads the window if needed; returns it, or null for a window never added.
    QWidget* load(WindowId id);
    // Loads if needed, brings it to its normal state (neither minimised nor
    // maximised) and shows it.
    QWidget* showNormal(WindowId id);
    // Loads if needed and shows it as it stands.
    QWidget* show(WindowId id);
    // Brings a shown window to the front with the keyboard; passes over a window
    // that is not shown.
    void activate(WindowId id);
    void hide(WindowId id);
    // Destroys the window; its close handling runs. Passes over a window not loaded.
    void unload(WindowId id);
    // The same for a window that unloads itself from one of its own handlers: it
    // closes now and is destroyed once the handler has returned.
    void unloadLater(WindowId id);

private:
    struct Entry
    {
        bool known = false;
        bool adopted = false;
        Factory factory;
        QPointer<QWidget> widget;
        QPointer<QMdiSubWindow> frame;
    };
    Entry& entry(WindowId id) { return m_entries[static_cast<std::size_t>(id)]; }
    const Entry& entry(WindowId id) const { return m_entries[static_cast<std::size_t>(id)]; }
    QWidget* frameOf(const Entry& entry) const;
    void bringToFront(const Entry& entry);

    QMdiArea* m_area = nullptr;
    std::array<Entry, kWindowCount> m_entries;
};

} // namespace zorek

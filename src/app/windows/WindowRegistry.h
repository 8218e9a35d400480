#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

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

// Knows every window of the program by its name, loads it when it is first
// shown and unloads it on request. A window's widgets live from load to unload;
// what must outlive them (counters, remembered values) the window keeps in a state
// object that its factory captures.
class WindowRegistry
{
public:
    enum class Placement
    {
        Child,
        TopLevel
    };
    using Factory = std::function<QWidget*()>;

    void setMdiArea(QMdiArea* area) { m_area = area; }
    QMdiArea* mdiArea() const { return m_area; }

    // Makes a window known. A child window lives inside the main window. A working
    // window that is minimised hides itself instead.
    void add(
        const QString& name, Placement placement, Factory factory, bool hideWhenMinimised = true);
    // Hands over a window that was made elsewhere (the start-up and login windows),
    // so that unloading by name reaches it.
    void adopt(const QString& name, QWidget* window);

    bool isKnown(const QString& name) const;
    bool isLoaded(const QString& name) const;
    // The loaded window (its own widget, not the frame around a child), or null.
    QWidget* window(const QString& name) const;

    // Loads the window if needed; returns it, or null for an unknown name.
    QWidget* load(const QString& name);
    // Loads if needed, brings it to its normal state (neither minimised nor
    // maximised) and shows it.
    QWidget* showNormal(const QString& name);
    // Loads if needed and shows it as it stands.
    QWidget* show(const QString& name);
    // Brings a shown window to the front with the keyboard; passes over a window
    // that is not shown.
    void activate(const QString& name);
    void hide(const QString& name);
    // Destroys the window; its close handling runs. Passes over a window not loaded.
    void unload(const QString& name);
    // The same for a window that unloads itself from one of its own handlers: it
    // closes now and is destroyed once the handler has returned.
    void unloadLater(const QString& name);

private:
    struct Entry
    {
        Placement placement = Placement::Child;
        Factory factory;
        bool hideWhenMinimised = true;
        QPointer<QWidget> widget;
        QPointer<QMdiSubWindow> frame;
    };
    QWidget* frameOf(const Entry& entry) const;
    void bringToFront(const Entry& entry);

    QMdiArea* m_area = nullptr;
    QHash<QString, Entry> m_entries;
};

} // namespace zorek

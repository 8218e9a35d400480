#pragma once

#include <QHash>
#include <QMainWindow>

class QAction;
class QMdiArea;
class QMenu;

namespace zorek {

class AppContext;
class MenuShortcutFilter;
class WindowCommands;

// The main window: the frame of every child window, the menus, and the orderly
// end of the program when it is closed.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow(AppContext& context, WindowCommands& commands);
    ~MainWindow() override;

    QMdiArea* mdiArea() const { return m_area; }
    // A menu or item by its name ("Info", "File", "AMD", "InfoUp", ...).
    QMenu* menu(const QString& name) const;
    QAction* action(const QString& name) const;

Q_SIGNALS:
    void emptyAreaClicked();
    // The unload has run: every window is gone and the session is closed.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Cricsheet's files dropped on the window are imported, as the menu does.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void unloadAll();

    AppContext& m_context;
    WindowCommands& m_commands;
    QMdiArea* m_area;
    MenuShortcutFilter* m_shortcuts;
    QHash<QString, QMenu*> m_menus;
    bool m_panelsShown = false;
    QHash<QString, QAction*> m_actions;
    bool m_unloaded = false;
};

} // namespace zorek

#include "MainWindow.h"

#include "MenuShortcutFilter.h"
#include "WindowCommands.h"
#include "WorkingWindowFocus.h"
#include "app/MenuTable.h"
#include "cricsheet/windows/ImportFromWindow.h"
#include "ui/AppContext.h"
#include "ui/ClosePrompt.h"
#include "ui/Toolkit.h"
#include "ui/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

namespace zorek {

namespace {

constexpr WindowId kStartPanel = WindowId::StartPanel;

} // namespace

MainWindow::MainWindow(AppContext& context, WindowCommands& commands)
    : m_context(context)
    , m_commands(commands)
    , m_area(new QMdiArea(this))
    , m_shortcuts(new MenuShortcutFilter(this))
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("ZOREK"));
    setCentralWidget(m_area);
    setAcceptDrops(true);
    m_area->viewport()->installEventFilter(this);
    m_context.windows().setMdiArea(m_area);
    buildMenus();

    // Load: the back colour first; the "File" menu leaves the menu bar last (its
    // items still work, from their shortcuts and from the player card's pop-up).
    if (m_context.backColour()) {
        m_area->setBackground(*m_context.backColour());
    }
    m_menus.value(QStringLiteral("File"))->menuAction()->setVisible(false);

    qApp->installEventFilter(m_shortcuts);
    new WorkingWindowFocus(m_area, WindowId::WelcomePanel, { WindowId::StartBar }, { kStartPanel });
    // A click on the empty area puts the start panel away.
    connect(this, &MainWindow::emptyAreaClicked, this, [this] {
        if (m_context.windows().isKnown(kStartPanel)) {
            m_context.windows().hide(kStartPanel);
        }
    });
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_panelsShown) {
        return;
    }
    // The desktop the operator sees first: the welcome panel and the start bar,
    // placed once the main window has its size.
    m_panelsShown = true;
    for (const WindowId panel : { WindowId::WelcomePanel, WindowId::StartBar }) {
        if (m_context.windows().isKnown(panel)) {
            m_context.windows().show(panel);
        }
    }
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(m_shortcuts);
    m_context.windows().setMdiArea(nullptr);
}

void MainWindow::buildMenus()
{
    for (const MenuDef& def : MainMenus()) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(def.caption));
        menu->setObjectName(QString::fromLatin1(def.name));
        m_menus.insert(menu->objectName(), menu);
    }
    for (const MenuItemDef& def : MainMenuItems()) {
        QMenu* menu = m_menus.value(QString::fromLatin1(def.menu));
        QAction* action = menu->addAction(QString::fromUtf8(def.caption));
        action->setObjectName(QString::fromLatin1(def.name));
        action->setShortcut(QKeySequence(QString::fromLatin1(def.shortcut)));
        action->setShortcutContext(Qt::ApplicationShortcut);
        const MenuCommand command = def.command;
        connect(action, &QAction::triggered, this, [this, command] { m_commands.run(command); });
        m_actions.insert(action->objectName(), action);
        m_shortcuts->add(action);
    }
}

QMenu* MainWindow::menu(const QString& name) const
{
    return m_menus.value(name);
}

QAction* MainWindow::action(const QString& name) const
{
    return m_actions.value(name);
}

void MainWindow::unloadAll()
{
    if (m_unloaded) {
        return;
    }
    m_unloaded = true;
    for (const WindowId window : UnloadOrder()) {
        try {
            m_context.windows().unload(window);
        } catch (const std::exception& error) {
            // The next window is unloaded all the same; the program is ending, so
            // the failure is only written down.
            m_context.logUnexpected(QStringLiteral("MainWindow::unloadAll"), error);
        }
    }
    m_context.closeDataBase();
    Q_EMIT unloaded();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Nothing typed goes without the operator's word: a window holding unstored
    // work asks first, and a No keeps the program open.
    for (const WindowId id : UnloadOrder()) {
        QWidget* shown = m_context.windows().window(id);
        auto* prompt = dynamic_cast<ClosePrompt*>(shown);
        if (prompt != nullptr && shown->isVisible() && !prompt->mayClose()) {
            event->ignore();
            return;
        }
    }
    unloadAll();
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_area->viewport() && event->type() == QEvent::MouseButtonRelease) {
        Q_EMIT emptyAreaClicked();
    }
    return QMainWindow::eventFilter(watched, event);
}

namespace {

// The local files and folders of a drag, when every one of them is for the
// import; nothing otherwise (a drag of anything else is not taken).
QStringList importablePaths(const QMimeData* data)
{
    QStringList paths;
    if (data == nullptr || !data->hasUrls()) {
        return paths;
    }
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile() || !IsImportablePath(url.toLocalFile())) {
            return {};
        }
        paths.append(url.toLocalFile());
    }
    return paths;
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (m_context.hasSession() && !importablePaths(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (m_context.hasSession() && !importablePaths(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QStringList paths = importablePaths(event->mimeData());
    if (!m_context.hasSession() || paths.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    // After the drop has ended: the program it came from is not held up by the
    // import.
    QTimer::singleShot(0, this, [this, paths] { m_commands.ImportPaths(paths); });
}

} // namespace zorek

#pragma once

#include "LoginWindow.h"
#include "SplashWindow.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QThread;

namespace zorek {

class AppContext;
class MainWindow;
class WindowCommands;

// Launch to end: the start-up window, the login, the main window, and the end
// of the program when the main window is closed or the login is cancelled.
class StartupFlow : public QObject
{
    Q_OBJECT

public:
    explicit StartupFlow(AppContext& context);
    ~StartupFlow() override;

    // Shows the start-up window and its captions at once, and opens the database
    // meanwhile on a thread of its own; the login follows the captions or the open,
    // whichever ends later. When the database does not open the operator is told
    // and finished(1) ends the program, no other window having shown.
    void start();

    SplashWindow* splash() const { return m_splash; }
    LoginWindow* login() const { return m_login; }
    MainWindow* mainWindow() const { return m_main.get(); }
    WindowCommands& commands() { return *m_commands; }

Q_SIGNALS:
    // The open of the database has run, whatever its outcome (a migration too).
    void openEnded();
    // The program is to end with this exit code.
    void finished(int exitCode);

private:
    struct Opening;
    void whenOpened();
    void carryOn();
    void showLogin();
    void showMainWindow();

    AppContext& m_context;
    std::unique_ptr<WindowCommands> m_commands;
    QPointer<SplashWindow> m_splash;
    QPointer<LoginWindow> m_login;
    std::unique_ptr<MainWindow> m_main;
    std::shared_ptr<Opening> m_opening;
    QThread* m_openThread = nullptr;
    bool m_captionsDone = false;
    bool m_failed = false; // the open failed and the start ends
    bool m_openEnded = false;
};

} // namespace zorek

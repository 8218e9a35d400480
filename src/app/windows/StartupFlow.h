#pragma once

#include "LoginWindow.h"
#include "SplashWindow.h"

#include <QObject>
#include <QPointer>

#include <memory>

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

    // Loads the start-up window (which opens the session) and starts its captions.
    // False when the database could not be opened; the operator has been told.
    bool start();

    SplashWindow* splash() const { return m_splash; }
    LoginWindow* login() const { return m_login; }
    MainWindow* mainWindow() const { return m_main.get(); }
    WindowCommands& commands() { return *m_commands; }

Q_SIGNALS:
    // The program is to end with this exit code.
    void finished(int exitCode);

private:
    void showLogin();
    void showMainWindow();

    AppContext& m_context;
    std::unique_ptr<WindowCommands> m_commands;
    QPointer<SplashWindow> m_splash;
    QPointer<LoginWindow> m_login;
    std::unique_ptr<MainWindow> m_main;
};

} // namespace zorek

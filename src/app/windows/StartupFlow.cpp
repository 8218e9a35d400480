#include "StartupFlow.h"

#include "AppContext.h"
#include "LoginWindow.h"
#include "MainWindow.h"
#include "SplashWindow.h"
#include "WindowCommands.h"
#include "WindowRegistry.h"

#include <QGuiApplication>
#include <QScreen>

namespace zorek {

StartupFlow::StartupFlow(AppContext& context)
    : m_context(context)
    , m_commands(std::make_unique<WindowCommands>(context))
{ }

StartupFlow::~StartupFlow()
{
    m_main.reset();
    delete m_login.data();
    delete m_splash.data();
}

bool StartupFlow::start()
{
    m_splash = new SplashWindow(m_context);
    m_context.windows().adopt(WindowId::Splash, m_splash);
    if (!m_splash->load()) {
        delete m_splash.data();
        return false;
    }
    connect(m_splash, &SplashWindow::finished, this, &StartupFlow::showLogin);
    m_splash->start();
    return true;
}

void StartupFlow::showLogin()
{
    m_login = new LoginWindow(m_context);
    m_context.windows().adopt(WindowId::Login, m_login);
    connect(m_login, &LoginWindow::loggedIn, this, &StartupFlow::showMainWindow);
    connect(m_login, &LoginWindow::ended, this, [this] { Q_EMIT finished(0); });
    m_login->show();
    m_login->raise();
    m_login->activateWindow();
    if (m_splash) {
        m_splash->deleteLater();
    }
}

void StartupFlow::showMainWindow()
{
    m_main = std::make_unique<MainWindow>(m_context, *m_commands);
    connect(m_main.get(), &MainWindow::unloaded, this, [this] { Q_EMIT finished(0); });
    // Without a window manager "maximised" means nothing; fill the screen first.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        m_main->setGeometry(screen->availableGeometry());
    }
    m_main->showMaximized();
}

} // namespace zorek

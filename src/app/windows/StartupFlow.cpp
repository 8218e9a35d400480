#include "StartupFlow.h"

#include "AppContext.h"
#include "FrmLogin.h"
#include "FrmSplash.h"
#include "MDIForm1.h"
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
    m_splash = new FrmSplash(m_context);
    m_context.windows().adopt(QStringLiteral("frmSplash"), m_splash);
    if (!m_splash->load()) {
        delete m_splash.data();
        return false;
    }
    connect(m_splash, &FrmSplash::finished, this, &StartupFlow::showLogin);
    m_splash->start();
    return true;
}

void StartupFlow::showLogin()
{
    m_login = new FrmLogin(m_context);
    m_context.windows().adopt(QStringLiteral("frmLogin"), m_login);
    connect(m_login, &FrmLogin::loggedIn, this, &StartupFlow::showMainWindow);
    connect(m_login, &FrmLogin::ended, this, [this] { Q_EMIT finished(0); });
    m_login->show();
    m_login->raise();
    m_login->activateWindow();
    if (m_splash) {
        m_splash->deleteLater();
    }
}

void StartupFlow::showMainWindow()
{
    m_main = std::make_unique<MDIForm1>(m_context, *m_commands);
    connect(m_main.get(), &MDIForm1::unloaded, this, [this] { Q_EMIT finished(0); });
    // Without a window manager "maximised" means nothing; fill the screen first.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        m_main->setGeometry(screen->availableGeometry());
    }
    m_main->showMaximized();
}

} // namespace zorek

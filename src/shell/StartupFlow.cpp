#include "StartupFlow.h"

#include "LoginWindow.h"
#include "MainWindow.h"
#include "SplashWindow.h"
#include "WindowCommands.h"
#include "app/FolderDataBase.h"
#include "app/ProcessMemory.h"
#include "matches/WindowLists.h"
#include "store/OpenFailure.h"
#include "ui/AppContext.h"
#include "ui/WindowRegistry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QThread>

#include <optional>
#include <stdexcept>
#include <string>

namespace zorek {

StartupFlow::StartupFlow(AppContext& context)
    : m_context(context)
    , m_commands(std::make_unique<WindowCommands>(context))
{ }

// What the worker thread hands over: the session, or why there is none.
struct StartupFlow::Opening
{
    std::unique_ptr<Session> session;
    std::optional<OpenError> failure;
    std::optional<std::string> unexpected;
};

StartupFlow::~StartupFlow()
{
    if (m_openThread != nullptr) {
        m_openThread->wait(); // the open cannot be cut short; its session is closed below
    }
    m_main.reset();
    delete m_login.data();
    delete m_splash.data();
}

void StartupFlow::start()
{
    m_splash = new SplashWindow(m_context);
    m_context.windows().adopt(WindowId::Splash, m_splash);
    connect(m_splash, &SplashWindow::finished, this, [this] {
        m_captionsDone = true;
        carryOn();
    });
    m_splash->start();

    // The open reads every row of the file: on a thread of its own, so the window
    // paints meanwhile. The session goes to the window thread only once it is open.
    m_opening = std::make_shared<Opening>();
    m_openThread = QThread::create([opening = m_opening, folder = m_context.folder()] {
        try {
            opening->session = OpenFolderDataBase(folder);
            // Still behind the captions: the windows' lists, so that none of them
            // waits for a walk over every match the first time it opens.
            PrepareWindowLists(*opening->session);
            ReturnFreedMemory();
        } catch (const OpenError& error) {
            opening->failure = error;
        } catch (const std::exception& error) {
            opening->unexpected = error.what();
        }
    });
    connect(m_openThread, &QThread::finished, this, &StartupFlow::whenOpened);
    connect(m_openThread, &QThread::finished, m_openThread, &QObject::deleteLater);
    m_openThread->start();
}

void StartupFlow::whenOpened()
{
    m_openThread = nullptr;
    m_openEnded = true;
    Q_EMIT openEnded();
    if (m_opening->session) {
        m_context.adoptSession(std::move(m_opening->session));
        if (m_splash) {
            m_splash->sessionOpened();
        }
    }
    carryOn();
}

void StartupFlow::carryOn()
{
    // A failure is told at once; the login waits for the captions and the open.
    if (m_failed) {
        return; // told already, or being told
    }
    if (m_openEnded && (m_opening->failure || m_opening->unexpected)) {
        // Marked before it is told: the message box waits for the operator, and
        // the captions ending meanwhile come back here.
        m_failed = true;
        const std::optional<OpenError> failure = std::exchange(m_opening->failure, std::nullopt);
        const std::optional<std::string> unexpected
            = std::exchange(m_opening->unexpected, std::nullopt);
        if (m_splash) {
            m_splash->end();
        }
        if (failure && m_splash) {
            m_splash->tellOpenFailure(*failure);
        } else if (unexpected) {
            m_context.reportUnexpected(
                QStringLiteral("StartupFlow::start"), std::runtime_error(*unexpected));
        }
        delete m_splash.data();
        Q_EMIT finished(1);
        return;
    }
    if (!m_openEnded || !m_captionsDone || m_login) {
        return;
    }
    showLogin();
}

void StartupFlow::showLogin()
{
    m_login = new LoginWindow(m_context);
    m_context.windows().adopt(WindowId::Login, m_login);
    connect(m_login, &LoginWindow::loggedIn, this, &StartupFlow::showMainWindow);
    connect(m_login, &LoginWindow::ended, this, [this] { Q_EMIT finished(0); });
    if (m_splash) {
        m_splash->end();
        m_splash->deleteLater();
    }
    m_login->show();
    m_login->raise();
    m_login->activateWindow();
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

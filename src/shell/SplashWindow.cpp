#include "SplashWindow.h"

#include "app/OpenFailureText.h"
#include "app/Settings.h"
#include "app/StartupSchedule.h"
#include "store/TextConversions.h"
#include "ui/AppContext.h"
#include "ui/MessageService.h"
#include "ui/WindowId.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace zorek {

SplashWindow::SplashWindow(AppContext& context)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_context(context)
    , m_title(new QLabel(QStringLiteral("Cricket Info........"), this))
    , m_progress(new QPushButton(StartupInitialCaption(), this))
    , m_clock(new QLabel(this))
    , m_firstStep(new QTimer(this))
{
    setObjectName(WindowObjectName(WindowId::Splash));
    toolkit::SetObjectNames({
        { m_title, "Label1" },
        { m_progress, "Command1" },
        { m_clock, "Label2" },
        { m_firstStep, "Timer2" },
    });

    QFont big = m_title->font();
    big.setPointSize(24);
    big.setBold(true);
    m_title->setFont(big);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(QStringLiteral("color: #0000c0;"));
    // The strip only shows the status; it takes no clicks or focus.
    m_progress->setFocusPolicy(Qt::NoFocus);
    m_progress->setMinimumHeight(toolkit::TwipsToPixels(450, this));
    m_clock->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_clock->setStyleSheet(QStringLiteral("color: #404040;"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_title, 1);
    layout->addWidget(m_progress);
    layout->addWidget(m_clock);
    setFixedSize(toolkit::TwipsToPixels(6600, this), toolkit::TwipsToPixels(3300, this));

    m_firstStep->setSingleShot(true);
    connect(m_firstStep, &QTimer::timeout, this, [this] { runStep(1); });
}

SplashWindow::~SplashWindow() = default;

void SplashWindow::sessionOpened()
{
    for (QWidget* widget : { static_cast<QWidget*>(this), static_cast<QWidget*>(m_progress),
             static_cast<QWidget*>(m_title), static_cast<QWidget*>(m_clock) }) {
        m_context.applyBackColour(widget);
    }
}

void SplashWindow::tellOpenFailure(const OpenError& error)
{
    m_context.messages().tell(error.failure() == OpenFailure::Missing
            ? MissingDatabaseText(m_context.folder())
            : OpenFailureText(error.failure(), DatabasePath(m_context.folder()), error.detail()),
        QStringLiteral("Message"));
}

void SplashWindow::end()
{
    m_hourglass.reset();
    close();
}

void SplashWindow::start()
{
    m_clock->setText(text::GeneralDateText(QDateTime::currentDateTime()));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    show();
    m_firstStep->start(m_context.schedule.firstTickMs);
}

QString SplashWindow::statusCaption() const
{
    return m_progress->text();
}

void SplashWindow::runStep(int step)
{
    const auto captions = StartupCaptions();
    if (step <= 3) {
        if (!m_hourglass) {
            m_hourglass.emplace();
        }
        const QString& caption = captions[static_cast<std::size_t>(step - 1)];
        m_progress->setText(caption);
        Q_EMIT statusChanged(caption);
        QTimer::singleShot(m_context.schedule.pausesMs[static_cast<std::size_t>(step - 1)], this,
            [this, step] { runStep(step + 1); });
        return;
    }
    Q_EMIT finished();
}

} // namespace zorek

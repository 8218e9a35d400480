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
    , m_label1(new QLabel(QStringLiteral("Cricket Info........"), this))
    , m_command1(new QPushButton(StartupInitialCaption(), this))
    , m_label2(new QLabel(this))
    , m_timer2(new QTimer(this))
{
    setObjectName(WindowObjectName(WindowId::Splash));
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_timer2->setObjectName(QStringLiteral("Timer2"));

    QFont big = m_label1->font();
    big.setPointSize(24);
    big.setBold(true);
    m_label1->setFont(big);
    m_label1->setAlignment(Qt::AlignCenter);
    m_label1->setStyleSheet(QStringLiteral("color: #0000c0;"));
    // The strip only shows the status; it takes no clicks or focus.
    m_command1->setFocusPolicy(Qt::NoFocus);
    m_command1->setMinimumHeight(toolkit::TwipsToPixels(450, this));
    m_label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_label2->setStyleSheet(QStringLiteral("color: #404040;"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label1, 1);
    layout->addWidget(m_command1);
    layout->addWidget(m_label2);
    setFixedSize(toolkit::TwipsToPixels(6600, this), toolkit::TwipsToPixels(3300, this));

    m_timer2->setSingleShot(true);
    connect(m_timer2, &QTimer::timeout, this, [this] { runStep(1); });
}

SplashWindow::~SplashWindow() = default;

void SplashWindow::sessionOpened()
{
    for (QWidget* widget : { static_cast<QWidget*>(this), static_cast<QWidget*>(m_command1),
             static_cast<QWidget*>(m_label1), static_cast<QWidget*>(m_label2) }) {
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
    m_label2->setText(text::GeneralDateText(QDateTime::currentDateTime()));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    show();
    m_timer2->start(m_context.schedule.firstTickMs);
}

QString SplashWindow::statusCaption() const
{
    return m_command1->text();
}

void SplashWindow::runStep(int step)
{
    const auto captions = StartupCaptions();
    if (step <= 3) {
        if (!m_hourglass) {
            m_hourglass.emplace();
        }
        const QString& caption = captions[static_cast<std::size_t>(step - 1)];
        m_command1->setText(caption);
        Q_EMIT statusChanged(caption);
        QTimer::singleShot(m_context.schedule.pausesMs[static_cast<std::size_t>(step - 1)], this,
            [this, step] { runStep(step + 1); });
        return;
    }
    Q_EMIT finished();
}

} // namespace zorek

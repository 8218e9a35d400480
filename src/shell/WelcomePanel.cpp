#include "WelcomePanel.h"

#include "ui/AppContext.h"
#include "ui/Toolkit.h"

#include <QEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QRegion>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace zorek {

namespace {

constexpr int kPanelHeight = 4500;
// The labels move 20 twips a tick, and a tick comes once a frame of the display,
// at most 25 times a second (the frame rate of film and PAL): a name crosses the
// panel in about seven seconds, moving a pixel or two a frame, which the eye
// follows and reads. (Moving as far as 20 twips for each millisecond gone, 53
// pixels a frame, was a blur.) Between frames an idle program sleeps; at 30 a
// second the moves alone kept a tenth of a core more busy than the whole program
// may take when idle.
constexpr int kFrameInterval = 40; // ms: 25 frames a second
constexpr int kCoveredInterval = 100;

QFont serif(double points)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

WelcomePanel::WelcomePanel(AppContext& context)
    : m_context(context)
    , m_title(new QLabel(QStringLiteral("Cricket System"), this))
    , m_nameMovingDown(new QLabel(QStringLiteral("ZOREK"), this))
    , m_nameMovingUp(new QLabel(QStringLiteral("ZOREK"), this))
    , m_daysLeft(new QLabel(this))
{
    setObjectName(WindowObjectName(WindowId::WelcomePanel));
    // Never shown (the frame has no title bar); what a screen reader calls it.
    setWindowTitle(QStringLiteral("Welcome"));
    toolkit::SetObjectNames({
        { m_title, "Label1" },
        { m_nameMovingDown, "Label2" },
        { m_nameMovingUp, "Label3" },
        { m_daysLeft, "Label4" },
    });
    m_title->setFont(serif(28));
    m_title->setAlignment(Qt::AlignCenter);
    setTextColour(m_title, Qt::black);
    m_nameMovingDown->setFont(serif(20));
    setTextColour(m_nameMovingDown, QColor(120, 170, 230));
    m_nameMovingUp->setFont(serif(20));
    setTextColour(m_nameMovingUp, QColor(220, 0, 0));
    QFont green = serif(11);
    m_daysLeft->setFont(green);
    m_daysLeft->setAlignment(Qt::AlignCenter);
    setTextColour(m_daysLeft, QColor(0, 128, 0));
    for (QLabel* label : { m_title, m_nameMovingDown, m_nameMovingUp, m_daysLeft }) {
        label->adjustSize();
    }

    setMouseTracking(true);
    m_title->setMouseTracking(true);
    m_title->installEventFilter(this);
    m_animation.setTimerType(Qt::PreciseTimer);
    m_animation.setInterval(kFrameInterval);
    connect(&m_animation, &QTimer::timeout, this, &WelcomePanel::tick);
}

void WelcomePanel::load()
{
    m_context.applyBackColour(this);
    for (QLabel* label : { m_title, m_nameMovingDown, m_nameMovingUp, m_daysLeft }) {
        m_context.applyBackColour(label);
    }
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        toolkit::RemoveTitleBar(frame);
        const int mainWidth = toolkit::MainWindowWidth(frame, 800);
        frame->setGeometry(mainWidth / 4, toolkit::TwipsToPixels(1500, this), mainWidth / 2,
            toolkit::TwipsToPixels(kPanelHeight, this));
    }
    m_animation.stop();
    m_positions = ScrollPositions {};
    m_animation.start();
    m_daysLeft->setText(DaysLeftText(QDate::currentDate()).replace(u'\r', u'\n'));
    m_daysLeft->adjustSize();
    placeLabels();
}

void WelcomePanel::placeLabels()
{
    const int w = width();
    m_title->move(
        (w - m_title->width()) / 2, (height() - m_title->height()) / 2 - m_title->height());
    m_daysLeft->move((w - m_daysLeft->width()) / 2, height() - m_daysLeft->height() - 4);
    m_nameMovingDown->move(0, toolkit::TwipsToPixels(m_positions.down, this));
    m_nameMovingUp->move(w - m_nameMovingUp->width(), toolkit::TwipsToPixels(m_positions.up, this));
}

int WelcomePanel::frameInterval() const
{
    const QScreen* display = screen();
    const double rate = display != nullptr ? display->refreshRate() : 0;
    const int displayFrame = rate >= 1 ? static_cast<int>(std::ceil(1000.0 / rate)) : 0;
    return std::max(displayFrame, kFrameInterval);
}

void WelcomePanel::tick()
{
    m_positions = NextScrollPositions(m_positions);
    // Covered by other windows there is nothing to draw: the timer slows down until
    // the panel can be seen again, and only the positions move.
    const QRegion visible = visibleRegion();
    const bool covered = visible.isEmpty();
    // Setting the interval restarts the timer: only when it changes.
    const int interval = covered ? kCoveredInterval : m_frameInterval;
    if (m_animation.interval() != interval) {
        m_animation.setInterval(interval);
    }
    if (covered) {
        return;
    }
    // An opaque label is moved by copying its pixels within the window's image,
    // the cheapest way to draw a frame; but where another window lies over part of
    // the panel that copy would carry the other window's pixels along. Then the
    // labels are see-through for as long, and are drawn afresh over the panel.
    // (The visible region leaves out the panel's own opaque labels: they are put
    // back.)
    QRegion hidden = QRegion(rect()) - visible;
    for (const QLabel* label : { m_title, m_nameMovingDown, m_nameMovingUp, m_daysLeft }) {
        if (label->autoFillBackground()) {
            hidden -= label->geometry();
        }
    }
    const bool wholly = hidden.isEmpty();
    for (QLabel* label : { m_nameMovingDown, m_nameMovingUp }) {
        if (label->autoFillBackground() != wholly) {
            label->setAutoFillBackground(wholly);
        }
    }
    m_nameMovingDown->move(m_nameMovingDown->x(), toolkit::TwipsToPixels(m_positions.down, this));
    m_nameMovingUp->move(
        width() - m_nameMovingUp->width(), toolkit::TwipsToPixels(m_positions.up, this));
}

void WelcomePanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    placeLabels();
    m_frameInterval = frameInterval();
    m_animation.setInterval(m_frameInterval);
    m_animation.start();
}

void WelcomePanel::hideEvent(QHideEvent* event)
{
    // A hidden panel does not scroll, so it costs nothing.
    m_animation.stop();
    QWidget::hideEvent(event);
}

bool WelcomePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_title && event->type() == QEvent::MouseMove) {
        setTextColour(m_title, Qt::blue);
        // Handled here: passed on to the panel it would turn the caption back at once.
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void WelcomePanel::mouseMoveEvent(QMouseEvent* event)
{
    if (m_title->palette().color(QPalette::WindowText) == QColor(Qt::blue)) {
        setTextColour(m_title, Qt::black);
    }
    QWidget::mouseMoveEvent(event);
}

} // namespace zorek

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
// The labels move 20 twips a millisecond; they are drawn at most once a frame of
// the display and at most 25 times a second (the frame rate of film and PAL), each
// time as far as the time since the last one takes them, so an idle program
// sleeps between frames. At 30 a second the moves alone kept a tenth of a core
// more busy than the whole program may take when idle.
constexpr int kFrameInterval = 40; // ms: 25 frames a second
constexpr int kCoveredInterval = 100;
// After a long pause (the panel covered, the machine busy) the labels move on as
// after a tenth of a second, not in one long jump.
constexpr qint64 kLongestStepMs = 100;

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
    , m_label1(new QLabel(QStringLiteral("Cricket System"), this))
    , m_label2(new QLabel(QStringLiteral("ZOREK"), this))
    , m_label3(new QLabel(QStringLiteral("ZOREK"), this))
    , m_label4(new QLabel(this))
{
    setObjectName(WindowObjectName(WindowId::WelcomePanel));
    // Never shown (the frame has no title bar); what a screen reader calls it.
    setWindowTitle(QStringLiteral("Welcome"));
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label3->setObjectName(QStringLiteral("Label3"));
    m_label4->setObjectName(QStringLiteral("Label4"));
    m_label1->setFont(serif(28));
    m_label1->setAlignment(Qt::AlignCenter);
    setTextColour(m_label1, Qt::black);
    m_label2->setFont(serif(20));
    setTextColour(m_label2, QColor(120, 170, 230));
    m_label3->setFont(serif(20));
    setTextColour(m_label3, QColor(220, 0, 0));
    QFont green = serif(11);
    m_label4->setFont(green);
    m_label4->setAlignment(Qt::AlignCenter);
    setTextColour(m_label4, QColor(0, 128, 0));
    for (QLabel* label : { m_label1, m_label2, m_label3, m_label4 }) {
        label->adjustSize();
    }

    setMouseTracking(true);
    m_label1->setMouseTracking(true);
    m_label1->installEventFilter(this);
    m_timer1.setTimerType(Qt::PreciseTimer);
    m_timer1.setInterval(kFrameInterval);
    connect(&m_timer1, &QTimer::timeout, this, &WelcomePanel::tick);
}

void WelcomePanel::load()
{
    m_context.applyBackColour(this);
    for (QLabel* label : { m_label1, m_label2, m_label3, m_label4 }) {
        m_context.applyBackColour(label);
    }
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        toolkit::RemoveTitleBar(frame);
        const int mainWidth = toolkit::MainWindowWidth(frame, 800);
        frame->setGeometry(mainWidth / 4, toolkit::TwipsToPixels(1500, this), mainWidth / 2,
            toolkit::TwipsToPixels(kPanelHeight, this));
    }
    m_timer1.stop();
    m_positions = ScrollPositions {};
    m_timer1.start();
    m_label4->setText(DaysLeftText(QDate::currentDate()).replace(u'\r', u'\n'));
    m_label4->adjustSize();
    placeLabels();
}

void WelcomePanel::placeLabels()
{
    const int w = width();
    m_label1->move(
        (w - m_label1->width()) / 2, (height() - m_label1->height()) / 2 - m_label1->height());
    m_label4->move((w - m_label4->width()) / 2, height() - m_label4->height() - 4);
    m_label2->move(0, toolkit::TwipsToPixels(m_positions.down, this));
    m_label3->move(w - m_label3->width(), toolkit::TwipsToPixels(m_positions.up, this));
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
    const qint64 elapsed = m_sinceLastTick.isValid() ? m_sinceLastTick.restart() : kFrameInterval;
    if (!m_sinceLastTick.isValid()) {
        m_sinceLastTick.start();
    }
    const auto milliseconds = static_cast<int>(std::clamp<qint64>(elapsed, 1, kLongestStepMs));
    m_positions = NextScrollPositions(m_positions, milliseconds * kScrollStep);
    // Covered by other windows there is nothing to draw: the timer slows down until
    // the panel can be seen again, and only the positions move.
    const QRegion visible = visibleRegion();
    const bool covered = visible.isEmpty();
    // Setting the interval restarts the timer: only when it changes.
    const int interval = covered ? kCoveredInterval : m_frameInterval;
    if (m_timer1.interval() != interval) {
        m_timer1.setInterval(interval);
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
    for (const QLabel* label : { m_label1, m_label2, m_label3, m_label4 }) {
        if (label->autoFillBackground()) {
            hidden -= label->geometry();
        }
    }
    const bool wholly = hidden.isEmpty();
    for (QLabel* label : { m_label2, m_label3 }) {
        if (label->autoFillBackground() != wholly) {
            label->setAutoFillBackground(wholly);
        }
    }
    m_label2->move(m_label2->x(), toolkit::TwipsToPixels(m_positions.down, this));
    m_label3->move(width() - m_label3->width(), toolkit::TwipsToPixels(m_positions.up, this));
}

void WelcomePanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    placeLabels();
    m_frameInterval = frameInterval();
    m_timer1.setInterval(m_frameInterval);
    m_timer1.start();
}

void WelcomePanel::hideEvent(QHideEvent* event)
{
    // A hidden panel does not scroll, so it costs nothing.
    m_timer1.stop();
    QWidget::hideEvent(event);
}

bool WelcomePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_label1 && event->type() == QEvent::MouseMove) {
        setTextColour(m_label1, Qt::blue);
        // Handled here: passed on to the panel it would turn the caption back at once.
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void WelcomePanel::mouseMoveEvent(QMouseEvent* event)
{
    if (m_label1->palette().color(QPalette::WindowText) == QColor(Qt::blue)) {
        setTextColour(m_label1, Qt::black);
    }
    QWidget::mouseMoveEvent(event);
}

} // namespace zorek

#include "StartBar.h"

#include "PanelPictures.h"
#include "ui/AppContext.h"
#include "ui/DesktopService.h"
#include "ui/Toolkit.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QToolButton>
#include <QUrl>

namespace zorek {

namespace {

constexpr WindowId kStartPanel = WindowId::StartPanel;
constexpr int kBarHeight = 390;
constexpr int kBarTop = 9555;

} // namespace

int StartBarTop(const QWidget* onScreenOf)
{
    return toolkit::TwipsToPixels(kBarTop, onScreenOf);
}

StartBar::StartBar(AppContext& context)
    : m_context(context)
    , m_startButton(new QToolButton(this))
    , m_webAddress(new QLabel(context.settings().webAddress, this))
    , m_separator(new QFrame(this))
{
    setObjectName(WindowObjectName(WindowId::StartBar));
    // Never shown (the frame has no title bar); what a screen reader calls it.
    setWindowTitle(QStringLiteral("Start bar"));
    toolkit::SetObjectNames({
        { m_startButton, "Image1" },
        { m_webAddress, "Label1" },
        { m_separator, "Line1" },
    });
    m_startButton->setToolTip(QStringLiteral("Begins here"));
    m_startButton->setAccessibleName(QStringLiteral("Start panel"));
    m_startButton->setAutoRaise(true);
    const int side = toolkit::TwipsToPixels(kBarHeight, this) - 6;
    m_startButton->setIcon(QIcon(StartButtonPicture(side * 2)));
    m_startButton->setIconSize(QSize(side - 4, side - 4));
    m_startButton->setFixedSize(side, side);
    m_webAddress->setToolTip(QStringLiteral("Go to the Web Site"));
    QFont bold = m_webAddress->font();
    bold.setBold(true);
    m_webAddress->setFont(bold);
    m_webAddress->setAlignment(Qt::AlignCenter);
    m_webAddress->setCursor(Qt::PointingHandCursor);
    m_webAddress->adjustSize();
    m_webAddress->installEventFilter(this);
    m_separator->setFrameShape(QFrame::NoFrame);
    m_separator->setAutoFillBackground(true);
    QPalette blue = m_separator->palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 255));
    m_separator->setPalette(blue);

    connect(m_startButton, &QToolButton::clicked, this,
        [this] { m_context.windows().show(kStartPanel); });
}

void StartBar::load()
{
    m_context.applyBackColour(this);
    m_context.applyBackColour(m_webAddress);
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        toolkit::RemoveTitleBar(frame);
        const int mainWidth = toolkit::MainWindowWidth(frame, 800);
        frame->setGeometry(0, StartBarTop(this), mainWidth - toolkit::TwipsToPixels(174, this),
            toolkit::TwipsToPixels(kBarHeight, this));
    }
    placeControls();
}

void StartBar::placeControls()
{
    const int h = height();
    m_startButton->move(2, (h - m_startButton->height()) / 2);
    m_webAddress->move(width() - (m_webAddress->width() + toolkit::TwipsToPixels(90, this)),
        (h - m_webAddress->height()) / 2);
    m_separator->setGeometry(m_webAddress->x() - toolkit::TwipsToPixels(40, this), 0, 3,
        toolkit::TwipsToPixels(360, this));
}

void StartBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeControls();
}

void StartBar::openWebSite()
{
    // Only a web page is opened: the address comes from the settings file, and the
    // desktop would run a program named there as readily as it shows a page.
    const QUrl address(m_context.settings().webAddress, QUrl::StrictMode);
    if (address.isValid()
        && (address.scheme() == QStringLiteral("https")
            || address.scheme() == QStringLiteral("http"))) {
        m_context.desktop().open(address);
    }
}

bool StartBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_webAddress) {
        if (event->type() == QEvent::MouseButtonRelease) {
            openWebSite();
            return true;
        }
        // A click on the address only opens it: the press does not reach the bar,
        // which would put the start panel away.
        if (event->type() == QEvent::MouseButtonPress) {
            event->accept();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void StartBar::mousePressEvent(QMouseEvent* event)
{
    m_context.windows().hide(kStartPanel);
    QWidget::mousePressEvent(event);
}

void StartBar::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    toolkit::PaintFixedBorder(this);
}

} // namespace zorek

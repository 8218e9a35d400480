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
    , m_image1(new QToolButton(this))
    , m_label1(new QLabel(context.settings().webAddress, this))
    , m_line1(new QFrame(this))
{
    setObjectName(WindowObjectName(WindowId::StartBar));
    // Never shown (the frame has no title bar); what a screen reader calls it.
    setWindowTitle(QStringLiteral("Start bar"));
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setToolTip(QStringLiteral("Begins here"));
    m_image1->setAccessibleName(QStringLiteral("Start panel"));
    m_image1->setAutoRaise(true);
    const int side = toolkit::TwipsToPixels(kBarHeight, this) - 6;
    m_image1->setIcon(QIcon(StartButtonPicture(side * 2)));
    m_image1->setIconSize(QSize(side - 4, side - 4));
    m_image1->setFixedSize(side, side);

    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setToolTip(QStringLiteral("Go to the Web Site"));
    QFont bold = m_label1->font();
    bold.setBold(true);
    m_label1->setFont(bold);
    m_label1->setAlignment(Qt::AlignCenter);
    m_label1->setCursor(Qt::PointingHandCursor);
    m_label1->adjustSize();
    m_label1->installEventFilter(this);

    m_line1->setObjectName(QStringLiteral("Line1"));
    m_line1->setFrameShape(QFrame::NoFrame);
    m_line1->setAutoFillBackground(true);
    QPalette blue = m_line1->palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 255));
    m_line1->setPalette(blue);

    connect(
        m_image1, &QToolButton::clicked, this, [this] { m_context.windows().show(kStartPanel); });
}

void StartBar::load()
{
    m_context.applyBackColour(this);
    m_context.applyBackColour(m_label1);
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
    m_image1->move(2, (h - m_image1->height()) / 2);
    m_label1->move(width() - (m_label1->width() + toolkit::TwipsToPixels(90, this)),
        (h - m_label1->height()) / 2);
    m_line1->setGeometry(
        m_label1->x() - toolkit::TwipsToPixels(40, this), 0, 3, toolkit::TwipsToPixels(360, this));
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
    if (watched == m_label1) {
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

#include "StartPanel.h"

#include "MainWindow.h"
#include "PanelPictures.h"
#include "StartBar.h"
#include "store/OpenTable.h"
#include "store/Session.h"
#include "store/StoreError.h"
#include "ui/AppContext.h"
#include "ui/ElidedLabel.h"
#include "ui/Toolkit.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>

namespace zorek {

namespace {

constexpr int kWidth = 3300;
constexpr int kHeight = 4200;
constexpr int kSideWidth = 700;

void colour(QLabel* label, const QColor& background, const QColor& text)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    label->setPalette(palette);
}

} // namespace

StartPanel::StartPanel(AppContext& context)
    : m_context(context)
    , m_userName(new toolkit::ElidedLabel(this)) // the login's user name
    , m_picture(new QLabel(this))
    , m_matchInfoItem(new QLabel(QStringLiteral("Match Info"), this))
    , m_passwordItem(new QLabel(QStringLiteral("Password"), this))
{
    setObjectName(WindowObjectName(WindowId::StartPanel));
    // Never shown (the frame has no title bar); what a screen reader calls it.
    setWindowTitle(QStringLiteral("Start panel"));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    setMouseTracking(true);

    toolkit::SetObjectNames({

        { m_userName, "Label1" },

        { m_picture, "Image1" },

    });
    QFont name = m_userName->font();
    name.setBold(true);
    name.setItalic(true);
    m_userName->setFont(name);
    m_userName->setAlignment(Qt::AlignCenter);
    colour(m_userName, Qt::white, QColor(64, 64, 64));

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setAutoFillBackground(true);
    QPalette paleBlue = line->palette();
    paleBlue.setColor(QPalette::Window, QColor(150, 190, 240));
    line->setPalette(paleBlue);
    const int w = toolkit::TwipsToPixels(kWidth, this);
    const int h = toolkit::TwipsToPixels(kHeight, this);
    const int lineTop = toolkit::TwipsToPixels(360, this);
    m_userName->setGeometry(0, 0, w, lineTop);
    line->setGeometry(0, lineTop, w, 4);
    const int side = toolkit::TwipsToPixels(kSideWidth, this);
    m_picture->setGeometry(0, lineTop + 4, side, h - lineTop - 4);
    m_picture->setPixmap(StartPanelSidePicture(m_picture->size()));

    QFont item = font();
    item.setPointSize(14);
    item.setBold(true);
    const int itemHeight = toolkit::TwipsToPixels(450, this);
    int top = h - 2 * itemHeight - toolkit::TwipsToPixels(300, this);
    for (QLabel* label : { m_matchInfoItem, m_passwordItem }) {
        label->setObjectName(
            label == m_matchInfoItem ? QStringLiteral("Label2") : QStringLiteral("Label3"));
        label->setFont(item);
        label->setAutoFillBackground(true);
        label->setMouseTracking(true);
        label->setCursor(Qt::PointingHandCursor);
        label->setGeometry(side + 8, top, w - side - 16, itemHeight);
        label->setIndent(8);
        label->installEventFilter(this);
        colour(label, Qt::white, Qt::black);
        top += itemHeight + 4;
    }
    resize(w, h);
}

void StartPanel::load()
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        toolkit::RemoveTitleBar(frame);
        frame->setGeometry(0, StartBarTop(this) - height(), width(), height());
    }
    try {
        OpenTable& login = m_context.session().login();
        if (login.eof()) {
            login.moveFirst();
        }
        m_userName->setText(login.eof() ? QString() : login.text(u"User"));
    } catch (const StoreError& error) {
        m_userName->clear();
        m_context.tellFailure(QStringLiteral("The login could not be read"), error);
    } catch (const std::exception& error) {
        m_context.reportUnexpected(QStringLiteral("StartPanel::load"), error);
        m_userName->clear();
    }
}

void StartPanel::showHighlight()
{
    const bool matchInfo = m_highlight.highlighted() == StartPanelHighlight::Item::MatchInfo;
    const bool password = m_highlight.highlighted() == StartPanelHighlight::Item::Password;
    colour(m_matchInfoItem, matchInfo ? QColor(0, 0, 255) : QColor(Qt::white),
        matchInfo ? QColor(Qt::white) : QColor(Qt::black));
    colour(m_passwordItem, password ? QColor(0, 0, 255) : QColor(Qt::white),
        password ? QColor(Qt::white) : QColor(Qt::black));
}

void StartPanel::popUpMenu(const QString& name)
{
    toolkit::PopUpMainMenu(m_context.windows().mdiArea(), name);
}

bool StartPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_matchInfoItem || watched == m_passwordItem) {
        const bool matchInfo = watched == m_matchInfoItem;
        if (event->type() == QEvent::MouseMove) {
            m_highlight.over(matchInfo ? StartPanelHighlight::Item::MatchInfo
                                       : StartPanelHighlight::Item::Password);
            showHighlight();
            // Handled here: passed on to the panel it would make the item plain again.
            event->accept();
            return true;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            popUpMenu(matchInfo ? QStringLiteral("Info") : QStringLiteral("Pword"));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void StartPanel::mouseMoveEvent(QMouseEvent* event)
{
    if (m_highlight.overBackground()) {
        showHighlight();
    }
    QWidget::mouseMoveEvent(event);
}

void StartPanel::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    toolkit::PaintFixedBorder(this);
}

} // namespace zorek

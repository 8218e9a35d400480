#include "Toolkit.h"

#include "SimpleCombo.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>

#include <cmath>

namespace zorek::toolkit {

namespace {

double logicalDpi(const QWidget* widget)
{
    const QScreen* screen = widget != nullptr ? widget->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInchX() : 96.0;
}

class MinimiseToHide final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange) {
            auto* window = qobject_cast<QWidget*>(watched);
            if (window != nullptr && window->isMinimized()) {
                // Hide after the state change has run its course.
                QTimer::singleShot(0, window, [window] {
                    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
                    window->hide();
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// Remembers the control that had the keyboard when a window went away and gives
// it back once the window is shown again: while a window hides, Qt moves the focus
// along its controls to one it then restores. Minimising shows a window for a
// moment before it hides, so the focus is given back only once it stays shown.
class FocusAcrossHiding final : public QObject
{
public:
    explicit FocusAcrossHiding(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Hide && !m_hidden) {
            m_hidden = true;
            m_control = m_window->focusWidget();
        } else if (watched == m_window && event->type() == QEvent::Show && m_hidden) {
            QTimer::singleShot(0, this, [this] {
                if (!m_window->isVisible() || !m_hidden) {
                    return;
                }
                m_hidden = false;
                if (m_control && m_control->isVisible() && m_window->isAncestorOf(m_control)) {
                    m_control->setFocus(Qt::OtherFocusReason);
                }
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_window;
    QPointer<QWidget> m_control;
    bool m_hidden = false;
};

// Return on a focused push button presses it, as Space does: the keyboard user
// need not know which of the two keys a button takes.
class ReturnPressesButton final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            auto* button = qobject_cast<QPushButton*>(watched);
            const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
            if (button != nullptr && button->isEnabled() && modifiers == Qt::NoModifier
                && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
                button->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int TwipsToPixels(int twips, const QWidget* onScreenOf)
{
    return static_cast<int>(std::lround(twips / 15.0 * logicalDpi(onScreenOf) / 96.0));
}

int PixelsToTwips(int pixels, const QWidget* onScreenOf)
{
    return static_cast<int>(std::lround(pixels * 15.0 * 96.0 / logicalDpi(onScreenOf)));
}

QColor ColourFromBgr(quint32 bgr)
{
    return QColor(static_cast<int>(bgr & 0xffU), static_cast<int>((bgr >> 8) & 0xffU),
        static_cast<int>((bgr >> 16) & 0xffU));
}

void ApplyBackColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void KeepOwnBackColour(QWidget* label)
{
    label->setAutoFillBackground(true);
    label->setPalette(label->palette());
}

void RemoveMaximiseButton(QWidget* frame)
{
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void RemoveTitleBar(QWidget* frame)
{
    frame->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
}

int MainWindowWidth(const QMdiSubWindow* frame, int fallback)
{
    const QMdiArea* area = frame->mdiArea();
    return area != nullptr ? area->window()->width() : fallback;
}

void PaintFixedBorder(QWidget* window)
{
    QPainter painter(window);
    painter.setPen(QPen(window->palette().color(QPalette::Dark), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(window->rect().adjusted(1, 1, -1, -1));
}

QFont WorkingWindowFont()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

namespace {

class AsteriskStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* returnData) const override
    {
        if (hint == QStyle::SH_LineEdit_PasswordCharacter) {
            return u'*';
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void MaskWithAsterisks(QLineEdit* box)
{
    auto* style = new AsteriskStyle;
    style->setParent(box);
    box->setStyle(style);
    box->setEchoMode(QLineEdit::Password);
}

void KeepTypedText(QComboBox* combo)
{
    // Without a completer the box matches list entries with letter case counting.
    combo->setCompleter(nullptr);
}

namespace {

const QString kSelectionHelper = QStringLiteral("SelectionAfterClick");

// Keeps the whole-text selection that entering a box made when the entry came
// with a mouse click: the click's own press and release would otherwise place the
// cursor where the mouse was (and a press inside a selection clears it on
// release). It lives until the click ends, or until a key or the leaving focus
// shows that no click is coming.
class SelectionAfterClick final : public QObject
{
public:
    explicit SelectionAfterClick(QLineEdit* box)
        : QObject(box)
        , m_box(box)
    {
        setObjectName(kSelectionHelper);
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_box) {
            return QObject::eventFilter(watched, event);
        }
        switch (event->type()) {
        case QEvent::MouseButtonRelease: {
            QLineEdit* box = m_box;
            // After the release has been handled; a drag that selected part of
            // the text keeps that part.
            QTimer::singleShot(0, box, [box] {
                if (!box->hasSelectedText()) {
                    box->selectAll();
                }
            });
            finish();
            break;
        }
        case QEvent::KeyPress:
        case QEvent::FocusOut:
            finish();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void finish()
    {
        m_box->removeEventFilter(this);
        setParent(nullptr); // no longer found as the box's helper
        deleteLater();
    }

    QLineEdit* m_box;
};

} // namespace

void SelectWholeText(QLineEdit* box)
{
    box->selectAll();
    // Found by name: the helper has no meta-object of its own.
    if (box->findChild<QObject*>(kSelectionHelper, Qt::FindDirectChildrenOnly) == nullptr) {
        new SelectionAfterClick(box);
    }
}

int CurrentRow(const QAbstractItemView* view)
{
    const QModelIndex current = view->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void KeepWithinScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (screen == nullptr) {
        return;
    }
    // Room for the title bar and the borders the window manager adds.
    constexpr int kFrameAllowance = 64;
    const QSize room
        = screen->availableGeometry().size() - QSize(kFrameAllowance / 4, kFrameAllowance);
    // Never below what its boxes need: those stay within reach.
    window->setMaximumSize(room.expandedTo(window->minimumSizeHint()).expandedTo(QSize(1, 1)));
}

void ShowAsPlainText(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
}

QString PlainToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text)) {
        return text;
    }
    // Escaped inside a rich text that keeps the line breaks and the blanks.
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped()
        + QStringLiteral("</p>");
}

void PopupMenuAtMouse(QMenu* menu)
{
    menu->popup(QCursor::pos());
}

void SetObjectNames(std::initializer_list<ObjectName> names)
{
    for (const ObjectName& entry : names) {
        entry.object->setObjectName(QString::fromLatin1(entry.name));
    }
}

void PopUpMainMenu(QMdiArea* area, const QString& name)
{
    if (area == nullptr) {
        return;
    }
    if (auto* menu = area->window()->findChild<QMenu*>(name)) {
        PopupMenuAtMouse(menu);
    }
}

void HideWhenMinimised(QWidget* window)
{
    window->installEventFilter(new MinimiseToHide(window));
}

void KeepFocusAcrossHiding(QWidget* window)
{
    new FocusAcrossHiding(window);
}

void NameForScreenReader(QWidget* control, const QString& name)
{
    control->setAccessibleName(name);
    if (auto* simple = qobject_cast<SimpleCombo*>(control)) {
        simple->lineEdit()->setAccessibleName(name);
    } else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit()) {
        combo->lineEdit()->setAccessibleName(name);
    }
}

void LabelFor(QLabel* label, QWidget* control)
{
    label->setBuddy(control);
    QString name = label->text();
    name.remove(u'&');
    while (name.endsWith(u':') || name.endsWith(u'.') || name.endsWith(u' ')) {
        name.chop(1);
    }
    NameForScreenReader(control, name.trimmed());
}

void PressButtonsOnReturn(QWidget* window)
{
    auto* filter = new ReturnPressesButton(window);
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        button->installEventFilter(filter);
    }
}

WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}

} // namespace zorek::toolkit

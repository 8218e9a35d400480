#include "PersonDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace zorek::testing {

QWidget* Focused()
{
    return QApplication::focusWidget();
}

QString FocusedBox()
{
    QWidget* widget = Focused();
    if (widget == nullptr) {
        return QStringLiteral("(none)");
    }
    // The edit line of a combo box is the combo box to the person.
    for (QWidget* parent = widget->parentWidget();
         parent != nullptr && widget->objectName().isEmpty(); parent = parent->parentWidget()) {
        widget = parent;
    }
    if (QWidget* parent = widget->parentWidget()) {
        if (parent->inherits("zorek::SimpleCombo") || qobject_cast<QComboBox*>(parent) != nullptr) {
            return parent->objectName();
        }
    }
    return widget->objectName();
}

void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = Focused();
    if (target == nullptr) {
        target = QApplication::activeWindow();
    }
    if (target == nullptr) {
        return;
    }
    QTest::keyClick(target, key, modifiers);
    Settle();
}

void Tab(int times)
{
    for (int i = 0; i < times; ++i) {
        Press(Qt::Key_Tab);
    }
}

void BackTab(int times)
{
    for (int i = 0; i < times; ++i) {
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
    }
}

void Type(const QString& text)
{
    for (const QChar c : text) {
        QWidget* target = Focused();
        if (target == nullptr) {
            return;
        }
        QTest::keyClick(target, c.toLatin1());
    }
    Settle();
}

void Retype(const QString& text)
{
    Press(Qt::Key_Home);
    Press(Qt::Key_End, Qt::ShiftModifier);
    if (text.isEmpty()) {
        Press(Qt::Key_Delete);
    } else {
        Type(text);
    }
}

namespace {

QPoint pointIn(QWidget* widget, QPoint at)
{
    return at == QPoint(-1, -1) ? widget->rect().center() : at;
}

} // namespace

void Click(QWidget* widget, QPoint at)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pointIn(widget, at));
    Settle();
}

void DoubleClick(QWidget* widget, QPoint at)
{
    const QPoint p = pointIn(widget, at);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, p);
    Settle();
}

void HandClick(QWidget* widget, QPoint at, int heldMilliseconds)
{
    QWindow* window = widget->window()->windowHandle();
    const QPoint point = window->mapFromGlobal(widget->mapToGlobal(pointIn(widget, at)));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, point);
    QTest::qWait(heldMilliseconds);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, point);
    Settle();
}

void ClickAtEnd(QWidget* box)
{
    QWidget* line = box;
    if (auto* combo = qobject_cast<QComboBox*>(box); combo != nullptr && combo->lineEdit()) {
        line = combo->lineEdit();
    } else if (auto* edit = box->findChild<QLineEdit*>();
               edit != nullptr && !qobject_cast<QLineEdit*>(box)) {
        line = edit;
    }
    Click(line, QPoint(line->width() - 4, line->height() / 2));
}

namespace {

void clickTitleBarButton(QWidget* frame, QStyle::SubControl button);

} // namespace

void ClickCloseButton(QWidget* frame)
{
    clickTitleBarButton(frame, QStyle::SC_TitleBarCloseButton);
}

void ClickMinimiseButton(QWidget* frame)
{
    clickTitleBarButton(frame, QStyle::SC_TitleBarMinButton);
}

namespace {

void clickTitleBarButton(QWidget* frame, QStyle::SubControl which)
{
    // Where the frame draws its title bar: inside a border of 4 pixels.
    QStyleOptionTitleBar option;
    option.initFrom(frame);
    option.titleBarFlags = frame->windowFlags();
    option.titleBarState = static_cast<int>(frame->windowState()) | QStyle::State_Active;
    option.state |= QStyle::State_Active;
    option.subControls = QStyle::SC_All;
    constexpr int border = 4;
    const int height = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, frame);
    option.rect = QRect(border, border, frame->width() - 2 * border, height - border);
    const QRect button = frame->style()->subControlRect(QStyle::CC_TitleBar, &option, which, frame);
    // The frame presses the button the mouse hovers over; the mouse comes from
    // elsewhere, so that the frame sees it move (it may rest there already).
    QTest::mouseMove(frame, QPoint(frame->width() / 2, frame->height() / 2));
    QTest::mouseMove(frame, button.center());
    QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, button.center());
    QTest::mouseRelease(frame, Qt::LeftButton, Qt::NoModifier, button.center());
    Settle();
}

} // namespace

void MoveMouse(QWidget* widget, QPoint at)
{
    QTest::mouseMove(widget, pointIn(widget, at));
    Settle();
}

QStringList TabWalk(int limit, bool backwards)
{
    QStringList visited { FocusedBox() };
    const QWidget* start = Focused();
    for (int i = 0; i < limit; ++i) {
        if (backwards) {
            BackTab();
        } else {
            Tab();
        }
        if (Focused() == start) {
            break;
        }
        visited.append(FocusedBox());
    }
    return visited;
}

} // namespace zorek::testing

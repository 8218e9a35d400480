#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <Qt>

class QWidget;

// Drives the windows as a person at the keyboard and the mouse does: every key
// goes to whatever widget has the focus at that moment, every click lands at a
// position inside a widget. Nothing here moves the focus or calls a handler.
namespace zorek::testing {

// The widget that has the keyboard focus now (null when none has).
QWidget* Focused();

// The name of the box that has the focus: the object name of the focused widget,
// or of the combo box it is the edit line of.
QString FocusedBox();

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void Tab(int times = 1);
void BackTab(int times = 1);
// Types the text character by character, each to the widget focused at the time.
void Type(const QString& text);
// Replaces the focused box's text as a person does: select all with Home and
// Shift+End, then type.
void Retype(const QString& text);

// A left click (press and release) at a point of the widget; by default its centre.
void Click(QWidget* widget, QPoint at = QPoint(-1, -1));
void DoubleClick(QWidget* widget, QPoint at = QPoint(-1, -1));
// A click as a hand makes it: pressed at a point of the widget, held for a
// moment while the program goes on (a list closing, the layout moving), and
// released where the pointer still is on the screen, wherever the widget is now.
// Both go through the window, as the desktop sends them.
void HandClick(QWidget* widget, QPoint at = QPoint(-1, -1), int heldMilliseconds = 120);
// A click at the right end of a text box's line, where a person clicks to type on.
void ClickAtEnd(QWidget* box);
// Clicks the close button in the title bar of a child window's frame.
void ClickCloseButton(QWidget* frame);
// Clicks the minimise button there.
void ClickMinimiseButton(QWidget* frame);
// Moves the mouse over a point of the widget (no button held).
void MoveMouse(QWidget* widget, QPoint at = QPoint(-1, -1));

// Presses Tab (or Shift+Tab) until the focus comes back to where it started,
// at most limit times; the boxes visited, the starting one first.
QStringList TabWalk(int limit = 80, bool backwards = false);

// Lets queued events and zero-delay timers run.
void Settle();

} // namespace zorek::testing

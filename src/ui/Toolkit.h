#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

class QAbstractItemModel;
class QAbstractItemView;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QObject;
class QWidget;

// Small pieces of window behaviour that every window of the program relies on.
namespace zorek::toolkit {

// Positions and sizes are given in twips (1440 to the inch): 15 twips make a
// pixel at 96 dpi, scaled with the logical dpi of the widget's screen.
int TwipsToPixels(int twips, const QWidget* onScreenOf = nullptr);
int PixelsToTwips(int pixels, const QWidget* onScreenOf = nullptr);

// A colour given as a number in blue-green-red byte order (&H00BBGGRR).
QColor ColourFromBgr(quint32 bgr);

// Gives a widget (window or label) a plain background of that colour.
void ApplyBackColour(QWidget* widget, const QColor& colour);

// Keeps a label's own background colour when its window takes another: set
// before the window's back colour is applied.
void KeepOwnBackColour(QWidget* label);

// Takes the maximise button off the frame of a child window (minimise and close
// stay).
void RemoveMaximiseButton(QWidget* frame);

// Takes the title bar off the frame of a child window: no caption, control menu
// or buttons (the panels and the player card).
void RemoveTitleBar(QWidget* frame);

// The width of the main window that holds a child window's frame; the fallback
// while the frame is in no main window.
int MainWindowWidth(const QMdiSubWindow* frame, int fallback);

// Draws the thin fixed border of a window that has no frame of its own (the
// panels and the player card); called from the window's paint event.
void PaintFixedBorder(QWidget* window);

// The working windows' font: Times New Roman 8.25 points, bold.
QFont WorkingWindowFont();

// A password box: it shows "*" for each character typed, whatever the style's own
// password character is.
void MaskWithAsterisks(QLineEdit* box);

// An editable combo box that keeps exactly what was typed: no completion, and
// leaving the box no longer swaps the text for a list entry that differs only in
// letter case ("india" stays "india" where the list holds "India").
void KeepTypedText(QComboBox* combo);

// The row of the view's current line, or -1 when there is none.
int CurrentRow(const QAbstractItemView* view);

// Selects the whole text of the box, as Home then Shift+End do; also when the
// focus came with a mouse click, whose press and release would otherwise put the
// cursor where the mouse was.
void SelectWholeText(QLineEdit* box);

// A label that shows a stored or typed value shows it as it is: "<I>KENYA</I>"
// stays those eleven characters, never italics or a picture to load.
void ShowAsPlainText(QLabel* label);
// The same for a tool tip: the text to give setToolTip().
QString PlainToolTip(const QString& text);

// Pops a menu up at the mouse pointer, from any window.
// A control and the object name the window's table gives it.
struct ObjectName
{
    QObject* object;
    const char* name;
};
// Sets the object names of a window's controls from its one table: the names
// the tests, the screen reader's scripts and the style sheets know them by.
void SetObjectNames(std::initializer_list<ObjectName> names);

void PopupMenuAtMouse(QMenu* menu);
// Pops up one of the main window's menus ("Info", "Pword", "File", ...), found by
// its object name, at the mouse pointer, from any child window of the area.
void PopUpMainMenu(QMdiArea* area, const QString& name);

// A working window that is minimised hides itself instead; showing it again
// brings it back at its normal size.
void HideWhenMinimised(QWidget* window);
// Gives the keyboard back to the control that had it when the window went away
// (hidden, minimised), once the window is shown again.
void KeepFocusAcrossHiding(QWidget* window);

// Return (or Enter) on any push button of the window presses it, as Space does;
// what Return does in a box stays as it is.
void PressButtonsOnReturn(QWidget* window);

// A window never grows beyond the screen it is on (less room for its frame),
// whatever the values it shows.
void KeepWithinScreen(QWidget* window);

// The hourglass pointer for as long as it lives.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The name a screen reader gives the control (and the edit line of a combo box,
// which is what takes the keyboard).
void NameForScreenReader(QWidget* control, const QString& name);
// The label that stands beside a control names it: its buddy (Alt with the
// label's access key reaches the control) and its name without the colon.
void LabelFor(QLabel* label, QWidget* control);

// The control of that object name among a window's own, or null.
template<typename Control>
Control* Named(const std::vector<Control*>& controls, const QString& objectName)
{
    for (Control* control : controls) {
        if (control->objectName() == objectName) {
            return control;
        }
    }
    return nullptr;
}

} // namespace zorek::toolkit

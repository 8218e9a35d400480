#pragma once

#include <QObject>

class QFocusEvent;
class QWidget;

namespace zorek {

// Whether the focus the box just lost has really left it. Losing it to another
// window or a pop-up keeps the box as the window's focus, and so does a
// drop-down's own open list (which Qt reports a second time without naming the
// popup): choosing from it is work in the box.
bool FocusLeavesTheBox(const QWidget* box, const QFocusEvent* event);
// While its window goes away (minimised, hidden) Qt moves the focus along the
// boxes: such a focus change is nobody entering or leaving them.
bool FocusChangeCounts(const QWidget* box);

// Tells when the focus enters a box anew, the moment a GotFocus handler runs. The
// focus coming back to the box after a message box, the tip or another window is
// no new entry (so a handler that opens a box does not re-trigger itself); the
// first focus a window gives the box when it opens is one.
class FocusEntryWatcher : public QObject
{
    Q_OBJECT

public:
    explicit FocusEntryWatcher(QWidget* box);

Q_SIGNALS:
    void entered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_inBox = false;
};

} // namespace zorek

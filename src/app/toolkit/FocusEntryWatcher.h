#pragma once

#include <QObject>

class QWidget;

namespace zorek {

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

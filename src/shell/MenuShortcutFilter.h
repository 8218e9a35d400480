#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>

class QAction;

namespace zorek {

// Makes the main window's menu shortcuts act from every window of the program,
// also while a text box has the focus: a box would otherwise keep Ctrl+A, Ctrl+C
// and the like for itself. Installed on the application once the main window is up.
class MenuShortcutFilter final : public QObject
{
public:
    explicit MenuShortcutFilter(QObject* parent);

    void add(QAction* action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* actionFor(const QKeySequence& keys) const;

    QList<QPointer<QAction>> m_actions;
};

} // namespace zorek

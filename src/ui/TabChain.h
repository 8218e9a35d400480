#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace zorek {

// Makes Tab and Shift+Tab walk a window's boxes in one declared order, whatever
// order the widgets were made or re-parented in. Boxes that cannot take the focus
// now (disabled, hidden) are passed over, and the walk wraps at either end as a
// window's own focus chain does. A box may be a compound widget (a combo box with
// its edit line): a key pressed anywhere inside it counts as pressed in the box.
class TabChain final : public QObject
{
public:
    TabChain(QWidget* window, const QList<QWidget*>& order);

    // The box that the focus widget belongs to, or null when it is none of them.
    QWidget* boxOf(const QWidget* focused) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool step(QWidget* from, bool forward);

    QList<QPointer<QWidget>> m_order;
};

} // namespace zorek

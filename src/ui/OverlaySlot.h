#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace zorek {

// Keeps a box over a placeholder that a layout places, with a height of its own:
// the box can grow past its place (covering what lies below, as an opened list
// does) without the layout moving anything else.
class OverlaySlot final : public QObject
{
public:
    // The box becomes a child of host; the slot stays in the layout.
    OverlaySlot(QWidget* box, QWidget* slot, QWidget* host);

    void setHeight(int pixels);
    int height() const { return m_height; }
    QWidget* slot() const { return m_slot; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();

    QPointer<QWidget> m_box;
    QPointer<QWidget> m_slot;
    QPointer<QWidget> m_host;
    int m_height;
};

} // namespace zorek

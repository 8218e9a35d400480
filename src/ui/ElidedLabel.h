#pragma once

#include <QLabel>

namespace zorek::toolkit {

// A one-line label for a stored or typed value: plain text, drawn with an ellipsis
// where the value is longer than the room it has (the whole value in its tool tip),
// and never asking a window for more room than a long line of ordinary text, so a
// hostile name neither widens a window beyond the screen nor takes long to lay out.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(const QString& text, QWidget* parent = nullptr);
    explicit ElidedLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // True when the value does not fit and is drawn cut short.
    bool isElided() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The part of the text that can ever be seen: no more characters than the
    // widest label could show.
    QString visiblePart() const;
    QString shownText() const;
};

} // namespace zorek::toolkit

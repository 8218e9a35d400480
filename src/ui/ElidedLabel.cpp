#include "ElidedLabel.h"

#include "Toolkit.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace zorek::toolkit {

namespace {

// The widest a value asks to be, in average characters: longer than any real
// team, ground or series name, and than a result with its super over and method
// ("Match tied (United Arab Emirates Women won the Super Over on boundary count)",
// capitals being wider than the average).
constexpr int kWidestInCharacters = 90;
// What a long value keeps when the room is short.
constexpr int kShortestInCharacters = 10;
// More characters than any label on any screen shows.
constexpr qsizetype kMostVisibleCharacters = 1000;

} // namespace

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

ElidedLabel::ElidedLabel(QWidget* parent)
    : ElidedLabel(QString(), parent)
{ }

QString ElidedLabel::visiblePart() const
{
    QString part = text().left(kMostVisibleCharacters);
    // One line: a line break in a stored value shows as a blank.
    part.replace(u'\n', u' ').replace(u'\r', u' ');
    return part;
}

QSize ElidedLabel::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int widest = metrics.averageCharWidth() * kWidestInCharacters;
    // The text's exact width, rounded up: eliding measures it unrounded, and a
    // short value given its rounded-down width would lose its last character.
    const int textWidth
        = static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(visiblePart())));
    const int width = std::min(textWidth + 1, widest);
    const QMargins margins = contentsMargins();
    return { width + margins.left() + margins.right() + 2 * margin(),
        metrics.height() + margins.top() + margins.bottom() + 2 * margin() };
}

QSize ElidedLabel::minimumSizeHint() const
{
    // A short value (a score, a date, a team) is never cut; a long one gives way
    // down to about ten characters.
    const QSize hint = sizeHint();
    return { std::min(hint.width(), fontMetrics().averageCharWidth() * kShortestInCharacters),
        hint.height() };
}

QString ElidedLabel::shownText() const
{
    const int room = contentsRect().width() - 2 * margin();
    return fontMetrics().elidedText(visiblePart(), Qt::ElideRight, std::max(room, 0));
}

bool ElidedLabel::isElided() const
{
    return shownText() != text();
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, room, static_cast<int>(alignment()), palette(), isEnabled(),
        shownText(), foregroundRole());
}

bool ElidedLabel::event(QEvent* event)
{
    // A value cut short shows whole in the tool tip; one that fits keeps the tip
    // it was given, if any.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && isElided()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QString whole = text();
        if (whole.size() > kMostVisibleCharacters) {
            whole = whole.left(kMostVisibleCharacters) + QChar(0x2026);
        }
        QToolTip::showText(help->globalPos(), PlainToolTip(whole), this);
        return true;
    }
    return QLabel::event(event);
}

} // namespace zorek::toolkit

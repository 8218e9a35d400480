#include "PanelPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace zorek {

namespace {

void drawCricketBall(QPainter& painter, int side)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF ball(1.5, 1.5, side - 3.0, side - 3.0);
    QRadialGradient leather(ball.center() - QPointF(side / 5.0, side / 5.0), side * 0.7);
    leather.setColorAt(0, QColor(222, 60, 50));
    leather.setColorAt(1, QColor(128, 16, 16));
    painter.setPen(QPen(QColor(90, 10, 10), 1));
    painter.setBrush(leather);
    painter.drawEllipse(ball);
    // The seam: two stitched arcs across the ball.
    painter.setPen(QPen(QColor(250, 240, 225), side / 14.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(
        ball.adjusted(side * 0.28, -side * 0.1, -side * 0.28, side * 0.1), 60 * 16, 60 * 16);
    painter.drawArc(
        ball.adjusted(side * 0.28, -side * 0.1, -side * 0.28, side * 0.1), 240 * 16, 60 * 16);
    painter.drawLine(QPointF(side / 2.0, side * 0.12), QPointF(side / 2.0, side * 0.88));
}

} // namespace

QPixmap StartButtonPicture(int side)
{
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawCricketBall(painter, side);
    return picture;
}

QImage CricketBallImage(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawCricketBall(painter, side);
    return image;
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int side : { 16, 22, 24, 32, 48, 64, 128, 256 }) {
        icon.addPixmap(QPixmap::fromImage(CricketBallImage(side)));
    }
    return icon;
}

QPixmap StartPanelSidePicture(const QSize& size)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), size);
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, QColor(40, 80, 160));
    sky.setColorAt(0.55, QColor(90, 150, 220));
    sky.setColorAt(0.56, QColor(60, 140, 60));
    sky.setColorAt(1, QColor(30, 100, 40));
    painter.fillRect(area, sky);
    // The pitch in perspective, and the stumps at its far end.
    const double w = size.width();
    const double h = size.height();
    QPainterPath pitch;
    pitch.moveTo(w * 0.42, h * 0.58);
    pitch.lineTo(w * 0.58, h * 0.58);
    pitch.lineTo(w * 0.85, h);
    pitch.lineTo(w * 0.15, h);
    pitch.closeSubpath();
    painter.fillPath(pitch, QColor(214, 190, 140));
    painter.setPen(QPen(QColor(250, 245, 230), std::max(1.0, w / 20)));
    for (const double x : { 0.44, 0.5, 0.56 }) {
        painter.drawLine(QPointF(w * x, h * 0.45), QPointF(w * x, h * 0.58));
    }
    painter.drawLine(QPointF(w * 0.43, h * 0.45), QPointF(w * 0.57, h * 0.45));
    return picture;
}

} // namespace zorek

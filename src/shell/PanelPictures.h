#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>

namespace zorek {

// The pictures of the start bar and the start panel, drawn by the program: a
// cricket ball on the start button, and a pitch with its stumps down the side of
// the start panel.
QPixmap StartButtonPicture(int side);
QPixmap StartPanelSidePicture(const QSize& size);

// The ball drawn into a square image of the given side: the program's icon (the
// installed PNG icons are drawn by this too).
QImage CricketBallImage(int side);
// The icon of every window of the program, the ball at the usual icon sizes.
QIcon ProgramIcon();

} // namespace zorek

#pragma once

#include <QPixmap>
#include <QSize>

namespace zorek {

// The pictures of the start bar and the start panel, drawn by the program: a
// cricket ball on the start button, and a pitch with its stumps down the side of
// the start panel.
QPixmap StartButtonPicture(int side);
QPixmap StartPanelSidePicture(const QSize& size);

} // namespace zorek

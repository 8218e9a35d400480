#pragma once

#include <functional>

class QObject;

namespace zorek::toolkit {

// Runs the step now, or, while a mouse button is held, once its release has
// reached whatever it was pressed on. A box that closes (or shrinks) when a press
// takes the focus from it waits for this, so that nothing the pointer is over
// moves between a hand's press and its release and the click lands where it
// was aimed. The step is dropped if context goes first.
void WhenClickEnds(QObject* context, std::function<void()> step);

} // namespace zorek::toolkit

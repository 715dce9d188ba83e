#pragma once

// Dither: the windows' yellow-to-red gradient, painted once onto their background.

class QWidget;

namespace zelvar {

// Dither: paints the window's background, a vertical gradient of 256 bands from yellow
// (255, 255, 0) at the top to red (255, 0, 0) at the bottom, across the full width.
// The bands are painted once, into an image that becomes the window's background brush:
// the window shows that stored image at every repaint without painting the bands again,
// and transparent children (labels) show it behind their text. Call it after the window
// has its final size; it may run before the window is first shown.
void Dither(QWidget& vForm);

}  // namespace zelvar

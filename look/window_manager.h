#pragma once

#include <QMargins>

class QWidget;

namespace zelvar {

// What both windows ask of the window manager. The platform files answer the parts that
// differ: the X11 one speaks to the window manager itself, the Windows one uses what Qt
// knows of its own frames.

// Places a window that has its final size so that its frame, title bar included, is centred
// on its screen's available area, as Windows centres a window. Call it before the window is
// shown. Where clients do not place themselves (Wayland) the compositor decides.
void CentreOnScreen(QWidget& window);

// Keeps a window that is about to be shown for the first time out of the task bar under any
// window manager. Call it before the window is shown.
void KeepOutOfTaskBar(QWidget& window);

// Shows a window again that may be minimised or behind others: restored, on top and active.
void BringToFront(QWidget& window);

namespace platform {

// The frame the window manager will put around `window`, known before it is shown; zero
// where nothing frames it or the window manager does not say.
QMargins FrameMargins(QWidget& window);

// The platform's part of KeepOutOfTaskBar.
void KeepOutOfTaskBar(QWidget& window);

}  // namespace platform

}  // namespace zelvar

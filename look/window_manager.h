#pragma once

#include <QMargins>
#include <functional>

class QWidget;

namespace zelvar {

// What both windows ask of the window manager. The platform files answer the parts that
// differ: the X11 one speaks to the window manager itself, the Windows one uses what Qt
// knows of its own frames.

// Places a window that has its final size so that its frame, title bar included, is centred
// on its screen's available area, as Windows centres a window. Call it before the window is
// shown, as early as its size is known: the window manager is asked for its frame then and
// the window placed again once it answers, without waiting. Where clients do not place
// themselves (Wayland) the compositor decides.
void CentreOnScreen(QWidget& window);

// Keeps a window that is about to be shown for the first time out of the task bar under any
// window manager. Call it before the window is shown.
void KeepOutOfTaskBar(QWidget& window);

// Shows a window again that may be minimised or behind others: restored, on top and active.
void BringToFront(QWidget& window);

namespace platform {

// The frame the window manager will put around `window`, as far as it is known now: zero
// where nothing frames it or the window manager has not said yet.
QMargins FrameMargins(QWidget& window);

// Where a window manager has yet to say what frame it will put around `window`: asks it,
// and calls `known` with the frame once the answer is in, never waiting for it: when the
// window is about to be shown if the answer has come by then, else as it arrives, for a
// bounded time. At most once; nothing where there is nothing to ask.
void AskFrameMargins(QWidget& window, std::function<void(const QMargins&)> known);

// The platform's part of KeepOutOfTaskBar.
void KeepOutOfTaskBar(QWidget& window);

}  // namespace platform

}  // namespace zelvar

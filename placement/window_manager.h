#pragma once

// What the windows ask of the window manager: their place, the task bar, coming to the front.

#include <QtGlobal>

class QByteArray;
class QWidget;

namespace zelvar {

// What both windows ask of the window manager. The platform files answer the parts that
// differ (placement/platform.h): the X11 one speaks to the window manager itself, the
// Windows one uses what Qt knows of its own frames.

// Places a window that has its final size so that its frame, title bar included, is centred
// on its screen's available area, as Windows centres a window. Call it before the window is
// shown. Where the frame is known only once the window manager has framed the shown window
// (X11), the window is placed at once as if it had none and again as soon as the window
// manager says, rather than waiting for it. Where clients do not place themselves
// (Wayland) the compositor decides.
void CentreOnScreen(QWidget& window);

// Keeps a window that is about to be shown for the first time out of the task bar while
// `owner`, the main window, is there: on Windows because `owner` owns it, elsewhere by
// asking the window manager. Once `owner` is closed or hidden, the window is in the task
// bar from then on, so that it can be found when minimised; on Windows it is no longer
// owned, which also lets it keep the program running. Call it before the window is shown.
void KeepOutOfTaskBar(QWidget& window, QWidget& owner);

// Moves a window that has its final place and size, before it is shown, just enough for
// its frame, title bar included, to lie within its screen's available area; a window that
// fits keeps its place.
void FitOnScreen(QWidget& window);

// Shows a window again that may be minimised or behind others: restored, on top and active.
void BringToFront(QWidget& window);

// Adds "Always on Top" with a check mark to the window's own window menu (Alt+Space, a
// right click on the title bar) on Windows, whose menu has no such entry: it keeps the
// window above the others, or no longer, for this run only. Elsewhere the window manager's
// own menu offers it, and nothing is added. Call it once the window has its flags.
void OfferAlwaysOnTop(QWidget& window);

// Carries out the command of that entry: the window's nativeEvent hands it each native
// message, and true means the message was the command, now done. Qt runs no application-
// wide native event filter for the menu's command, only the window's own nativeEvent.
bool AlwaysOnTopCommand(QWidget& window, const QByteArray& eventType, void* message,
                        qintptr* result);

}  // namespace zelvar

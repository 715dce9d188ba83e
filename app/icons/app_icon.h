// The application's icon, for the windows and for the desktop.
#pragma once

#include <QIcon>
#include <QImage>

class QObject;

namespace zelvar {

// The application's icon: the 32-pixel picture of at most 256 colours, and renderings of
// the same drawing at 16 to 256 pixels for the other sizes and for dense screens.
QIcon AppIcon();

// The 32-pixel picture, compiled in as pixels: the same as the resource zelvar.png,
// without decoding it.
QImage FirstPicture();

// Makes the 32-pixel picture the application's icon at once, and the whole AppIcon once
// `window` has first been painted: a window system may take every size of an icon when
// the window is created, and decoding them all would hold up the first frame.
void SetAppIcon(QObject& window);

}  // namespace zelvar

#pragma once

#include <QIcon>

namespace zelvar {

// The application's icon: the 32-pixel picture of at most 256 colours, and renderings of
// the same drawing at 16 to 256 pixels for the other sizes and for dense screens.
QIcon AppIcon();

}  // namespace zelvar

// The converter window's bold font on Windows: Tahoma.
#include "main_window/bold_font.h"

#include "look/window_look.h"

namespace zelvar {

QFont BoldFont(qreal points) { return LookFont({QStringLiteral("Tahoma")}, points, true); }

}  // namespace zelvar

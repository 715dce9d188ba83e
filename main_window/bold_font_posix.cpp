// The converter window's bold font on other systems: DejaVu Sans, condensed where it can be.
#include "main_window/bold_font.h"

#include "look/window_look.h"

namespace zelvar {

// Wine's free Tahoma is not among the families, as Qt draws its bold face no heavier than
// its regular one, and looking Tahoma up where it is not installed costs the start a third
// of a millisecond.
QFont BoldFont(qreal points) {
  return LookFont({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")}, points,
                  true);
}

}  // namespace zelvar

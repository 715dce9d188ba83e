#pragma once

// The converter window's bold font, which differs by platform: one file for each.

#include <QFont>

namespace zelvar {

// The bold font of the converter window's controls at `points`: Tahoma on Windows
// (bold_font_win.cpp); elsewhere DejaVu Sans in its condensed cut, which shows more digits
// in a box, else in its normal one (bold_font_posix.cpp).
QFont BoldFont(qreal points);

}  // namespace zelvar

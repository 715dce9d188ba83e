#pragma once

// The colours of both windows' faces and lines, and of their controls' text, each defined
// here once.

#include <QColor>

namespace zelvar::colours {

inline constexpr QColor kRed(255, 0, 0);
inline constexpr QColor kYellow(255, 255, 0);
inline constexpr QColor kGreen(0, 255, 0);
inline constexpr QColor kBlue(0, 0, 255);
inline constexpr QColor kWhite(255, 255, 255);
inline constexpr QColor kGrey(128, 128, 128);
inline constexpr QColor kBlack(0, 0, 0);
// Selected text as on the classic Windows desktop.
inline constexpr QColor kNavy(0, 0, 128);
// Disabled text, dark enough for a contrast of at least 3:1 on the darkest face, the red one.
inline constexpr QColor kDisabledText(51, 51, 51);
// The shades of raised and sunken edges, as the Windows system colours for them.
inline constexpr QColor kEdgeLight(227, 227, 227);
inline constexpr QColor kEdgeShadow(160, 160, 160);
inline constexpr QColor kEdgeDarkShadow(105, 105, 105);

}  // namespace zelvar::colours

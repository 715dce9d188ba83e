#pragma once

// Window tests on Windows: the frame that a top-level window's native styles give it.

#include <windows.h>

#include <QString>
#include <QWidget>

namespace zelvar::testing {

struct NativeFrame {
  LONG_PTR style;
  LONG_PTR exStyle;
  HWND owner;
  bool sizeGreyed;  // Size in the system menu, as Windows prepares it for opening
};

inline NativeFrame FrameOf(QWidget& window) {
  const auto hwnd = reinterpret_cast<HWND>(window.winId());
  HMENU menu = GetSystemMenu(hwnd, FALSE);
  SendMessageW(hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(0, TRUE));
  const UINT size = menu ? GetMenuState(menu, SC_SIZE, MF_BYCOMMAND) : UINT(-1);
  return {GetWindowLongPtrW(hwnd, GWL_STYLE), GetWindowLongPtrW(hwnd, GWL_EXSTYLE),
          GetWindow(hwnd, GW_OWNER), size != UINT(-1) && (size & MF_GRAYED) != 0};
}

// A fixed single border: a caption and a system menu, no sizing frame.
inline bool IsFixedSingleBorder(const NativeFrame& f) {
  return (f.style & WS_CAPTION) == WS_CAPTION && (f.style & WS_SYSMENU) &&
         !(f.style & WS_THICKFRAME);
}

inline QString Describe(const NativeFrame& f) {
  return QStringLiteral("style %1, extended %2, owner %3, Size %4")
      .arg(quint64(f.style), 0, 16)
      .arg(quint64(f.exStyle), 0, 16)
      .arg(quintptr(f.owner), 0, 16)
      .arg(f.sizeGreyed ? "greyed" : "enabled");
}

}  // namespace zelvar::testing

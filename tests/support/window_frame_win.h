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
};

inline NativeFrame FrameOf(QWidget& window) {
  const auto hwnd = reinterpret_cast<HWND>(window.winId());
  return {GetWindowLongPtrW(hwnd, GWL_STYLE), GetWindowLongPtrW(hwnd, GWL_EXSTYLE),
          GetWindow(hwnd, GW_OWNER)};
}

// A fixed single border: a caption and a system menu, no sizing frame. Windows greys Size
// in the system menu of a window without a sizing frame, and so does the menu that Qt opens
// itself for Alt+Space when the window has Qt::MSWindowsFixedSizeDialogHint.
inline bool IsFixedSingleBorder(const NativeFrame& f, const QWidget& window) {
  return (f.style & WS_CAPTION) == WS_CAPTION && (f.style & WS_SYSMENU) &&
         !(f.style & WS_THICKFRAME) &&
         window.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint);
}

// Whether this program runs under Wine rather than on Windows itself.
inline bool UnderWine() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

inline QString Describe(const NativeFrame& f) {
  return QStringLiteral("style %1, extended %2, owner %3")
      .arg(quint64(f.style), 0, 16)
      .arg(quint64(f.exStyle), 0, 16)
      .arg(quintptr(f.owner), 0, 16);
}

}  // namespace zelvar::testing

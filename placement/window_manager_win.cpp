// Windows: what the window manager is asked, through Qt's windows and their handles. Qt
// knows the frame of a window from its styles as soon as the native window exists; a window
// owned by another has no task-bar button; "Always on Top" goes into the window menu.
#include <windows.h>

#include <QByteArray>
#include <QWidget>
#include <QWindow>

#include "placement/platform.h"

namespace zelvar::platform {

QMargins FrameMargins(QWidget& window) {
  window.winId();  // creates the native window
  return window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
}

void WatchFrameMargins(QWidget&, std::function<void(const QMargins&)>) {
  // Qt has answered already.
}

void KeepOutOfTaskBar(QWidget& window, QWidget& owner) {
  window.winId();
  owner.winId();
  // Qt makes the transient parent the owner of the native window when it shows it.
  window.windowHandle()->setTransientParent(owner.windowHandle());
}

void ShowInTaskBar(QWidget& window) {
  if (!window.windowHandle()) return;
  // Qt counts a window with a transient parent as secondary, one that does not keep the
  // program running: without one, this window does.
  window.windowHandle()->setTransientParent(nullptr);
  const auto hwnd = reinterpret_cast<HWND>(window.winId());
  SetWindowLongPtrW(hwnd, GWLP_HWNDPARENT, 0);
  // The task bar adds a button for a window when it is shown.
  if (IsWindowVisible(hwnd)) {
    ShowWindow(hwnd, SW_HIDE);
    ShowWindow(hwnd, SW_SHOWNA);
  }
}

namespace {

// The command of "Always on Top": below the system's own commands (0xF000 and up), with
// the four low bits clear, which Windows uses itself in WM_SYSCOMMAND.
constexpr UINT kAlwaysOnTop = 0x0100;

}  // namespace

void OfferAlwaysOnTop(QWidget& window) {
  const auto hwnd = reinterpret_cast<HWND>(window.winId());  // made now, with its menu
  const HMENU menu = GetSystemMenu(hwnd, FALSE);
  if (!menu) return;
  // Above Close, apart from it, as Windows programs put their own entries (Wine has one
  // more after Close).
  int close = GetMenuItemCount(menu);
  for (int i = 0; i < GetMenuItemCount(menu); ++i)
    if (GetMenuItemID(menu, i) == SC_CLOSE) close = i;
  InsertMenuW(menu, close, MF_BYPOSITION | MF_STRING, kAlwaysOnTop, L"Always on &Top");
  InsertMenuW(menu, close + 1, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
}

bool AlwaysOnTopCommand(QWidget& window, const QByteArray& eventType, void* message,
                        qintptr* result) {
  if (eventType != "windows_generic_MSG") return false;
  const MSG& msg = *static_cast<const MSG*>(message);
  if (msg.message != WM_SYSCOMMAND || (msg.wParam & 0xFFF0) != kAlwaysOnTop ||
      msg.hwnd != reinterpret_cast<HWND>(window.internalWinId()))
    return false;
  // The window itself holds the state, and the check mark follows it.
  const bool onTop = !(GetWindowLongPtrW(msg.hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
  SetWindowPos(msg.hwnd, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  CheckMenuItem(GetSystemMenu(msg.hwnd, FALSE), kAlwaysOnTop,
                MF_BYCOMMAND | (onTop ? MF_CHECKED : MF_UNCHECKED));
  *result = 0;
  return true;
}

}  // namespace zelvar::platform

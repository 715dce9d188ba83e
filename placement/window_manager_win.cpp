// Windows: what the window manager is asked, through Qt's windows and their handles. Qt
// knows the frame of a window from its styles as soon as the native window exists; a window
// owned by another has no task-bar button.
#include <windows.h>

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

}  // namespace zelvar::platform

// Windows: Qt knows the frame of a window from its styles as soon as the native window
// exists, and a window that has an owner and the tool-window style has no task-bar button.
#include <QWidget>
#include <QWindow>

#include "main_window/window_manager.h"

namespace zelvar::platform {

QMargins FrameMargins(QWidget& window) {
  window.winId();  // creates the native window
  return window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
}

void KeepOutOfTaskBar(QWidget& window) {
  // The owner is a hidden window that lives as long as the program: an owned window goes
  // when its owner goes and hides while its owner is minimised, which must not happen to
  // a box that stays open after the main window closes.
  static QWidget* const owner = [] {
    auto* w = new QWidget(nullptr, Qt::Tool);
    w->winId();
    return w;
  }();
  window.winId();
  if (window.windowHandle() && owner->windowHandle())
    window.windowHandle()->setTransientParent(owner->windowHandle());
}

}  // namespace zelvar::platform

// Windows: Qt knows the frame of a window from its styles as soon as the native window
// exists, and a window with the tool-window style, which Qt gives a Qt::Tool window, has no
// task-bar button.
#include <QWidget>
#include <QWindow>

#include "look/window_manager.h"

namespace zelvar::platform {

QMargins FrameMargins(QWidget& window) {
  window.winId();  // creates the native window
  return window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
}

void WatchFrameMargins(QWidget&, std::function<void(const QMargins&)>) {
  // Qt has answered already.
}

void KeepOutOfTaskBar(QWidget&) {
  // Nothing beyond Qt::Tool. An owner (a transient parent) is not needed for that, and Qt
  // does not count an owned window among those that keep the program running: the box
  // would go with the main window.
}

}  // namespace zelvar::platform

#include "look/window_manager.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace zelvar {

namespace {

// Places the client area of `window` so that it and `frame` around it are centred; returns
// the geometry given, null where the window has no screen.
QRect Centre(QWidget& window, const QMargins& frame) {
  const QScreen* screen = window.screen();
  if (!screen) return {};
  const QRect area = screen->availableGeometry();
  const QSize outer = window.size().grownBy(frame);
  const QPoint client(area.x() + (area.width() - outer.width()) / 2 + frame.left(),
                      area.y() + (area.height() - outer.height()) / 2 + frame.top());
  // The place of the client area itself, which window managers keep as given.
  const QRect placed(client, window.size());
  window.setGeometry(placed);
  return placed;
}

}  // namespace

void CentreOnScreen(QWidget& window) {
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
  const QMargins frame = platform::FrameMargins(window);
  const QRect placed = Centre(window, frame);
  if (placed.isNull() || !frame.isNull()) return;
  platform::WatchFrameMargins(window, [&window, placed](const QMargins& known) {
    // Unless someone has placed the window elsewhere since.
    if (window.geometry() == placed) Centre(window, known);
  });
}

void KeepOutOfTaskBar(QWidget& window) { platform::KeepOutOfTaskBar(window); }

void BringToFront(QWidget& window) {
  window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace zelvar

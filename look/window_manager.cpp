#include "look/window_manager.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace zelvar {

void CentreOnScreen(QWidget& window) {
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
  const QScreen* screen = window.screen();
  if (!screen) return;
  const QMargins frame = platform::FrameMargins(window);
  const QRect area = screen->availableGeometry();
  const QSize outer = window.size().grownBy(frame);
  const QPoint client(area.x() + (area.width() - outer.width()) / 2 + frame.left(),
                      area.y() + (area.height() - outer.height()) / 2 + frame.top());
  // The place of the client area itself, which window managers keep as given.
  window.setGeometry(QRect(client, window.size()));
}

void KeepOutOfTaskBar(QWidget& window) { platform::KeepOutOfTaskBar(window); }

void BringToFront(QWidget& window) {
  window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace zelvar

// What both windows ask of the window manager, the parts that are the same on every
// platform.
#include "placement/window_manager.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "placement/platform.h"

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

namespace {

// Watches the owner of a window kept out of the task bar: once the owner is closed or
// hidden by the program, the window goes into the task bar, before Qt decides whether the
// program ends with the owner's close. A child of the window, it goes with it.
class OwnerWatch : public QObject {
 public:
  OwnerWatch(QWidget& window, QWidget& owner) : QObject(&window), window_(window) {
    owner.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A minimised owner is hidden by the window manager: that is no leave-taking.
    if (event->type() == QEvent::Hide && !event->spontaneous()) {
      watched->removeEventFilter(this);
      platform::ShowInTaskBar(window_);
    }
    return false;
  }

 private:
  QWidget& window_;
};

}  // namespace

void KeepOutOfTaskBar(QWidget& window, QWidget& owner) {
  platform::KeepOutOfTaskBar(window, owner);
  new OwnerWatch(window, owner);
}

void FitOnScreen(QWidget& window) {
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
  const QScreen* screen = window.screen();
  if (!screen) return;
  const QMargins frame = platform::FrameMargins(window);
  const QRect area = screen->availableGeometry();
  const QRect outer = window.geometry().marginsAdded(frame);
  // Left and up just enough for the right and bottom edges, then right and down for the
  // left and top ones: the title bar stays reachable where the screen is too small.
  QPoint shift(std::min(0, area.right() - outer.right()),
               std::min(0, area.bottom() - outer.bottom()));
  shift.rx() = std::max(shift.x(), area.left() - outer.left());
  shift.ry() = std::max(shift.y(), area.top() - outer.top());
  // The place of the client area, as the window was given it.
  if (!shift.isNull()) window.setGeometry(window.geometry().translated(shift));
}

void OfferAlwaysOnTop(QWidget& window) { platform::OfferAlwaysOnTop(window); }

bool AlwaysOnTopCommand(QWidget& window, const QByteArray& eventType, void* message,
                        qintptr* result) {
  return platform::AlwaysOnTopCommand(window, eventType, message, result);
}

void BringToFront(QWidget& window) {
  window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace zelvar

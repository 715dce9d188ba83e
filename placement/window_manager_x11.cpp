// X11: the window manager is asked through the properties and messages of the desktop's
// window-manager conventions (EWMH). Elsewhere (offscreen, Wayland) nothing is asked.
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "placement/platform.h"

namespace zelvar::platform {

namespace {

// How long after a window is shown the window manager may take to say what frame it has
// put around it; one that says nothing leaves the window placed as if it had no frame.
constexpr int kFrameExtentsWaitMs = 2000;

xcb_connection_t* Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A property of 32-bit items (atoms, cardinals, windows); empty when it is not set.
std::vector<uint32_t> Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property) {
  Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      c, xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr));
  if (!reply || reply->format != 32) return {};
  const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  return std::vector<uint32_t>(data, data + xcb_get_property_value_length(reply.get()) / 4);
}

xcb_window_t Root(xcb_connection_t* c, xcb_window_t window) {
  Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
  return tree ? tree->root : xcb_window_t{XCB_WINDOW_NONE};
}

// The atom of the frame's extents, asked of the server once.
xcb_atom_t FrameExtentsAtom(xcb_connection_t* c) {
  static xcb_connection_t* interned_for = nullptr;
  static xcb_atom_t atom = XCB_ATOM_NONE;
  if (interned_for != c) {
    atom = Atom(c, "_NET_FRAME_EXTENTS");
    interned_for = c;
  }
  return atom;
}

// The extents (left, right, top, bottom) of the frame that the window manager has put
// around `window`, in its logical pixels; zero while it has set none.
QMargins FrameExtents(xcb_connection_t* c, QWidget& window) {
  const auto id = static_cast<xcb_window_t>(window.internalWinId());
  Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      c, xcb_get_property(c, 0, id, FrameExtentsAtom(c), XCB_ATOM_CARDINAL, 0, 4), nullptr));
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) return {};
  const auto* e = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  // The extents are the screen's pixels; Qt places windows in logical ones.
  const qreal ratio = window.devicePixelRatio();
  auto logical = [ratio](uint32_t pixels) { return static_cast<int>(std::ceil(pixels / ratio)); };
  return QMargins(logical(e[0]), logical(e[2]), logical(e[1]), logical(e[3]));
}

// Watches, without holding anything up, for the window manager to set the extents of the
// frame it puts around a window when it takes the window in: a native event filter sees
// their PropertyNotify. Asking beforehand (_NET_REQUEST_FRAME_EXTENTS) would be answered
// before the window is mapped, but openbox builds a whole frame for the answer and maps
// the window only after that. Goes after the first extents, or kFrameExtentsWaitMs after
// the window is shown.
class FrameExtentsWatch : public QObject, public QAbstractNativeEventFilter {
 public:
  FrameExtentsWatch(QWidget& window, std::function<void(const QMargins&)> known)
      : QObject(&window), window_(window), known_(std::move(known)) {
    window.installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (done_ || type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    const auto id = static_cast<xcb_window_t>(window_.internalWinId());
    xcb_connection_t* c = Connection();
    if (!c || id == XCB_WINDOW_NONE || change->window != id ||
        change->state != XCB_PROPERTY_NEW_VALUE || change->atom != FrameExtentsAtom(c))
      return false;
    const QMargins frame = FrameExtents(c, window_);
    if (!frame.isNull()) {
      Done();
      known_(frame);
    }
    return false;
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show && !armed_) {
      armed_ = true;
      QTimer::singleShot(kFrameExtentsWaitMs, this, [this] { Done(); });
    }
    return false;
  }

 private:
  void Done() {
    if (done_) return;
    done_ = true;
    window_.removeEventFilter(this);
    deleteLater();  // which takes the native filter out too
  }

  QWidget& window_;
  const std::function<void(const QMargins&)> known_;
  bool armed_ = false;
  bool done_ = false;
};

}  // namespace

QMargins FrameMargins(QWidget& window) {
  xcb_connection_t* c = Connection();
  // A window that has no native window yet has no frame either; it is not created here,
  // so that nothing is asked of the server before the window is shown.
  const auto id = static_cast<xcb_window_t>(window.internalWinId());
  if (!c || id == XCB_WINDOW_NONE) return {};
  return FrameExtents(c, window);
}

void WatchFrameMargins(QWidget& window, std::function<void(const QMargins&)> known) {
  if (!Connection()) return;
  new FrameExtentsWatch(window, std::move(known));
}

void KeepOutOfTaskBar(QWidget& window, QWidget&) {
  xcb_connection_t* c = Connection();
  if (!c) return;
  // Set on the unmapped window, where the window manager reads it when it maps it; Qt adds
  // its own states to it on showing.
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_atom_t skip = Atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
  xcb_change_property(c, XCB_PROP_MODE_APPEND, id, Atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1,
                      &skip);
  xcb_flush(c);
}

void ShowInTaskBar(QWidget& window) {
  xcb_connection_t* c = Connection();
  if (!c || !window.windowHandle()) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_atom_t state = Atom(c, "_NET_WM_STATE");
  const xcb_atom_t skip = Atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
  if (!window.isVisible()) {
    // Unmapped: the window's own list, which the window manager reads when it maps it.
    std::vector<uint32_t> states = Property(c, id, state);
    std::erase(states, skip);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
    xcb_flush(c);
    return;
  }
  // Mapped: the window manager keeps the list, and is asked to drop the state from it.
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = id;
  message.type = state;
  message.data.data32[0] = 0;  // remove
  message.data.data32[1] = skip;
  message.data.data32[3] = 1;  // from an application
  xcb_send_event(c, 0, Root(c, id),
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(c);
}

// The window manager's own window menu has "Always on Top" (or "Keep Above") already.
void OfferAlwaysOnTop(QWidget&) {}

bool AlwaysOnTopCommand(QWidget&, const QByteArray&, void*, qintptr*) { return false; }

}  // namespace zelvar::platform

// X11: the window manager is asked through the properties and messages of the desktop's
// window-manager conventions (EWMH). Elsewhere (offscreen, Wayland) nothing is asked.
#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "look/window_manager.h"

namespace zelvar::platform {

namespace {

// How long a window manager that has promised frame extents may take to give them.
constexpr int kFrameExtentsWaitMs = 500;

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

// Whether a window manager runs and lists `feature` among what it supports.
bool WindowManagerSupports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t feature) {
  const std::vector<uint32_t> check = Property(c, root, Atom(c, "_NET_SUPPORTING_WM_CHECK"));
  if (check.empty()) return false;
  for (uint32_t atom : Property(c, root, Atom(c, "_NET_SUPPORTED")))
    if (atom == feature) return true;
  return false;
}

}  // namespace

QMargins FrameMargins(QWidget& window) {
  xcb_connection_t* c = Connection();
  if (!c) return {};
  const auto id = static_cast<xcb_window_t>(window.winId());  // creates the native window
  const xcb_window_t root = Root(c, id);
  const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
  const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
  if (root == XCB_WINDOW_NONE || !WindowManagerSupports(c, root, request)) return {};

  // The window manager answers by setting the frame's extents on the unmapped window.
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = id;
  message.type = request;
  xcb_send_event(c, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(c);
  QElapsedTimer waited;
  waited.start();
  do {
    const std::vector<uint32_t> e = Property(c, id, extents);  // left, right, top, bottom
    if (e.size() == 4) {
      // The extents are the screen's pixels; Qt places windows in logical ones.
      const qreal ratio = window.devicePixelRatio();
      auto logical = [ratio](uint32_t pixels) {
        return static_cast<int>(std::ceil(pixels / ratio));
      };
      return QMargins(logical(e[0]), logical(e[2]), logical(e[1]), logical(e[3]));
    }
    QThread::msleep(2);
  } while (waited.elapsed() < kFrameExtentsWaitMs);
  return {};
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

}  // namespace zelvar::platform

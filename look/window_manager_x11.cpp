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
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "look/window_manager.h"

namespace zelvar::platform {

namespace {

// How long a window manager that has promised frame extents may take to give them; the
// window is shown meanwhile, placed as if it had no frame.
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

// The atoms of the frame-extents exchange, asked of the server together and once: each
// answer is a round trip to the server.
struct FrameAtoms {
  xcb_atom_t request, extents, check, supported;
};

const FrameAtoms& Atoms(xcb_connection_t* c) {
  static xcb_connection_t* interned_for = nullptr;
  static FrameAtoms atoms{};
  if (interned_for == c) return atoms;
  const char* const names[] = {"_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS",
                               "_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED"};
  xcb_atom_t* const into[] = {&atoms.request, &atoms.extents, &atoms.check, &atoms.supported};
  xcb_intern_atom_cookie_t cookies[std::size(names)];
  for (std::size_t i = 0; i < std::size(names); ++i)
    cookies[i] = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
  for (std::size_t i = 0; i < std::size(names); ++i) {
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookies[i], nullptr));
    *into[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }
  interned_for = c;
  return atoms;
}

xcb_get_property_cookie_t AskProperty(xcb_connection_t* c, xcb_window_t window,
                                      xcb_atom_t property) {
  return xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
}

// The answer to AskProperty, a property of 32-bit items (atoms, cardinals, windows); empty
// when it is not set.
std::vector<uint32_t> Items(xcb_connection_t* c, xcb_get_property_cookie_t cookie) {
  Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, cookie, nullptr));
  if (!reply || reply->format != 32) return {};
  const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  return std::vector<uint32_t>(data, data + xcb_get_property_value_length(reply.get()) / 4);
}

xcb_window_t Root(xcb_connection_t* c, xcb_window_t window) {
  Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
  return tree ? tree->root : xcb_window_t{XCB_WINDOW_NONE};
}

// Whether a window manager runs and says that it answers `request`: both properties are
// asked at once.
bool WindowManagerAnswers(xcb_connection_t* c, xcb_window_t root, xcb_atom_t request) {
  const FrameAtoms& atoms = Atoms(c);
  const xcb_get_property_cookie_t check = AskProperty(c, root, atoms.check);
  const xcb_get_property_cookie_t supported = AskProperty(c, root, atoms.supported);
  const bool runs = !Items(c, check).empty();
  const std::vector<uint32_t> features = Items(c, supported);
  return runs && std::find(features.begin(), features.end(), request) != features.end();
}

// _NET_FRAME_EXTENTS (left, right, top, bottom) as margins; zero unless all four are set.
QMargins Extents(const std::vector<uint32_t>& e) {
  if (e.size() != 4) return {};
  return QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]),
                  static_cast<int>(e[3]));
}

// Waits, without blocking anything, for the window manager's answer about the frame of a
// window: takes it when the window is about to be shown (Qt sends the show event before it
// maps the native window) if the extents are set by then, else from the PropertyNotify
// that their arrival raises, for at most kFrameExtentsWaitMs. Then it goes.
class FrameExtentsWatch : public QObject, public QAbstractNativeEventFilter {
 public:
  FrameExtentsWatch(QWidget& window, xcb_atom_t extents, std::function<void(const QMargins&)> known)
      : QObject(&window),
        id_(static_cast<xcb_window_t>(window.winId())),
        extents_(extents),
        known_(std::move(known)) {
    window.installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
    QTimer::singleShot(kFrameExtentsWaitMs, this, [this] { Done(); });
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (done_ || type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    if (change->window == id_ && change->atom == extents_ &&
        change->state == XCB_PROPERTY_NEW_VALUE)
      Take();
    return false;
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show && !done_) Take();
    return false;
  }

 private:
  void Take() {
    xcb_connection_t* c = Connection();
    const QMargins frame = c ? Extents(Items(c, AskProperty(c, id_, extents_))) : QMargins();
    if (frame.isNull()) return;
    Done();
    known_(frame);
  }

  void Done() {
    if (done_) return;
    done_ = true;
    parent()->removeEventFilter(this);
    deleteLater();  // which takes the native filter out too
  }

  const xcb_window_t id_;
  const xcb_atom_t extents_;
  const std::function<void(const QMargins&)> known_;
  bool done_ = false;
};

}  // namespace

QMargins FrameMargins(QWidget& window) {
  xcb_connection_t* c = Connection();
  if (!c) return {};
  const auto id = static_cast<xcb_window_t>(window.winId());  // creates the native window
  return Extents(Items(c, AskProperty(c, id, Atoms(c).extents)));
}

void AskFrameMargins(QWidget& window, std::function<void(const QMargins&)> known) {
  xcb_connection_t* c = Connection();
  if (!c) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const FrameAtoms& atoms = Atoms(c);
  const xcb_window_t root = Root(c, id);
  if (root == XCB_WINDOW_NONE || !WindowManagerAnswers(c, root, atoms.request)) return;

  // Watching first, so that no answer can slip past.
  new FrameExtentsWatch(window, atoms.extents, std::move(known));
  // The window manager answers by setting the frame's extents on the unmapped window.
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = id;
  message.type = atoms.request;
  xcb_send_event(c, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(c);
}

void KeepOutOfTaskBar(QWidget& window) {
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

}  // namespace zelvar::platform

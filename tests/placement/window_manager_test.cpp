// What a window manager decides, under openbox on a private X server: where the main
// window's frame lands, that the About box has no task-bar entry while the main window is
// there and has one after, that it stays on screen, and that the About button brings back
// a box that is minimised or behind another window; and that the keys typed after a click
// back into the main window reach it.

#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "about/about.h"
#include "about/show_about.h"
#include "fault_report/fault_report.h"
#include "main_window/main.h"
#include "tests/support/box_closer.h"

namespace {

xcb_connection_t* X() {
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t Atom(const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      X(), xcb_intern_atom(X(), 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

xcb_window_t Root() { return xcb_setup_roots_iterator(xcb_get_setup(X())).data->root; }

// The 32-bit items of a property of `window`, empty when it is not set.
std::vector<uint32_t> Items(xcb_window_t window, const char* property) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      X(), xcb_get_property(X(), 0, window, Atom(property), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
      nullptr);
  std::vector<uint32_t> items;
  if (reply && reply->format == 32) {
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
    items.assign(data, data + xcb_get_property_value_length(reply) / 4);
  }
  std::free(reply);
  return items;
}

// A click of the first button at `at` in `window`, as the X server gets it from a user; the
// window manager sees it as it sees a user's.
bool XClick(QWidget* window, const QPoint& at) {
  const QPoint pixels = at * window->devicePixelRatio();  // the X server's
  return QProcess::execute(
             "xdotool", {"mousemove", "--sync", "--window", QString::number(window->winId()),
                         QString::number(pixels.x()), QString::number(pixels.y()), "click", "1"}) ==
         0;
}

// Keys typed on the X server's keyboard, into the window that has the input focus.
bool XType(const QString& text) {
  return QProcess::execute("xdotool", {"type", "--delay", "50", text}) == 0;
}

bool Has(const std::vector<uint32_t>& items, uint32_t item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

xcb_window_t Id(QWidget* w) { return static_cast<xcb_window_t>(w->winId()); }

// The window the window manager has put around `window`: its ancestor just below the root,
// in root coordinates; the window itself while it is not framed.
QRect Frame(xcb_window_t window) {
  xcb_window_t top = window;
  for (;;) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(X(), xcb_query_tree(X(), top), nullptr);
    if (!tree) return {};
    const xcb_window_t parent = tree->parent;
    const xcb_window_t root = tree->root;
    std::free(tree);
    if (parent == root || parent == XCB_WINDOW_NONE) break;
    top = parent;
  }
  xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(X(), xcb_get_geometry(X(), top), nullptr);
  if (!g) return {};
  const QRect frame(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
  std::free(g);
  return frame;
}

// ICCCM's WM_STATE: 1 normal, 3 iconic (minimised); 0 while not managed.
uint32_t WmState(xcb_window_t window) {
  const std::vector<uint32_t> state = Items(window, "WM_STATE");
  return state.empty() ? 0 : state.front();
}

xcb_window_t ActiveWindow() {
  const std::vector<uint32_t> active = Items(Root(), "_NET_ACTIVE_WINDOW");
  return active.empty() ? xcb_window_t{XCB_WINDOW_NONE} : active.front();
}

// Whether `upper` lies above `lower` in the window manager's stacking order.
bool Above(xcb_window_t upper, xcb_window_t lower) {
  const std::vector<uint32_t> stack = Items(Root(), "_NET_CLIENT_LIST_STACKING");
  const auto u = std::find(stack.begin(), stack.end(), upper);
  const auto l = std::find(stack.begin(), stack.end(), lower);
  return u != stack.end() && l != stack.end() && u > l;
}

// Asks the window manager to add (1) or remove (0) a state of a mapped window.
void ChangeState(xcb_window_t window, int action, const char* state) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = Atom("_NET_WM_STATE");
  message.data.data32[0] = static_cast<uint32_t>(action);
  message.data.data32[1] = Atom(state);
  message.data.data32[3] = 1;  // from an application
  xcb_send_event(X(), 0, Root(),
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(X());
}

zelvar::About* OpenBox() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<zelvar::About*>(w); box && box->isVisible()) return box;
  return nullptr;
}

}  // namespace

class WindowManagerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QTRY_VERIFY_WITH_TIMEOUT(!Items(Root(), "_NET_SUPPORTING_WM_CHECK").empty(), 10000);
    QVERIFY(logs_.isValid());
  }

  void init() {
    report_ = std::make_unique<zelvar::FaultReport>(logs_.path());
    main_ = std::make_unique<zelvar::Main>(*report_);
    QObject::connect(main_.get(), &zelvar::Main::aboutRequested,
                     [this] { zelvar::ShowAbout(main_.get()); });
    main_->show();
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
    QTRY_COMPARE(WmState(Id(main_.get())), 1u);
  }

  void cleanup() {
    if (zelvar::About* box = OpenBox()) box->close();
    QTRY_VERIFY(OpenBox() == nullptr);
    main_.reset();
  }

  void mainFrameIsCentred() {
    const QRect area = main_->screen()->availableGeometry();
    QTRY_VERIFY(Frame(Id(main_.get())).height() > main_->height());  // a title bar at least
    // The window is placed anew once the frame's extents are known, a moment after the
    // frame itself is there.
    const auto centred = [&area, this] {
      const QPoint offset = Frame(Id(main_.get())).center() - area.center();
      return std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1;
    };
    const bool settled = QTest::qWaitFor(centred);
    const QRect frame = Frame(Id(main_.get()));
    QVERIFY2(settled, qPrintable(QStringLiteral("frame %1,%2 %3x%4 on %5x%6")
                                     .arg(frame.x())
                                     .arg(frame.y())
                                     .arg(frame.width())
                                     .arg(frame.height())
                                     .arg(area.width())
                                     .arg(area.height())));
  }

  void aboutHasNoTaskBarEntry() {
    zelvar::About* box = Open();
    QVERIFY(box);
    // The window manager writes the states it keeps whenever one changes: the flag is among
    // them only if it was there when the box was mapped.
    ChangeState(Id(box), 1, "_NET_WM_STATE_ABOVE");
    QTRY_VERIFY(Has(Items(Id(box), "_NET_WM_STATE"), Atom("_NET_WM_STATE_ABOVE")));
    QVERIFY(Has(Items(Id(box), "_NET_WM_STATE"), Atom("_NET_WM_STATE_SKIP_TASKBAR")));
    ChangeState(Id(box), 0, "_NET_WM_STATE_ABOVE");
    QTRY_VERIFY(!Has(Items(Id(box), "_NET_WM_STATE"), Atom("_NET_WM_STATE_ABOVE")));
    QVERIFY(Has(Items(Id(box), "_NET_WM_STATE"), Atom("_NET_WM_STATE_SKIP_TASKBAR")));
  }

  // Once the main window is closed, the box is the program's only window: it joins the task
  // bar, so that it can be found when minimised.
  void aboutJoinsTheTaskBarWhenMainCloses() {
    QPointer<zelvar::About> box = Open();
    QVERIFY(box);
    QVERIFY(Has(Items(Id(box), "_NET_WM_STATE"), Atom("_NET_WM_STATE_SKIP_TASKBAR")));
    main_->close();
    QTRY_VERIFY(!Has(Items(Id(box), "_NET_WM_STATE"), Atom("_NET_WM_STATE_SKIP_TASKBAR")));
    // The window manager's own list, which it writes anew on every change of state.
    ChangeState(Id(box), 1, "_NET_WM_STATE_ABOVE");
    QTRY_VERIFY(Has(Items(Id(box), "_NET_WM_STATE"), Atom("_NET_WM_STATE_ABOVE")));
    QVERIFY(!Has(Items(Id(box), "_NET_WM_STATE"), Atom("_NET_WM_STATE_SKIP_TASKBAR")));
    box->showMinimized();
    QTRY_COMPARE(WmState(Id(box)), 3u);
    QVERIFY(!Has(Items(Id(box), "_NET_WM_STATE"), Atom("_NET_WM_STATE_SKIP_TASKBAR")));
    QVERIFY(box);
  }

  // The box keeps its place where its frame fits the screen's available area, and is placed
  // just far enough from it where it would leave that area (run also at twice the scale on a
  // 1280 x 800 screen), so that the window manager has nothing to correct.
  void aboutStaysOnScreen() {
    QPointer<zelvar::About> box = new zelvar::About(main_.get());
    const QRect planned = box->geometry();
    box->show();
    QTRY_COMPARE(WmState(Id(box)), 1u);
    const int ratio = qRound(box->devicePixelRatio());
    const QRect area = box->screen()->availableGeometry();
    const QRect screen(area.topLeft() * ratio, area.size() * ratio);  // the X server's pixels
    QTRY_VERIFY(Frame(Id(box)).height() > box->height() * ratio);     // a title bar at least
    const QRect frame = Frame(Id(box));
    const QPoint at = box->geometry().topLeft();
    const QString seen =
        QStringLiteral("planned at %1,%2, now at %3,%4; frame %5,%6 %7x%8 on %9x%10")
            .arg(planned.x())
            .arg(planned.y())
            .arg(at.x())
            .arg(at.y())
            .arg(frame.x())
            .arg(frame.y())
            .arg(frame.width())
            .arg(frame.height())
            .arg(screen.width())
            .arg(screen.height());
    QVERIFY2(screen.contains(frame), qPrintable(seen));
    QVERIFY2((at - planned.topLeft()).manhattanLength() <= 1, qPrintable(seen));
    // The client area's place of 5925, 4275 twips, or the edge of the screen that it would
    // pass, within the rounding of the frame to logical pixels.
    const QPoint place(395, 285);
    QVERIFY2(at.x() == place.x() || (at.x() < place.x() && screen.right() - frame.right() <= ratio),
             qPrintable(seen));
    QVERIFY2(
        at.y() == place.y() || (at.y() < place.y() && screen.bottom() - frame.bottom() <= ratio),
        qPrintable(seen));
  }

  void aboutComesBackWhenMinimised() {
    QPointer<zelvar::About> box = Open();
    QVERIFY(box);
    box->showMinimized();
    QTRY_COMPARE(WmState(Id(box)), 3u);
    Command3();
    QTRY_COMPARE(WmState(Id(box)), 1u);
    QTRY_COMPARE(ActiveWindow(), Id(box));
    QCOMPARE(OpenBox(), box.data());  // the same box, not a new one
  }

  void aboutComesForwardFromBehind() {
    QPointer<zelvar::About> box = Open();
    QVERIFY(box);
    main_->raise();
    main_->activateWindow();
    QTRY_VERIFY(Above(Id(main_.get()), Id(box)));
    QTRY_COMPARE(ActiveWindow(), Id(main_.get()));
    Command3();
    QTRY_VERIFY(Above(Id(box), Id(main_.get())));
    QTRY_COMPARE(ActiveWindow(), Id(box));
    QCOMPARE(OpenBox(), box.data());
  }

  // The message box belongs to the About box: once it is closed, the focus is back there
  // and Esc closes the About box.
  void unavailableMessageReturnsTheFocus() {
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "");  // no System Information program
    QPointer<zelvar::About> box = Open();
    QVERIFY(box);
    auto* sysInfo = box->findChild<QPushButton*>("cmdSysInfo");
    {
      // The user answers the message once the window manager has given it the focus: the
      // window manager then picks the window that gets the focus.
      zelvar::testing::BoxCloser closer(
          [](QMessageBox* message) { return ActiveWindow() == Id(message); });
      QTest::mouseClick(sysInfo, Qt::LeftButton);
      QCOMPARE(closer.shown.size(), 1);
      QCOMPARE(closer.shown[0].text,
               QStringLiteral("System Information Is Unavailable At This Time"));
    }
    qputenv("PATH", path);
    QTRY_COMPARE(ActiveWindow(), Id(box));
    QTRY_COMPARE(QApplication::activeWindow(), box.data());
    QTRY_COMPARE(QApplication::focusWidget(), sysInfo);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(box.isNull());
  }

  // Opened with a click and left open, the box has the activation; a click back into the
  // decimal box gives it to the main window, and the keys typed next land in that box.
  void keysAfterAboutReachTheBox() {
    auto* about = main_->findChild<QPushButton*>("Command3");
    QVERIFY(XClick(main_.get(), about->mapTo(main_.get(), about->rect().center())));
    QTRY_VERIFY(OpenBox() != nullptr);
    QPointer<zelvar::About> box = OpenBox();
    QTRY_COMPARE(ActiveWindow(), Id(box));
    QTRY_COMPARE(QApplication::activeWindow(), box.data());
    // A point of the box that the About box does not cover (on a small screen it covers
    // most of it).
    auto* dec = main_->findChild<QLineEdit*>("TextDec");
    QPoint at;
    for (int x = 4; x < dec->width() && at.isNull(); ++x) {
      const QPoint p(x, dec->height() / 2);
      if (!box->frameGeometry().contains(dec->mapToGlobal(p))) at = dec->mapTo(main_.get(), p);
    }
    QVERIFY(!at.isNull());
    QVERIFY(XClick(main_.get(), at));
    QTRY_COMPARE(ActiveWindow(), Id(main_.get()));
    QVERIFY(XType(QStringLiteral("78")));
    QTRY_COMPARE(dec->text(), QStringLiteral("78"));
    QVERIFY(box);
  }

 private:
  // A click on the main window's About button, as a user makes it.
  void Command3() {
    main_->activateWindow();
    QTest::mouseClick(main_->findChild<QPushButton*>("Command3"), Qt::LeftButton);
  }

  // The About box opened with the About button, active and mapped; null if it is not.
  zelvar::About* Open() {
    Command3();
    if (!QTest::qWaitFor([] { return OpenBox() != nullptr; })) return nullptr;
    zelvar::About* box = OpenBox();
    if (!QTest::qWaitForWindowActive(box)) return nullptr;
    return QTest::qWaitFor([box] { return WmState(Id(box)) == 1; }) ? box : nullptr;
  }

  QTemporaryDir logs_;
  std::unique_ptr<zelvar::FaultReport> report_;
  std::unique_ptr<zelvar::Main> main_;
};

QTEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"

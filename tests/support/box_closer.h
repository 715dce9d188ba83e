#pragma once

// Window tests: closes the message boxes that the program opens, as a user would, and
// keeps what each one showed. A modal box that opens while none lives fails the test
// (tests/support/modal_watch.h).

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QList>
#include <QMessageBox>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <utility>

#include "tests/support/modal_watch.h"

namespace zelvar::testing {

struct Shown {
  QString title;
  QMessageBox::Icon icon;
  QString text;
  QMessageBox::StandardButtons buttons;
};

// Closes every message box that opens while it lives, with its OK button, as a user
// would. By default it presses OK from the box's own event loop as soon as the box is
// shown, so a test waits no longer than the box takes to open. Given `ready`, it waits
// until `ready(box)` holds (asked every 20 ms), for a test in which a window manager must
// first give the box the focus.
class BoxCloser : public QObject {
 public:
  explicit BoxCloser(std::function<bool(QMessageBox*)> ready = {}) : ready_(std::move(ready)) {
    QApplication::instance()->installEventFilter(this);
    ++ExpectedBoxes();
  }
  ~BoxCloser() override {
    --ExpectedBoxes();
    QApplication::instance()->removeEventFilter(this);
  }
  BoxCloser(const BoxCloser&) = delete;
  BoxCloser& operator=(const BoxCloser&) = delete;

  QList<Shown> shown;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (!box) return false;
    shown.push_back({box->windowTitle(), box->icon(), box->text(), box->standardButtons()});
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (!ok) return false;
    if (!ready_) {
      // Queued: the box is shown before its event loop runs, and OK ends that loop.
      QMetaObject::invokeMethod(ok, &QAbstractButton::click, Qt::QueuedConnection);
      return false;
    }
    auto* poll = new QTimer(box);
    connect(poll, &QTimer::timeout, box, [box, ok, poll, ready = ready_] {
      if (!box->isVisible() || !ready(box)) return;
      poll->stop();
      ok->click();
    });
    poll->start(20);
    return false;
  }

 private:
  std::function<bool(QMessageBox*)> ready_;
};

}  // namespace zelvar::testing

#pragma once

// Window tests: closes the message boxes that the program opens, as a user would, and
// keeps what each one showed.

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QList>
#include <QMessageBox>
#include <QMetaObject>
#include <QObject>
#include <QString>

namespace zelvar::testing {

struct Shown {
  QString title;
  QMessageBox::Icon icon;
  QString text;
  QMessageBox::StandardButtons buttons;
};

// Closes every message box that opens while it lives, with its OK button. It watches for
// the box being shown and presses OK from the box's own event loop, so a test waits no
// longer than the box takes to open.
class BoxCloser : public QObject {
 public:
  BoxCloser() { QApplication::instance()->installEventFilter(this); }
  ~BoxCloser() override { QApplication::instance()->removeEventFilter(this); }
  BoxCloser(const BoxCloser&) = delete;
  BoxCloser& operator=(const BoxCloser&) = delete;

  QList<Shown> shown;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (!box) return false;
    shown.push_back({box->windowTitle(), box->icon(), box->text(), box->standardButtons()});
    // Queued: the box is shown before its event loop runs, and OK ends that loop.
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
      QMetaObject::invokeMethod(ok, &QAbstractButton::click, Qt::QueuedConnection);
    return false;
  }
};

}  // namespace zelvar::testing

#pragma once

// Window tests: closes the message boxes that a handler opens, as a user would, and
// keeps what each one showed.

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

namespace zelvar::testing {

struct Shown {
  QString title;
  QMessageBox::Icon icon;
  QString text;
  QMessageBox::StandardButtons buttons;
};

// Closes every message box that opens while it lives, with its OK button.
class BoxCloser : public QObject {
 public:
  BoxCloser() {
    connect(&timer_, &QTimer::timeout, this, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      shown.push_back({box->windowTitle(), box->icon(), box->text(), box->standardButtons()});
      box->button(QMessageBox::Ok)->click();
    });
    timer_.start(5);
  }
  QList<Shown> shown;

 private:
  QTimer timer_;
};

}  // namespace zelvar::testing

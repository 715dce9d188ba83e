#pragma once

// Window tests: a modal box that opens while no BoxCloser expects one fails the running
// test at once with its text and is closed, so the test goes on to its end instead of
// waiting for a click until its timeout. Installed before the first test of a program
// that includes this header.

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QTest>
#include <QWidget>

namespace zelvar::testing {

// How many BoxClosers live: while one does, the test expects its boxes.
inline int& ExpectedBoxes() {
  static int count = 0;
  return count;
}

class ModalWatch : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || ExpectedBoxes() > 0) return false;
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !window->isWindow() || !window->isModal()) return false;
    const auto* box = qobject_cast<QMessageBox*>(window);
    const QString text = box ? box->text() : window->windowTitle();
    const QByteArray message = "an unexpected modal box: " + text.toUtf8();
    QTest::qFail(message.constData(), __FILE__, __LINE__);
    // Queued: the box is shown before its event loop runs, and closing it ends that loop.
    if (auto* dialog = qobject_cast<QDialog*>(window))
      QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
    else
      QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
    return false;
  }
};

// Once per program, however many of its files include this header.
inline void InstallModalWatch() {
  static const bool installed = [] {
    auto* watch = new ModalWatch;
    watch->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watch);
    return true;
  }();
  (void)installed;
}

}  // namespace zelvar::testing

static void InstallModalWatchAtStart() { zelvar::testing::InstallModalWatch(); }
Q_COREAPP_STARTUP_FUNCTION(InstallModalWatchAtStart)

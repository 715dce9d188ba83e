// The window tests' watch for modal boxes: a box that no test expects fails its test at
// once with its text and is closed, and the next test runs; a box that a BoxCloser expects
// fails nothing.

#include <QMessageBox>
#include <QtTest>

#include "tests/support/box_closer.h"

class ModalWatchTest : public QObject {
  Q_OBJECT

 private slots:
  void unexpectedBox() {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Error"),
                    QStringLiteral("A box that no test expects"), QMessageBox::Ok);
    box.exec();
  }
  void expectedBox() {
    zelvar::testing::BoxCloser closer;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Error"),
                    QStringLiteral("A box the test expects"), QMessageBox::Ok);
    box.exec();
    QCOMPARE(closer.shown.size(), 1);
  }
};

QTEST_MAIN(ModalWatchTest)
#include "modal_watch_test.moc"

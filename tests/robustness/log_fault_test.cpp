// Faults of the log file: WriteLog's report must end in the warning, then a second
// warning that zelvar.log could not be written (with the path and the system's reason),
// and nothing else may change: the boxes, the focus, the place that was not writable.

#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <string>

#include "main_window/main.h"
#include "tests/support/box_closer.h"

namespace {

// A back conversion that never gives the decimal text again, so that every decimal entry
// reports.
std::string WrongBackConversion(const std::string&) { return "wrong"; }

using zelvar::testing::BoxCloser;
using zelvar::testing::Shown;

// A listing of a place (type, content, entries) to show that a report left it as it was.
QString Snapshot(const QString& path) {
  const QFileInfo info(path);
  if (info.isSymLink()) return "link to " + info.symLinkTarget();
  if (info.isDir())
    return "folder " +
           QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(',');
  if (!info.exists()) return QStringLiteral("missing");
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? "file " + QString::fromLatin1(f.readAll().toHex())
                                     : QStringLiteral("unreadable file");
}

bool WritableByUs(const QString& folder) {
  QFile probe(folder + "probe");
  const bool ok = probe.open(QIODevice::WriteOnly);
  probe.remove();
  return ok;
}

}  // namespace

class LogFaultTest : public QObject {
  Q_OBJECT

 private slots:
  void fault_data();
  void fault();

 private:
  QTemporaryDir dir_;
};

void LogFaultTest::fault_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<bool>("written");  // the baseline writes the file
  QTest::newRow("writable folder (baseline)") << "writable" << true;
  QTest::newRow("log folder missing") << "missing" << false;
  QTest::newRow("log folder is a regular file") << "file" << false;
  QTest::newRow("log path is a folder") << "folder" << false;
  QTest::newRow("read-only folder") << "read-only" << false;
  QTest::newRow("file system that takes no new files") << "proc" << false;
  QTest::newRow("disk full") << "full" << false;
}

void LogFaultTest::fault() {
  QFETCH(QString, kind);
  QFETCH(bool, written);
  QVERIFY(dir_.isValid());
  const QString base = dir_.filePath(QString(kind).replace(' ', '_')) + '/';
  QVERIFY(QDir().mkpath(base));

  // `folder` is what the window gets, `watched` the place the report must leave alone.
  QString folder = base;
  QString watched = base;
  if (kind == "missing") {
    folder = watched = base + "gone/";
  } else if (kind == "file") {
    watched = base + "plain";
    folder = watched + '/';
    QFile f(watched);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write("keep") == 4);
  } else if (kind == "folder") {
    watched = base + "zelvar.log";
    QVERIFY(QDir().mkpath(watched + "/inside"));
  } else if (kind == "read-only") {
    QVERIFY(QFile::setPermissions(base, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    if (WritableByUs(base)) {
      QFile::setPermissions(
          base, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
      QSKIP(
          "permission bits do not stop this user (root) from writing; the other rows cover "
          "folders that cannot be written");
    }
  } else if (kind == "proc") {
    folder = QStringLiteral("/proc/");
    watched = folder + "zelvar.log";
    if (WritableByUs(folder)) QSKIP("/proc takes new files here");
  } else if (kind == "full") {
    if (!QFileInfo::exists("/dev/full")) QSKIP("no /dev/full on this system");
    watched = base + "zelvar.log";
    QVERIFY(QFile::link("/dev/full", watched));
  }
  const QString before = Snapshot(watched);

  zelvar::Main window(folder, {WrongBackConversion, {}});
  window.show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  auto* dec = window.findChild<QLineEdit*>("TextDec");
  auto* hex = window.findChild<QLineEdit*>("TextHex");
  QVERIFY(dec && hex);
  QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dec));

  {
    BoxCloser closer;
    // One change with clean text: one report.
    QGuiApplication::clipboard()->setText("255");
    QTest::keyClick(dec, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(dec, Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(closer.shown.size(), written ? 1 : 2);
    QCOMPARE(closer.shown[0].title, QString("Error"));
    QVERIFY(closer.shown[0].text.startsWith("The program might perform an illegal operation."));
    QVERIFY(closer.shown[0].text.endsWith("called zelvar.log in " + folder));
    if (written) {
      QFile log(folder + "zelvar.log");
      QVERIFY(log.open(QIODevice::ReadOnly));
      QCOMPARE(log.readAll(), QByteArray("\"255\",\"FF\"\r\n"));
    } else {
      const Shown& failure = closer.shown[1];
      QCOMPARE(failure.title, QString("Error"));
      QCOMPARE(failure.icon, QMessageBox::Warning);
      QVERIFY2(failure.text.startsWith("zelvar.log could not be written"),
               qPrintable(failure.text));
      QVERIFY2(failure.text.contains(folder + "zelvar.log"), qPrintable(failure.text));
      // The system's reason follows the path.
      const QString reason = failure.text.section(folder + "zelvar.log", 1).trimmed();
      QVERIFY2(!reason.isEmpty(), qPrintable(failure.text));
      QCOMPARE(Snapshot(watched), before);
    }
  }

  // Nothing else changed, and the window goes on working.
  QCOMPARE(dec->text(), QString("255"));
  QCOMPARE(hex->text(), QString("FF"));
  // The focus comes back to the box once the window is active again (the offscreen
  // platform does not reactivate it after a box, as a window manager would).
  QCOMPARE(window.focusWidget(), static_cast<QWidget*>(dec));
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dec));
  QVERIFY(window.isVisible());
  QTest::keyClick(hex, Qt::Key_A, Qt::ControlModifier);  // no effect without the focus
  hex->setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(hex, "1a");
  QCOMPARE(dec->text(), QString("26"));
  if (kind == "read-only") {
    QFile::setPermissions(base,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
}

QTEST_MAIN(LogFaultTest)
#include "log_fault_test.moc"

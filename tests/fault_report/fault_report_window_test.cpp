// The fault report as the converter window gives it when a decimal entry fails its
// round-trip check (the engine's ToDec wrapped to give a wrong number): the warning, the
// line in zelvar.log, and the second warning where the log is refused in its folder, with
// the fallback folder and on Windows in the root of drive C:.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "fault_report/fault_report.h"
#include "main_window/main.h"
#include "tests/support/box_closer.h"
#include "tests/support/checked_window.h"
#include "tests/support/converter_window.h"

namespace {

using zelvar::testing::BoxCloser;
using zelvar::testing::PasteInto;
using zelvar::testing::Shown;

const QString kFirst =
    "The program might perform an illegal operation. It might show a wrong result! Check It!";
const QString kSecond =
    "Would you mind sending a letter to the author to fix the bug. the program wrote out a LOG "
    "file called zelvar.log in ";

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

}  // namespace

class FaultReportWindowTest : public QObject, zelvar::testing::CheckedWindow {
  Q_OBJECT

 private:
  QTemporaryDir dir_;

  // A window whose reports warn and write zelvar.log in `folder` (else in `fallback`), its
  // checks failing.
  bool OpenFailing(const QString& folder, const QString& fallback = QString()) {
    return Open(std::make_unique<zelvar::FaultReport>(folder, fallback), true);
  }

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    QFile::remove(dir_.filePath("zelvar.log"));
  }
  void cleanup() { Close(); }

  void report() {
    QVERIFY(OpenFailing(dir_.path()));
    BoxCloser closer;
    const QString log = dir_.filePath("zelvar.log");
    PasteInto(Dec(), "65535");
    QCOMPARE(closer.shown.size(), 1);
    const Shown& box = closer.shown.front();
    QCOMPARE(box.title, QString("Error"));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.text, kFirst + "\n\n" + kSecond + dir_.path() + "/");
    QCOMPARE(ReadAll(log), QByteArray("\"65535\",\"FFFF\"\r\n"));

    // The cleaning changes "07": two reports, the file replaced by the shorter line.
    PasteInto(Dec(), "07");
    QCOMPARE(closer.shown.size(), 3);
    QCOMPARE(ReadAll(log), QByteArray("\"7\",\"7\"\r\n"));

    // An emptied box is written as two double quotes.
    QTest::keyClick(Dec(), Qt::Key_Backspace);
    QCOMPARE(closer.shown.size(), 4);
    QCOMPARE(ReadAll(log), QByteArray("\"\",\"0\"\r\n"));
    QCOMPARE(Dec()->text(), QString());
    QCOMPARE(Hex()->text(), QString("0"));
  }

  // The log refused in its folder: without a fallback the second warning names the file
  // and the reason; with one, the log goes there, made for it, and the warning names the
  // file written and the first one's reason; with the fallback refused too, it names both
  // files and both reasons. The boxes keep their numbers.
  void unwritableLog_data() {
    QTest::addColumn<QString>("fallbackCase");
    QTest::newRow("no fallback") << "none";
    QTest::newRow("fallback written") << "written";
    QTest::newRow("both refused") << "refused";
  }
  void unwritableLog() {
    QFETCH(QString, fallbackCase);
    const bool fallbackRefused = fallbackCase == "refused";
    const QString folder = dir_.filePath("missing/");
    // A regular file where the fallback's parent folder would be makes it unwritable.
    const QString parent = dir_.filePath(fallbackRefused ? "a file" : "fallback");
    const QString fallback = fallbackCase == "none" ? QString() : parent + "/Zelvar/";
    if (fallbackRefused) QVERIFY(QFile(parent).open(QIODevice::WriteOnly));
    QVERIFY(OpenFailing(folder, fallback));
    BoxCloser closer;
    PasteInto(Dec(), "255");
    QCOMPARE(closer.shown.size(), 2);
    QCOMPARE(closer.shown[0].text, kFirst + "\n\n" + kSecond + folder);
    QFile probe(folder + "zelvar.log");
    QVERIFY(!probe.open(QIODevice::WriteOnly));
    const QString refused = "zelvar.log could not be written:\n\n" +
                            QDir::toNativeSeparators(folder + "zelvar.log") + "\n" +
                            probe.errorString();
    const QString written = fallback + "zelvar.log";
    QCOMPARE(closer.shown[1].title, QString("Error"));
    QCOMPARE(closer.shown[1].icon, QMessageBox::Warning);
    if (fallback.isEmpty()) {
      QCOMPARE(closer.shown[1].text, refused);
    } else if (fallbackRefused) {
      QFile fallbackProbe(written);
      QVERIFY(!fallbackProbe.open(QIODevice::WriteOnly));
      QCOMPARE(closer.shown[1].text, refused + "\n\n" + QDir::toNativeSeparators(written) + "\n" +
                                         fallbackProbe.errorString());
      QVERIFY(QFileInfo(parent).isFile());
    } else {
      QCOMPARE(closer.shown[1].text,
               refused + "\n\nIt was written instead to:\n\n" + QDir::toNativeSeparators(written));
      QCOMPARE(ReadAll(written), QByteArray("\"255\",\"FF\"\r\n"));
    }
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(Dec()->text(), QString("255"));
    QCOMPARE(Hex()->text(), QString("FF"));
  }

  // The program's own folder on Windows, the root of drive C:, written and then made
  // unwritable by a folder of the log file's name: the log goes to the user's local
  // application data, and when that is refused too, nowhere. An ordinary account on a
  // stock Windows may make folders there but no files (Wine lets it): then the first report
  // is refused already.
  void logInTheRootOfC() {
#ifndef Q_OS_WIN
    QSKIP("the root of drive C: exists on Windows only");
#else
    const QString folder = zelvar::FaultReport::DefaultLogFolder();
    const QString log = folder + "zelvar.log";
    const QString fallbackFolder = zelvar::FaultReport::FallbackLogFolder();
    const QString fallback = fallbackFolder + "zelvar.log";
    QCOMPARE(QDir::toNativeSeparators(fallbackFolder),
             qEnvironmentVariable("LOCALAPPDATA") + "\\Zelvar\\");
    if (QFileInfo::exists(log)) QSKIP("C:/zelvar.log exists already: the user's own report");
    if (QFileInfo::exists(fallback)) QSKIP("the fallback zelvar.log exists already");
    bool rootTakesFiles = false;
    {
      QFile probe(log);
      rootTakesFiles = probe.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    }
    if (rootTakesFiles) QVERIFY(QFile::remove(log));
    const bool fallbackFolderMade = !QFileInfo::exists(fallbackFolder);
    // The report as the program makes it, which asks for the fallback folder only when the
    // first folder refuses the log.
    QVERIFY(
        Open(std::make_unique<zelvar::FaultReport>(folder, &zelvar::FaultReport::FallbackLogFolder),
             true));
    BoxCloser closer;
    struct RemoveFolder {
      QString path;
      ~RemoveFolder() { QDir().rmdir(path); }
    } removeFolder{log};
    struct RemoveFallback {
      QString file, folder;
      bool made;
      ~RemoveFallback() {
        QDir().rmdir(file);
        QFile::remove(file);
        if (made) QDir().rmdir(folder);
      }
    } removeFallback{fallback, fallbackFolder, fallbackFolderMade};
    if (rootTakesFiles) {
      PasteInto(Dec(), "255");
      QCOMPARE(closer.shown.size(), 1);
      QCOMPARE(closer.shown[0].text, kFirst + "\n\n" + kSecond + "C:/");
      QCOMPARE(ReadAll(log), QByteArray("\"255\",\"FF\"\r\n"));
      QVERIFY(QFile::remove(log));
      QVERIFY(QDir(folder).mkdir("zelvar.log"));
    }
    const qsizetype before = closer.shown.size();
    PasteInto(Dec(), "65535");
    QCOMPARE(closer.shown.size(), before + 2);
    QCOMPARE(closer.shown[before].text, kFirst + "\n\n" + kSecond + "C:/");
    QFile probe(log);
    QVERIFY(!probe.open(QIODevice::WriteOnly));
    // Both paths in Windows' own form, as the fallback's.
    const QString refused =
        "zelvar.log could not be written:\n\nC:\\zelvar.log\n" + probe.errorString();
    QCOMPARE(closer.shown[before + 1].title, QString("Error"));
    QCOMPARE(closer.shown[before + 1].text,
             refused + "\n\nIt was written instead to:\n\n" + QDir::toNativeSeparators(fallback));
    QCOMPARE(ReadAll(fallback), QByteArray("\"65535\",\"FFFF\"\r\n"));
    QVERIFY(rootTakesFiles ? QFileInfo(log).isDir() : !QFileInfo::exists(log));
    QCOMPARE(Hex()->text(), QString("FFFF"));

    // Both refused: nothing is written, and both reasons are given.
    QVERIFY(QFile::remove(fallback));
    QVERIFY(QDir(fallbackFolder).mkdir("zelvar.log"));
    PasteInto(Dec(), "4095");
    QCOMPARE(closer.shown.size(), before + 4);
    QFile fallbackProbe(fallback);
    QVERIFY(!fallbackProbe.open(QIODevice::WriteOnly));
    QCOMPARE(closer.shown[before + 3].text, refused + "\n\n" + QDir::toNativeSeparators(fallback) +
                                                "\n" + fallbackProbe.errorString());
    QVERIFY(QFileInfo(fallback).isDir());
#endif
  }
};

QTEST_MAIN(FaultReportWindowTest)
#include "fault_report_window_test.moc"

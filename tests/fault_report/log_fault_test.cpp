// Faults of the log file: the fault report's WriteLog must end in the warning, then a
// second warning that zelvar.log could not be written (with the path and the system's
// reason), at once whatever zelvar.log is, and nothing else may change: the place that
// was not writable, an older log (gone only once the failed write has cut into it), no
// empty log left behind. Where HOME says nothing that
// names a folder of its own, the log goes to the account's home.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include "fault_report/fault_report.h"
#include "tests/support/box_closer.h"

namespace {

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
  // Reading a FIFO would block.
  if (!info.isFile()) return QStringLiteral("special file");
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

// Turns a hang into a failure: ends the test program when it is not disarmed in time.
class Watchdog {
 public:
  explicit Watchdog(const char* what) {
    thread_ = std::thread([this, what] {
      std::unique_lock lock(mutex_);
      if (!done_.wait_for(lock, std::chrono::seconds(10), [this] { return disarmed_; })) {
        std::fprintf(stderr, "FAIL: %s did not return within 10 s\n", what);
        std::_Exit(1);
      }
    });
  }
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      disarmed_ = true;
    }
    done_.notify_one();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  bool disarmed_ = false;
  std::thread thread_;
};

// The account's home folder as the system's own tool reads it from the password
// database.
QString AccountHome() {
  QProcess getent;
  getent.start("getent", {"passwd", QString::number(getuid())});
  if (!getent.waitForFinished(10000) || getent.exitCode() != 0) return {};
  const QStringList fields =
      QString::fromLocal8Bit(getent.readAllStandardOutput()).trimmed().split(':');
  return fields.size() >= 7 ? fields[5] : QString();
}

}  // namespace

class LogFaultTest : public QObject {
  Q_OBJECT

 private slots:
  void fault_data();
  void fault();
  void folderWithoutHome_data();
  void folderWithoutHome();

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
  QTest::newRow("file size limit, no log before") << "no-room" << false;
  QTest::newRow("file size limit, an older log") << "no-room-older" << false;
  QTest::newRow("file size limit, an older log cut into") << "half-written" << false;
  QTest::newRow("log path is a FIFO without a reader") << "fifo" << false;
  QTest::newRow("log path is a FIFO with a reader") << "fifo-read" << false;
  QTest::newRow("log path is a link to a device") << "device" << false;
  QTest::newRow("log path is a link to a file elsewhere") << "link" << true;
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
  } else if (kind.startsWith("fifo")) {
    watched = base + "zelvar.log";
    QCOMPARE(mkfifo(QFile::encodeName(watched).constData(), 0600), 0);
  } else if (kind == "device") {
    watched = base + "zelvar.log";
    QVERIFY(QFile::link("/dev/null", watched));
  } else if (kind == "no-room-older" || kind == "half-written") {
    QFile f(base + "zelvar.log");
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write("\"1\",\"1\"\r\n") == 9);
    watched = base + "zelvar.log";
  } else if (kind == "no-room") {
    watched = base + "zelvar.log";
  } else if (kind == "link") {
    watched = base + "zelvar.log";
    QVERIFY(QDir().mkpath(base + "elsewhere"));
    QFile f(base + "elsewhere/log");
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write("an older report") == 15);
    f.close();
    QVERIFY(QFile::link(base + "elsewhere/log", watched));
  }
  // A reader that takes whatever is written into the FIFO, never blocking.
  int reader = -1;
  if (kind == "fifo-read") {
    reader = open(QFile::encodeName(watched).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
  }
  const QString before = Snapshot(watched);

  // A file system with no room for a byte more, as a full disk is, through this process's
  // limit on the size of the files it writes (ulimit -f): the file opens, the write fails
  // (EFBIG); with room for 4 bytes, after it has cut into the older log. SIGXFSZ keeps its
  // default, as in a program started under the limit: the report must not end the process.
  rlimit limit{};
  QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
  const rlimit unlimited = limit;
  const bool sizeLimit = kind.startsWith("no-room") || kind == "half-written";
  if (sizeLimit) {
    QVERIFY(std::signal(SIGXFSZ, SIG_DFL) != SIG_ERR);
    limit.rlim_cur = kind == "half-written" ? 4 : 0;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
  }

  zelvar::FaultReport report(folder);
  QWidget window;
  {
    BoxCloser closer;
    {
      const Watchdog watchdog("WriteLog");
      report.WriteLog(window, "255", "FF");
    }
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &unlimited), 0);
    // The signal is the program's again once the log is given up.
    struct sigaction after {};
    QCOMPARE(sigaction(SIGXFSZ, nullptr, &after), 0);
    QVERIFY(after.sa_handler == SIG_DFL);

    QCOMPARE(closer.shown.size(), written ? 1 : 2);
    QCOMPARE(closer.shown[0].title, QString("Error"));
    QVERIFY(closer.shown[0].text.startsWith("The program might perform an illegal operation."));
    QVERIFY(closer.shown[0].text.endsWith("called zelvar.log in " + folder));
    if (written) {
      QFile log(folder + "zelvar.log");
      QVERIFY(log.open(QIODevice::ReadOnly));
      QCOMPARE(log.readAll(), QByteArray("\"255\",\"FF\"\r\n"));
      // Through the link, which stays a link.
      if (kind == "link") QCOMPARE(Snapshot(watched), "link to " + base + "elsewhere/log");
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
      if (sizeLimit) QCOMPARE(reason, QString::fromLocal8Bit(std::strerror(EFBIG)));
      // A log that the write left half written is no log at all: it goes.
      QCOMPARE(Snapshot(watched), kind == "half-written" ? QStringLiteral("missing") : before);
    }
  }
  if (reader >= 0) {
    char buffer[64];
    QVERIFY(read(reader, buffer, sizeof buffer) <= 0);  // nothing went in
    close(reader);
  }
  if (kind == "read-only") {
    QFile::setPermissions(base,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
}

void LogFaultTest::folderWithoutHome_data() {
  QTest::addColumn<bool>("unset");
  QTest::addColumn<QByteArray>("home");
  QTest::newRow("HOME unset") << true << QByteArray();
  QTest::newRow("HOME empty") << false << QByteArray("");
  QTest::newRow("HOME is /") << false << QByteArray("/");
  QTest::newRow("HOME is //") << false << QByteArray("//");
  // A folder that depends on where the program was started.
  QTest::newRow("HOME relative") << false << QByteArray("rel/home");
  QTest::newRow("HOME is .") << false << QByteArray(".");
  // A byte that is no UTF-8: decoded, it would name another folder.
  QTest::newRow("HOME not UTF-8") << false << QByteArray("/tmp/caf\xe9");
}

void LogFaultTest::folderWithoutHome() {
  QFETCH(bool, unset);
  QFETCH(QByteArray, home);
  const QString account = AccountHome();
  if (account.isEmpty()) QSKIP("getent finds no account for this user");
  const QByteArray saved = qgetenv("HOME");
  const bool wasSet = qEnvironmentVariableIsSet("HOME");
  if (unset) {
    qunsetenv("HOME");
  } else {
    qputenv("HOME", home);
  }
  const QString folder = zelvar::FaultReport::DefaultLogFolder();
  const QString named = zelvar::FaultReport(folder).LogFolder();
  if (wasSet) {
    qputenv("HOME", saved);
  } else {
    qunsetenv("HOME");
  }
  const QString want = account == "/" ? "/" : QDir::cleanPath(account) + "/";
  QCOMPARE(folder, want);
  QCOMPARE(named, want);
  QVERIFY(!(named + "zelvar.log").contains("//"));
}

QTEST_MAIN(LogFaultTest)
#include "log_fault_test.moc"

// Faults around the System Info button: the system information program missing, not
// executable, not a file, or found under a folder whose name has blanks and shell
// characters (started as it is, no shell); and a registry returning oversized and odd
// values, a bare name and a relative path among them. Each ends in the program started,
// or in the one message box; nothing else happens and the About box stays open.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <string>

#include "about/about.h"
#include "about/qt_sysinfo_host.h"
#include "about/show_about.h"
#include "sysinfo/registry.h"
#include "sysinfo/sysinfo.h"
#include "tests/support/box_closer.h"

namespace {

using zelvar::testing::BoxCloser;
using zelvar::testing::Shown;

// A registry that serves whatever a row puts in it, as bytes, type and reported size,
// below HKEY_LOCAL_MACHINE; it accepts any access mask.
class OddRegistry : public zelvar::Registry {
 public:
  struct Value {
    std::uint32_t type;
    std::string bytes;
    std::optional<std::uint32_t> reportedSize;
  };
  std::map<std::string, std::map<std::string, Value>> keys;

  std::int32_t OpenKey(std::uint32_t root, const std::string& path, std::uint32_t,
                       Handle& key) override {
    if (root != zelvar::kHkeyLocalMachine || keys.count(path) == 0) {
      return zelvar::kErrorFileNotFound;
    }
    paths_[next_] = path;
    key = next_++;
    return zelvar::kErrorSuccess;
  }
  std::int32_t QueryValue(Handle key, const std::string& name, std::uint32_t& type,
                          unsigned char* data, std::uint32_t& size) override {
    auto& values = keys[paths_.at(key)];
    auto it = values.find(name);
    if (it == values.end()) return zelvar::kErrorFileNotFound;
    const Value& v = it->second;
    if (v.bytes.size() > size) {
      size = static_cast<std::uint32_t>(v.bytes.size());
      return zelvar::kErrorMoreData;
    }
    std::memcpy(data, v.bytes.data(), v.bytes.size());
    type = v.type;
    size = v.reportedSize.value_or(static_cast<std::uint32_t>(v.bytes.size()));
    return zelvar::kErrorSuccess;
  }
  std::int32_t CloseKey(Handle key) override {
    return paths_.erase(key) == 1 ? zelvar::kErrorSuccess : zelvar::kErrorInvalidHandle;
  }

 private:
  std::map<Handle, std::string> paths_;
  Handle next_ = 1;
};

// A program that records how it was started (its name and its argument count) in the
// file named by ZELVAR_TEST_MARKER.
void WriteRecorder(const QString& path, QFileDevice::Permissions permissions) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write("#!/bin/sh\nprintf '%s|%s' \"$0\" \"$#\" > \"$ZELVAR_TEST_MARKER\"\n");
  f.close();
  QVERIFY(f.setPermissions(permissions));
}

constexpr QFileDevice::Permissions kExecutable =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
    QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
constexpr QFileDevice::Permissions kNotExecutable = QFileDevice::ReadOwner |
                                                    QFileDevice::WriteOwner |
                                                    QFileDevice::ReadGroup | QFileDevice::ReadOther;

QString ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}

// Blanks and the characters a shell would act on; ':' would split PATH, '/' the path.
const QString kOddFolder = QStringLiteral(
    "sys info; touch INJECTED $(touch INJECTED) `x` & | 'q' \"d\" * ? < > ~ # ! {a,b} \\");

}  // namespace

class SysInfoFaultTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void button_data();
  void button();
  void oddRegistry_data();
  void oddRegistry();

 private:
  // After an action: either the recorder ran once as `started`, or the one message box
  // was shown and nothing ran.
  void ExpectOutcome(const BoxCloser& closer, const std::optional<QString>& started);

  std::optional<QTemporaryDir> dir_;
  QString marker_;
  QByteArray savedPath_;
};

void SysInfoFaultTest::init() {
  dir_.emplace();
  QVERIFY(dir_->isValid());
  marker_ = dir_->filePath("marker");
  qputenv("ZELVAR_TEST_MARKER", marker_.toLocal8Bit());
  savedPath_ = qgetenv("PATH");
}

void SysInfoFaultTest::cleanup() {
  qputenv("PATH", savedPath_);
  const auto aboutBoxes = [] {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += qobject_cast<zelvar::About*>(w) ? 1 : 0;
    return n;
  };
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (qobject_cast<zelvar::About*>(w)) w->close();
  }
  QTRY_COMPARE(aboutBoxes(), 0);
}

void SysInfoFaultTest::ExpectOutcome(const BoxCloser& closer,
                                     const std::optional<QString>& started) {
  if (started) {
    QTRY_COMPARE_WITH_TIMEOUT(ReadFile(marker_), *started + "|0", 10000);
    QCOMPARE(closer.shown.size(), 0);
  } else {
    QCOMPARE(closer.shown.size(), 1);
    const Shown& box = closer.shown[0];
    QCOMPARE(box.title, QString("Zelvar"));
    QCOMPARE(box.text, QString("System Information Is Unavailable At This Time"));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // Give a wrongly started program the time to show itself.
    QTest::qWait(200);
    QVERIFY(!QFile::exists(marker_));
  }
  // No shell ever saw the path.
  QVERIFY(!QFile::exists(dir_->filePath("INJECTED")));
  QVERIFY(!QFile::exists(QDir::current().filePath("INJECTED")));
}

void SysInfoFaultTest::button_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<bool>("starts");
  QTest::newRow("no program on PATH") << "none" << false;
  QTest::newRow("PATH unset") << "unset" << false;
  QTest::newRow("hardinfo not executable") << "not executable" << false;
  QTest::newRow("hardinfo is a folder") << "folder" << false;
  QTest::newRow("hardinfo a dangling link") << "dangling" << false;
  QTest::newRow("folder with blanks and shell characters") << "odd folder" << true;
  QTest::newRow("2,000 missing, relative and empty PATH entries first") << "long path" << true;
  // Found, but no program can be started with a variable beyond the system's 128 KB.
  QTest::newRow("PATH of 5,000 entries, too long to pass on") << "too long path" << false;
}

void SysInfoFaultTest::button() {
  QFETCH(QString, kind);
  QFETCH(bool, starts);
  const QString bin = dir_->filePath(kind == "odd folder" ? kOddFolder : QString("bin"));
  QVERIFY(QDir().mkpath(bin));
  const QString program = bin + "/hardinfo";
  QString path = bin;
  if (kind == "unset") {
    qunsetenv("PATH");
  } else if (kind == "not executable") {
    WriteRecorder(program, kNotExecutable);
  } else if (kind == "folder") {
    QVERIFY(QDir().mkpath(program));
  } else if (kind == "dangling") {
    QVERIFY(QFile::link(bin + "/gone", program));
  } else if (kind == "odd folder") {
    WriteRecorder(program, kExecutable);
  } else if (kind == "long path" || kind == "too long path") {
    WriteRecorder(program, kExecutable);
    QStringList entries = {"", "relative/bin", "."};
    const int missing = kind == "long path" ? 2000 : 5000;
    for (int i = 0; i < missing; ++i) entries << dir_->filePath("m%1").arg(i);
    entries << bin;
    path = entries.join(':');
  }
  if (kind != "unset") qputenv("PATH", path.toLocal8Bit());

  zelvar::ShowAbout();
  zelvar::About* about = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* a = qobject_cast<zelvar::About*>(w)) about = a;
  }
  QVERIFY(about);
  auto* sysInfo = about->findChild<QPushButton*>("cmdSysInfo");
  QVERIFY(sysInfo);
  {
    BoxCloser closer;
    QTest::mouseClick(sysInfo, Qt::LeftButton);
    ExpectOutcome(closer, starts ? std::optional<QString>(program) : std::nullopt);
  }
  QVERIFY(about->isVisible());
}

void SysInfoFaultTest::oddRegistry_data() {
  QTest::addColumn<int>("type");
  QTest::addColumn<QByteArray>("bytes");     // "recorder", "folder", "odd": places made here
  QTest::addColumn<bool>("zero");            // stored with a terminating zero
  QTest::addColumn<qint64>("reportedSize");  // -1: the size of the bytes
  QTest::addColumn<QString>("where");        // the first or the second location
  QTest::addColumn<bool>("starts");
  // clang-format off
  QTest::newRow("1024 bytes without a terminating zero") << 1 << QByteArray(1024, 'a') << false << -1LL << "first" << false;
  QTest::newRow("1024 bytes and the zero") << 1 << QByteArray(1024, 'a') << true << -1LL << "first" << false;
  QTest::newRow("64 KB") << 1 << QByteArray(65536, '/') << true << -1LL << "first" << false;
  QTest::newRow("size reported beyond the buffer") << 1 << QByteArray("/bin/sh") << true << 0xFFFFFFFFLL << "first" << false;
  QTest::newRow("size 0") << 1 << QByteArray() << false << -1LL << "first" << false;
  QTest::newRow("a binary value") << 3 << QByteArray("recorder") << true << -1LL << "first" << false;
  QTest::newRow("an expandable text") << 2 << QByteArray("recorder") << true << -1LL << "first" << false;
  QTest::newRow("a 64-bit number as REG_DWORD") << 4 << QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8) << false << -1LL << "first" << false;
  QTest::newRow("bytes of no text") << 1 << QByteArray("\xFF\xFE\x80", 3) << true << -1LL << "first" << false;
  QTest::newRow("only zero bytes") << 1 << QByteArray(16, '\0') << false << -1LL << "first" << false;
  QTest::newRow("a folder as the program") << 1 << QByteArray("folder") << true << -1LL << "first" << false;
  QTest::newRow("second location, 1000-character folder") << 1 << QByteArray(1000, 'b') << true << -1LL << "second" << false;
  QTest::newRow("second location, MSINFO32.EXE a folder") << 1 << QByteArray("folder") << true << -1LL << "second" << false;
  QTest::newRow("first location with blanks and shell characters") << 1 << QByteArray("recorder") << true << -1LL << "first" << true;
  QTest::newRow("second location with blanks and shell characters") << 1 << QByteArray("odd") << true << -1LL << "second" << true;
  // Not a program file named in full: neither looked for on PATH nor in the current folder.
  QTest::newRow("a bare name of a program on PATH") << 1 << QByteArray("bare") << true << -1LL << "first" << false;
  QTest::newRow("a path relative to the current folder") << 1 << QByteArray("relative") << true << -1LL << "first" << false;
  // clang-format on
}

void SysInfoFaultTest::oddRegistry() {
  QFETCH(int, type);
  QFETCH(QByteArray, bytes);
  QFETCH(bool, zero);
  QFETCH(qint64, reportedSize);
  QFETCH(QString, where);
  QFETCH(bool, starts);
  // Names that stand for places of the temporary folder.
  const QString odd = dir_->filePath(kOddFolder);
  QVERIFY(QDir().mkpath(odd));
  const QString recorder = odd + "/recorder";
  WriteRecorder(recorder, kExecutable);
  // A folder, and beside it a folder named as the launcher names the program in it.
  QVERIFY(QDir().mkpath(dir_->filePath("folder")));
  QVERIFY(QDir().mkpath(dir_->filePath("folder") + "\\MSINFO32.EXE"));
  QString program;
  if (bytes == "recorder") {
    bytes = recorder.toLocal8Bit();
    program = recorder;
  } else if (bytes == "folder") {
    bytes = dir_->filePath("folder").toLocal8Bit();
  } else if (bytes == "odd") {
    // The launcher appends "\MSINFO32.EXE" to the folder: here that names a file whose
    // name holds the backslash.
    WriteRecorder(odd + "\\MSINFO32.EXE", kExecutable);
    bytes = odd.toLocal8Bit();
    program = odd + "\\MSINFO32.EXE";
  } else if (bytes == "bare") {
    qputenv("PATH", QFile::encodeName(odd));
    bytes = "recorder";
  } else if (bytes == "relative") {
    bytes = QFile::encodeName(QDir::current().relativeFilePath(recorder));
  }
  if (zero) bytes.append('\0');

  OddRegistry registry;
  OddRegistry::Value value{static_cast<std::uint32_t>(type), bytes.toStdString(), std::nullopt};
  if (reportedSize >= 0) value.reportedSize = static_cast<std::uint32_t>(reportedSize);
  if (where == "first") {
    registry.keys[zelvar::kMsinfoKey][zelvar::kMsinfoPathValue] = value;
  } else {
    registry.keys[zelvar::kSharedToolsLocationKey][zelvar::kMsinfoFolderValue] = value;
  }

  BoxCloser closer;
  zelvar::QtSysInfoHost host(nullptr);
  zelvar::StartSysInfo(registry, host);
  ExpectOutcome(closer, starts ? std::optional<QString>(program) : std::nullopt);
}

QTEST_MAIN(SysInfoFaultTest)
#include "sysinfo_fault_test.moc"

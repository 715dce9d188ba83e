// Memory over a long session: 100,000 keystrokes and pastes into the real window,
// headless, and the growth of the resident set size they cause. The steps are random
// with a fixed seed: digits typed into either box, Backspace, Ctrl+A before typing,
// Ctrl+V of a number of 1 to 60 digits, and moves between the boxes. Repaints run after
// every step, as they would on screen. Prints the resident set size and the heap in use
// after a warm-up of 1,000 steps and after the session.
// Usage: session_memory [steps]   (default 100000)
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <random>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "fault_report/fault_report.h"
#include "main_window/main.h"

namespace {

// Resident set size in KiB, from /proc; 0 where there is none.
long RssKib() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
  }
  return 0;
}

// Bytes the allocator has handed out and not had back.
long HeapInUseKib() {
#if defined(__GLIBC__)
  return static_cast<long>(mallinfo2().uordblks / 1024);
#else
  return 0;
#endif
}

class Session {
 public:
  Session(QLineEdit& dec, QLineEdit& hex) : dec_(dec), hex_(hex), rng_(20261222) {}

  void Step() {
    QLineEdit& box = inDec_ ? dec_ : hex_;
    const int roll = Pick(100);
    if (roll < 60) {
      Type(box);
    } else if (roll < 75) {
      QTest::keyClick(&box, Qt::Key_Backspace);
    } else if (roll < 80) {
      QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
      Type(box);
    } else if (roll < 90) {
      QGuiApplication::clipboard()->setText(RandomNumber(1 + Pick(60)));
      QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    } else {
      inDec_ = !inDec_;
      (inDec_ ? dec_ : hex_).setFocus(Qt::TabFocusReason);
    }
    QCoreApplication::processEvents();
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  void Type(QLineEdit& box) {
    static const char kHex[] = "0123456789ABCDEF";
    const char c = kHex[Pick(inDec_ ? 10 : 16)];
    QTest::keyClick(&box, c);
  }

  QString RandomNumber(int digits) {
    QString s;
    for (int i = 0; i < digits; ++i) s += QChar(u'0' + Pick(10));
    return s;
  }

  QLineEdit& dec_;
  QLineEdit& hex_;
  std::mt19937 rng_;
  bool inDec_ = true;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const long steps = argc > 1 ? std::atol(argv[1]) : 100000;

  QTemporaryDir logFolder;
  zelvar::FaultReport report(logFolder.path());
  zelvar::Main window(report);
  window.show();
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) return 1;
  auto* dec = window.findChild<QLineEdit*>(QStringLiteral("TextDec"));
  auto* hex = window.findChild<QLineEdit*>(QStringLiteral("TextHex"));
  if (!dec || !hex) return 1;
  dec->setFocus(Qt::OtherFocusReason);

  Session session(*dec, *hex);
  for (int i = 0; i < 1000; ++i) session.Step();
  const long rss0 = RssKib();
  const long heap0 = HeapInUseKib();
  for (long i = 0; i < steps; ++i) session.Step();
  const long rss1 = RssKib();
  const long heap1 = HeapInUseKib();

  std::printf("%ld steps after 1000 warm-up steps; the boxes end with %lld and %lld characters\n",
              steps, static_cast<long long>(dec->text().size()),
              static_cast<long long>(hex->text().size()));
  std::printf("resident set size: %.2f MB -> %.2f MB, growth %+.2f MB\n", rss0 / 1024.0,
              rss1 / 1024.0, (rss1 - rss0) / 1024.0);
  std::printf("heap in use:       %.2f MB -> %.2f MB, growth %+.2f MB\n", heap0 / 1024.0,
              heap1 / 1024.0, (heap1 - heap0) / 1024.0);
  return 0;
}

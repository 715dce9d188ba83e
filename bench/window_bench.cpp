// Keystroke benchmarks through the real window: one digit typed into a box that holds 49
// digits, with everything the keystroke sets off (the key event, the box's change
// handler and its nested runs, the conversion, the back-check of a decimal entry) and
// the repaint of both boxes. Runs headless on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "fault_report/fault_report.h"
#include "main_window/main.h"

namespace {

// Counts the paint events of the boxes, so that a run can check both were repainted.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

struct Window {
  QTemporaryDir logFolder;
  std::unique_ptr<zelvar::FaultReport> report;
  std::unique_ptr<zelvar::Main> main;
  QLineEdit* dec = nullptr;
  QLineEdit* hex = nullptr;
  PaintCounter decPaints;
  PaintCounter hexPaints;
};

// The window under test, made in main() once QApplication exists.
Window* theWindow = nullptr;

bool OpenWindow(Window& w) {
  w.report = std::make_unique<zelvar::FaultReport>(w.logFolder.path());
  w.main = std::make_unique<zelvar::Main>(*w.report);
  w.main->show();
  w.main->activateWindow();
  if (!QTest::qWaitForWindowActive(w.main.get())) return false;
  w.dec = w.main->findChild<QLineEdit*>(QStringLiteral("TextDec"));
  w.hex = w.main->findChild<QLineEdit*>(QStringLiteral("TextHex"));
  if (!w.dec || !w.hex) return false;
  w.dec->installEventFilter(&w.decPaints);
  w.hex->installEventFilter(&w.hexPaints);
  return true;
}

// Handles what the event loop has waiting, the boxes' repaints among them.
void Settle() { QCoreApplication::processEvents(); }

// Puts `text` into `box` (which has the focus) the way the program leaves it after a
// keystroke: converted, cursor at the end, nothing selected, repaints done.
void Restore(QLineEdit* box, const QString& text) {
  box->setText(text);
  box->setCursorPosition(static_cast<int>(text.size()));
  box->deselect();
  Settle();
}

// One key into TextDec (intoDec) or TextHex. With `repaint` false the repaints wait until
// the next restore, outside the timing: that run shows what the handlers alone cost.
void TypeOneKey(benchmark::State& state, bool intoDec, bool repaint) {
  Window& w = *theWindow;
  QLineEdit* box = intoDec ? w.dec : w.hex;
  QLineEdit* other = intoDec ? w.hex : w.dec;
  box->setFocus(Qt::OtherFocusReason);
  Settle();
  const QString start(49, intoDec ? QLatin1Char('9') : QLatin1Char('F'));
  const Qt::Key key = intoDec ? Qt::Key_9 : Qt::Key_F;
  const QString typed = start + (intoDec ? QLatin1Char('9') : QLatin1Char('F'));

  int missedRepaints = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Restore(box, start);
    const int decBefore = w.decPaints.paints;
    const int hexBefore = w.hexPaints.paints;
    state.ResumeTiming();

    QTest::keyClick(box, key);
    if (repaint) Settle();

    state.PauseTiming();
    if (box->text() != typed || other->text().isEmpty()) {
      state.SkipWithError("the keystroke did not reach both boxes");
      break;
    }
    if (repaint && (w.decPaints.paints == decBefore || w.hexPaints.paints == hexBefore)) {
      ++missedRepaints;
    }
    state.ResumeTiming();
  }
  state.counters["missed_repaints"] = missedRepaints;
}

void BM_WindowKeystrokeTextDec(benchmark::State& state) { TypeOneKey(state, true, true); }
BENCHMARK(BM_WindowKeystrokeTextDec)->Unit(benchmark::kMicrosecond);

void BM_WindowKeystrokeTextHex(benchmark::State& state) { TypeOneKey(state, false, true); }
BENCHMARK(BM_WindowKeystrokeTextHex)->Unit(benchmark::kMicrosecond);

void BM_WindowKeystrokeTextDecNoRepaint(benchmark::State& state) { TypeOneKey(state, true, false); }
BENCHMARK(BM_WindowKeystrokeTextDecNoRepaint)->Unit(benchmark::kMicrosecond);

void BM_WindowKeystrokeTextHexNoRepaint(benchmark::State& state) {
  TypeOneKey(state, false, false);
}
BENCHMARK(BM_WindowKeystrokeTextHexNoRepaint)->Unit(benchmark::kMicrosecond);

// The engine's part of the same decimal keystroke, for comparison in the same run.
void BM_EngineKeystrokeNines(benchmark::State& state) {
  const zelvar::Tables t = zelvar::BuildTables();
  const std::string typed(50, '9');
  for (auto _ : state) {
    std::string text = typed;
    const std::string clean = zelvar::CleanDec(text);
    const std::string hex = zelvar::ToHex(clean, t);
    std::string back = zelvar::ToDec(hex, t);
    benchmark::DoNotOptimize(back);
  }
}
BENCHMARK(BM_EngineKeystrokeNines)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  {
    Window w;
    if (!OpenWindow(w)) return 1;
    theWindow = &w;
    benchmark::RunSpecifiedBenchmarks();
    theWindow = nullptr;
  }
  benchmark::Shutdown();
  return 0;
}

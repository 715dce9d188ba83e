#pragma once

// Window tests of the round-trip check: the converter window opened anew with a report of
// the test's own, its check made to fail on request (tests/support/faulty_to_dec.h). A
// test class takes it as a second base, after QObject.

#include <QLineEdit>
#include <QString>
#include <memory>

#include "fault_report/fault_report.h"
#include "main_window/main.h"
#include "tests/support/converter_window.h"
#include "tests/support/faulty_to_dec.h"

namespace zelvar::testing {

class CheckedWindow {
 protected:
  // Opens a fresh window with the given report, active and ready; failBack makes every
  // round-trip check fail.
  bool Open(std::unique_ptr<FaultReport> report, bool failBack) {
    window_.reset();
    report_ = std::move(report);
    SetToDecWrong(failBack);
    window_ = std::make_unique<Main>(*report_);
    return ShowActive(*window_);
  }

  // Closes the window and gives the check back its true ToDec.
  void Close() {
    window_.reset();
    SetToDecWrong(false);
  }

  QLineEdit* Box(const QString& name) { return window_->findChild<QLineEdit*>(name); }
  QLineEdit* Dec() { return Box("TextDec"); }
  QLineEdit* Hex() { return Box("TextHex"); }

  // The report before the window that holds it, so the window goes first.
  std::unique_ptr<FaultReport> report_;
  std::unique_ptr<Main> window_;
};

}  // namespace zelvar::testing

#pragma once

// Window tests: a fault report that counts the window's reports instead of showing them.

#include <QString>

#include "fault_report/fault_report.h"

namespace zelvar::testing {

class CountingReport : public FaultReport {
 public:
  explicit CountingReport(int& count) : FaultReport(QString()), count_(count) {}
  void WriteLog(QWidget&, const QString&, const QString&) override { ++count_; }

 private:
  int& count_;
};

}  // namespace zelvar::testing

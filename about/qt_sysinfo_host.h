#pragma once

// The System Information launcher's desktop through Qt.

#include "sysinfo/sysinfo_host.h"

class QWidget;

namespace zelvar {

// QtSysInfoHost: the System Information launcher's desktop through Qt. Texts cross in
// the system's 8-bit code page, as the registry gives them.
class QtSysInfoHost : public SysInfoHost {
 public:
  // parent: the window the message box belongs to (may be null).
  explicit QtSysInfoHost(QWidget* parent) : parent_(parent) {}

  void ShowMessage(const std::string& caption, const std::string& text) override;
  bool FileExists(const std::string& path) override;
  bool StartProgram(const std::string& path) override;

 private:
  QWidget* parent_;
};

}  // namespace zelvar

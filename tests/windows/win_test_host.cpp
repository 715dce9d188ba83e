// The Windows test host of the System Information launcher.
#include "win_test_host.h"

#include "sysinfo/program_start.h"

namespace zelvar::test {

void WinTestHost::ShowMessage(const std::string& caption, const std::string& text) {
  messages.push_back({caption, text});
}

bool WinTestHost::FileExists(const std::string& path) { return OrdinaryFileExists(path); }

bool WinTestHost::StartProgram(const std::string& path) {
  if (!StartProgramFile(path)) return false;
  started.push_back(path);
  return true;
}

}  // namespace zelvar::test

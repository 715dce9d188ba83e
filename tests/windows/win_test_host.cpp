// The Windows test host of the System Information launcher.
#include "win_test_host.h"

#include <windows.h>

#include "sysinfo/program_start_win.h"

namespace zelvar::test {

void WinTestHost::ShowMessage(const std::string& caption, const std::string& text) {
  messages.push_back({caption, text});
}

bool WinTestHost::FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes &
          (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
}

bool WinTestHost::StartProgram(const std::string& path) {
  if (!StartProgramFile(path)) return false;
  started.push_back(path);
  return true;
}

}  // namespace zelvar::test

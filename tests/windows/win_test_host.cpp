#include "win_test_host.h"

namespace zelvar::test {

WinTestHost::~WinTestHost() {
  for (HANDLE p : processes_) CloseHandle(p);
}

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
  std::string commandLine = "\"" + path + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  processes_.push_back(process.hProcess);
  started.push_back(path);
  return true;
}

bool WinTestHost::WaitForStarted(DWORD milliseconds) {
  bool ok = true;
  for (HANDLE p : processes_) {
    DWORD code = 1;
    ok = ok && WaitForSingleObject(p, milliseconds) == WAIT_OBJECT_0 &&
         GetExitCodeProcess(p, &code) && code == 0;
  }
  return ok;
}

}  // namespace zelvar::test

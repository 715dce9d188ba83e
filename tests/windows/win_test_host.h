#pragma once

// A SysInfoHost for tests on Windows: files are tested and programs started through the
// Windows calls themselves; the message box only records what it would have shown.

#include <windows.h>

#include <string>
#include <vector>

#include "about/sysinfo_host.h"

namespace zelvar::test {

class WinTestHost : public SysInfoHost {
 public:
  struct Message {
    std::string caption;
    std::string text;
  };

  ~WinTestHost() override;

  void ShowMessage(const std::string& caption, const std::string& text) override;
  // An ordinary file: no folder, nor a hidden or system file.
  bool FileExists(const std::string& path) override;
  // CreateProcess with the path as the program and, quoted, as the whole command line: no
  // shell, no arguments, a normal window. Not waited for.
  bool StartProgram(const std::string& path) override;

  // Waits for every program started so far to end; false when one did not end in time or
  // ended with an exit code other than 0.
  bool WaitForStarted(DWORD milliseconds);

  std::vector<Message> messages;
  std::vector<std::string> started;

 private:
  std::vector<HANDLE> processes_;
};

}  // namespace zelvar::test

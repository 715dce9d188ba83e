#pragma once

// A SysInfoHost for tests on Windows: files are tested and programs started by the
// program's own Windows code, as the About box does; the message box only records what it
// would have shown.

#include <string>
#include <vector>

#include "sysinfo/sysinfo_host.h"

namespace zelvar::test {

class WinTestHost : public SysInfoHost {
 public:
  struct Message {
    std::string caption;
    std::string text;
  };

  void ShowMessage(const std::string& caption, const std::string& text) override;
  // OrdinaryFileExists, as the About box tests the file.
  bool FileExists(const std::string& path) override;
  // StartProgramFile, as the About box starts the program; not waited for.
  bool StartProgram(const std::string& path) override;

  std::vector<Message> messages;
  std::vector<std::string> started;
};

}  // namespace zelvar::test

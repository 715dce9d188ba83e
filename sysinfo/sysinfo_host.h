#pragma once

// What the System Information launcher needs of the desktop, as an interface.

#include <string>

namespace zelvar {

// SysInfoHost: what the System Information launcher needs of the desktop. The About box
// gives it a Qt implementation; tests give it fakes.
class SysInfoHost {
 public:
  virtual ~SysInfoHost() = default;

  // A modal message box with `caption`, `text`, an OK button only and no icon; returns
  // when the user has closed it.
  virtual void ShowMessage(const std::string& caption, const std::string& text) = 0;

  // Whether an ordinary file exists at `path` (8-bit text in the system's code page), as
  // OrdinaryFileExists tells (sysinfo/program_start.h).
  virtual bool FileExists(const std::string& path) = 0;

  // Starts the program file at `path` under the rules of StartProgramFile: a path that is
  // no program file named in full starts nothing. Returns false when nothing was started.
  virtual bool StartProgram(const std::string& path) = 0;
};

}  // namespace zelvar

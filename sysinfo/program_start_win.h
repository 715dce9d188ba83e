#pragma once

// The launcher's file test and start of a program file on Windows, as a path and never as
// a command line.

#include <string>

namespace zelvar {

// OrdinaryFileExists: whether `path` (8-bit text in the system's code page) names an
// ordinary file: not a folder or a device, and neither hidden nor a system file. A path
// holding a zero character names nothing.
bool OrdinaryFileExists(const std::string& path);

// StartProgramFile: starts the program file `path` (8-bit text in the system's code page)
// as a normal window, without waiting for it. CreateProcessW gets the path as the program
// itself and, in quotes, as the whole command line, so that blanks, quotes and characters
// such as "&" in it can neither pick another program nor bring in cmd. Only a full path
// (below a drive's "X:\" or a share's "\\server\") that names an existing file ending in
// ".exe" is started: a relative path, a folder, a batch file, a path holding a zero
// character or any other name starts nothing. Returns whether the program was started.
bool StartProgramFile(const std::string& path);

}  // namespace zelvar

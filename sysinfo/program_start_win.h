#pragma once

// Starting a program file on Windows, as a path and never as a command line.

#include <string>

namespace zelvar {

// StartProgramFile: starts the program file `path` (8-bit text in the system's code page)
// as a normal window, without waiting for it. CreateProcessW gets the path as the program
// itself and, in quotes, as the whole command line, so that blanks, quotes and characters
// such as "&" in it can neither pick another program nor bring in cmd. Only a full path
// (below a drive's "X:\" or a share's "\\server\") that names an existing file ending in
// ".exe" is started: a relative path, a folder, a batch file or any other name starts
// nothing. Returns whether the program was started.
bool StartProgramFile(const std::string& path);

}  // namespace zelvar

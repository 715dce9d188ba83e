#pragma once

// Which files the launcher tests and starts, and the start itself: the rules of a program
// started as a path and never as a command line, written once for every system
// (program_start.cpp), and what each system does with a path in a file of its own
// (program_start_win.cpp, program_start_posix.cpp).

#include <string>

namespace zelvar {

// OrdinaryFileExists: whether `path` (8-bit text in the system's code page) names an
// ordinary file: not a folder or a device, and not hidden (on Windows neither a hidden nor
// a system file, elsewhere no name that begins with "."). A path holding a zero character
// names nothing.
bool OrdinaryFileExists(const std::string& path);

// IsProgramFile: whether `path` names in full a program file that StartProgramFile starts:
// on Windows below a drive's "X:\" or a share's "\\server\", an existing file ending in
// ".exe"; elsewhere from the root folder, an ordinary file that may be executed. A
// relative path, a bare name, a folder, a batch file, a path holding a zero character or
// any other name is none.
bool IsProgramFile(const std::string& path);

// StartProgramFile: starts the program file `path` as a normal window, without a shell and
// without waiting for it, when IsProgramFile(path). The path is the program and its only
// argument is its own name, so that blanks, quotes and characters such as "&" in it can
// neither pick another program nor bring in a shell. Returns whether the program was
// started.
bool StartProgramFile(const std::string& path);

}  // namespace zelvar

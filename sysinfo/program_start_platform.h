#pragma once

// What each platform file of the program start answers for program_start.cpp, which has
// already refused an empty path and one holding a zero character: private to the folder.

#include <string>

namespace zelvar::platform {

// The platform's parts of OrdinaryFileExists, IsProgramFile and StartProgramFile; the
// start is asked only for a path that IsProgramFile accepts.
bool IsOrdinaryFile(const std::string& path);
bool IsProgramFile(const std::string& path);
bool StartProgram(const std::string& path);

}  // namespace zelvar::platform

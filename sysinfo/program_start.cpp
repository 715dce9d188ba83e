// The rules of the launcher's file test and start that hold on every system; what a path
// names is the platform file's (program_start_platform.h).
#include "sysinfo/program_start.h"

#include "sysinfo/program_start_platform.h"

namespace zelvar {

namespace {

// Whether a path can name a file at all: not empty, and without a zero character, since
// the system's calls read a path up to its first zero and would test or start less of it.
bool Named(const std::string& path) {
  return !path.empty() && path.find('\0') == std::string::npos;
}

}  // namespace

bool OrdinaryFileExists(const std::string& path) {
  return Named(path) && platform::IsOrdinaryFile(path);
}

bool IsProgramFile(const std::string& path) { return Named(path) && platform::IsProgramFile(path); }

bool StartProgramFile(const std::string& path) {
  return IsProgramFile(path) && platform::StartProgram(path);
}

}  // namespace zelvar

// The System Information launcher's file test and program start on Windows.
#include "about/qt_sysinfo_host.h"

#include "sysinfo/program_start_win.h"

namespace zelvar {

// Qt's hidden test knows nothing of the system attribute.
bool QtSysInfoHost::FileExists(const std::string& path) { return OrdinaryFileExists(path); }

bool QtSysInfoHost::StartProgram(const std::string& path) {
  // QProcess would turn the path into a command line for Windows to take apart again.
  return StartProgramFile(path);
}

}  // namespace zelvar

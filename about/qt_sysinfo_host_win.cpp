// The System Information launcher's program start on Windows.
#include "about/qt_sysinfo_host.h"

#include "sysinfo/program_start_win.h"

namespace zelvar {

bool QtSysInfoHost::StartProgram(const std::string& path) {
  // QProcess would turn the path into a command line for Windows to take apart again.
  return StartProgramFile(path);
}

}  // namespace zelvar

// The System Information launcher's desktop: Qt's message box, and the launcher's own
// file test and program start (sysinfo/program_start.h).
#include "about/qt_sysinfo_host.h"

#include <QMessageBox>
#include <QString>

#include "sysinfo/program_start.h"

namespace zelvar {

void QtSysInfoHost::ShowMessage(const std::string& caption, const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromLocal8Bit(caption),
                  QString::fromLocal8Bit(text), QMessageBox::Ok, parent_);
  box.exec();
  // Some window managers hand the focus to another window of the program when a message
  // closes; the user goes on in the window the message belonged to.
  if (parent_) parent_->window()->activateWindow();
}

// Qt's tests know nothing of the system attribute, and QProcess would turn the path into a
// command line for Windows to take apart again.
bool QtSysInfoHost::FileExists(const std::string& path) { return OrdinaryFileExists(path); }

bool QtSysInfoHost::StartProgram(const std::string& path) { return StartProgramFile(path); }

}  // namespace zelvar

// The System Information launcher's desktop through Qt: the message box. The file test and
// the start are a platform file's (qt_sysinfo_host_win.cpp, qt_sysinfo_host_posix.cpp).
#include "about/qt_sysinfo_host.h"

#include <QMessageBox>
#include <QString>

namespace zelvar {

void QtSysInfoHost::ShowMessage(const std::string& caption, const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromLocal8Bit(caption),
                  QString::fromLocal8Bit(text), QMessageBox::Ok, parent_);
  box.exec();
  // Some window managers hand the focus to another window of the program when a message
  // closes; the user goes on in the window the message belonged to.
  if (parent_) parent_->window()->activateWindow();
}

}  // namespace zelvar

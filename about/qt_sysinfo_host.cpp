// The System Information launcher's desktop through Qt: the message box, the file test and
// the start.
#include "about/qt_sysinfo_host.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QString>
#include <QStringList>

#ifdef Q_OS_WIN
#include "about/program_start_win.h"
#endif

namespace zelvar {

void QtSysInfoHost::ShowMessage(const std::string& caption, const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromLocal8Bit(caption),
                  QString::fromLocal8Bit(text), QMessageBox::Ok, parent_);
  box.exec();
  // Some window managers hand the focus to another window of the program when a message
  // closes; the user goes on in the window the message belonged to.
  if (parent_) parent_->window()->activateWindow();
}

bool QtSysInfoHost::FileExists(const std::string& path) {
  // An ordinary file: not a folder, and not a hidden file.
  const QFileInfo info(QString::fromLocal8Bit(path));
  return info.isFile() && !info.isHidden();
}

bool QtSysInfoHost::StartProgram(const std::string& path) {
#ifdef Q_OS_WIN
  // QProcess would turn the path into a command line for Windows to take apart again.
  return StartProgramFile(path);
#else
  // The path is the program itself, with no shell between: blanks and shell characters in
  // it are part of the name. Only a full path: a bare name would be looked for on PATH, a
  // relative one in whatever folder the program was started from.
  const QString program = QString::fromLocal8Bit(path);
  if (!program.startsWith(QLatin1Char('/'))) return false;
  return QProcess::startDetached(program, QStringList());
#endif
}

}  // namespace zelvar

// The System Information launcher's file test and program start on other systems, through
// Qt.
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "about/qt_sysinfo_host.h"

namespace zelvar {

bool QtSysInfoHost::FileExists(const std::string& path) {
  // An ordinary file: not a folder, and not a hidden file.
  const QFileInfo info(QString::fromLocal8Bit(path));
  return info.isFile() && !info.isHidden();
}

bool QtSysInfoHost::StartProgram(const std::string& path) {
  // The path is the program itself, with no shell between: blanks and shell characters in
  // it are part of the name. Only a full path: a bare name would be looked for on PATH, a
  // relative one in whatever folder the program was started from.
  const QString program = QString::fromLocal8Bit(path);
  if (!program.startsWith(QLatin1Char('/'))) return false;
  return QProcess::startDetached(program, QStringList());
}

}  // namespace zelvar

// Where the log goes without a drive C:: the user's home folder.

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "fault_report/fault_report.h"

namespace zelvar {

QString FaultReport::DefaultLogFolder() {
  const QByteArray bytes = qgetenv("HOME");
  QString home = QFile::decodeName(bytes);
  // A session started without HOME (a service, `env -i`) or with HOME=/ would put the
  // log into the root folder, which the user cannot write; a relative HOME into a folder
  // that depends on where the program was started; and one that is not in the system's
  // encoding into a folder of another name.
  if (home.isEmpty() || QDir::cleanPath(home) == QLatin1String("/") ||
      !home.startsWith(QLatin1Char('/')) || QFile::encodeName(home) != bytes) {
    home.clear();
    if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir)
      home = QFile::decodeName(account->pw_dir);
  }
  if (home.isEmpty()) home = QStringLiteral("/");
  home = QDir::cleanPath(home);
  return home.endsWith(QLatin1Char('/')) ? home : home + QLatin1Char('/');
}

// The home folder is the user's own: there is nowhere better to go.
QString FaultReport::FallbackLogFolder() { return QString(); }

}  // namespace zelvar

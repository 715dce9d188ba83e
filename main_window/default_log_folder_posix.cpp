// Where the log goes without a drive C:: the user's home folder.

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "main_window/fault_report.h"

namespace zelvar {

QString FaultReport::DefaultLogFolder() {
  QString home = qEnvironmentVariable("HOME");
  // A session started without HOME (a service, `env -i`) or with HOME=/ would put the
  // log into the root folder, which the user cannot write.
  if (home.isEmpty() || QDir::cleanPath(home) == QLatin1String("/")) {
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

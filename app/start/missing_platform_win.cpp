// A platform Qt does not have, on Windows: found before the application object, since Qt
// shows its own message box for it, with advice to reinstall the program.

#include <QtGui/qpa/qplatformintegrationfactory_p.h>

#include <QStringList>

#include "app/start/command_line.h"
#include "app/start/display_failure.h"

namespace zelvar {

QString MissingPlatform(const CommandLine& line) {
  const QString asked = AskedPlatform(line);
  // As Qt reads it: names to try in turn, split by ";", each with its own arguments after
  // ":".
  const QStringList available = QPlatformIntegrationFactory::keys();
  bool named = false;
  for (const QString& entry : asked.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString name = entry.section(QLatin1Char(':'), 0, 0).toLower();
    if (name.isEmpty()) continue;
    if (available.contains(name, Qt::CaseInsensitive)) return QString();
    named = true;
  }
  if (!named) return QString();
  return CannotOpenDisplay(line) + QStringLiteral("Available platform plugins are: %1.\n")
                                       .arg(available.join(QStringLiteral(", ")));
}

}  // namespace zelvar

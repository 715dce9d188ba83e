// Where the log goes on Windows: the root of drive C:, else the user's local application
// data.

#include <QStandardPaths>

#include "fault_report/fault_report.h"

namespace zelvar {

QString FaultReport::DefaultLogFolder() { return QStringLiteral("C:/"); }

QString FaultReport::FallbackLogFolder() {
  // The known folder Local AppData, which %LOCALAPPDATA% names.
  const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return local.isEmpty() ? QString() : local + QStringLiteral("/Zelvar/");
}

}  // namespace zelvar

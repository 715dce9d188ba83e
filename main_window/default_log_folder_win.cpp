// Where the log goes on Windows: the root of drive C:.

#include "main_window/fault_report.h"

namespace zelvar {

QString FaultReport::DefaultLogFolder() { return QStringLiteral("C:/"); }

}  // namespace zelvar

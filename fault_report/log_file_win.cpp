// The log file on Windows, where C:/zelvar.log can be no FIFO: a plain QFile.

#include <QFile>

#include "fault_report/fault_report.h"

namespace zelvar {

bool WriteLogFile(const QString& path, const QByteArray& line, QString& reason) {
  QFile file(path);
  const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                       file.write(line) == line.size() && file.flush();
  reason = file.errorString();
  file.close();
  return written;
}

}  // namespace zelvar

// The fault report: its two warnings and the line it writes to zelvar.log.

#include "main_window/fault_report.h"

#include <QByteArray>
#include <QMessageBox>
#include <QWidget>

namespace zelvar {

FaultReport::FaultReport(const QString& logFolder) : logFolder_(logFolder) {
  while (logFolder_.size() > 1 && logFolder_.endsWith(QLatin1Char('/'))) logFolder_.chop(1);
  if (!logFolder_.endsWith(QLatin1Char('/'))) logFolder_ += QLatin1Char('/');
}

void FaultReport::WriteLog(QWidget& window, const QString& dec, const QString& hex) {
  const QString first = QStringLiteral(
      "The program might perform an illegal operation. It might show a wrong result! Check It!");
  const QString second = QStringLiteral(
                             "Would you mind sending a letter to the author to fix the bug. the "
                             "program wrote out a LOG file called zelvar.log in ") +
                         logFolder_;
  QMessageBox warning(QMessageBox::Warning, QStringLiteral("Error"),
                      first + QStringLiteral("\n\n") + second, QMessageBox::Ok, &window);
  warning.exec();

  // Both texts are ASCII digits, so the line is single-byte text.
  const QByteArray line = '"' + dec.toLatin1() + "\",\"" + hex.toLatin1() + "\"\r\n";
  const QString path = logFolder_ + QStringLiteral("zelvar.log");
  QString reason;
  if (WriteLogFile(path, line, reason)) return;
  // The warning above has just said the file was written; say that it was not.
  QMessageBox failure(
      QMessageBox::Warning, QStringLiteral("Error"),
      QStringLiteral("zelvar.log could not be written:\n\n%1\n%2").arg(path, reason),
      QMessageBox::Ok, &window);
  failure.exec();
}

}  // namespace zelvar

// The fault report: its two warnings and the line it writes to zelvar.log.

#include "fault_report/fault_report.h"

#include <QByteArray>
#include <QDir>
#include <QMessageBox>
#include <QWidget>

namespace zelvar {

namespace {

// The folder ending in one "/".
QString Folder(QString folder) {
  while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder;
}

void Warn(QWidget& window, const QString& text) {
  QMessageBox warning(QMessageBox::Warning, QStringLiteral("Error"), text, QMessageBox::Ok,
                      &window);
  warning.exec();
}

}  // namespace

FaultReport::FaultReport(const QString& logFolder, const QString& fallbackFolder)
    : logFolder_(Folder(logFolder)),
      fallbackFolder_(fallbackFolder.isEmpty() ? QString() : Folder(fallbackFolder)) {}

FaultReport::FaultReport(const QString& logFolder, QString (*findFallbackFolder)())
    : logFolder_(Folder(logFolder)), findFallbackFolder_(findFallbackFolder) {}

void FaultReport::WriteLog(QWidget& window, const QString& dec, const QString& hex) {
  const QString first = QStringLiteral(
      "The program might perform an illegal operation. It might show a wrong result! Check It!");
  const QString second = QStringLiteral(
                             "Would you mind sending a letter to the author to fix the bug. the "
                             "program wrote out a LOG file called zelvar.log in ") +
                         logFolder_;
  Warn(window, first + QStringLiteral("\n\n") + second);

  // Both texts are ASCII digits, so the line is single-byte text.
  const QByteArray line = '"' + dec.toLatin1() + "\",\"" + hex.toLatin1() + "\"\r\n";
  const QString path = logFolder_ + QStringLiteral("zelvar.log");
  QString reason;
  if (WriteLogFile(path, line, reason)) return;
  // The warning above has just said the file was written there; say where it was, or that
  // it was not.
  QString text = QStringLiteral("zelvar.log could not be written:\n\n%1\n%2")
                     .arg(QDir::toNativeSeparators(path), reason);
  if (findFallbackFolder_) {
    const QString found = findFallbackFolder_();
    fallbackFolder_ = found.isEmpty() ? QString() : Folder(found);
    findFallbackFolder_ = nullptr;
  }
  if (!fallbackFolder_.isEmpty()) {
    const QString fallback = fallbackFolder_ + QStringLiteral("zelvar.log");
    QString fallbackReason;
    QDir().mkpath(fallbackFolder_);
    if (WriteLogFile(fallback, line, fallbackReason)) {
      text +=
          QStringLiteral("\n\nIt was written instead to:\n\n") + QDir::toNativeSeparators(fallback);
    } else {
      text += QStringLiteral("\n\n%1\n%2").arg(QDir::toNativeSeparators(fallback), fallbackReason);
    }
  }
  Warn(window, text);
}

}  // namespace zelvar

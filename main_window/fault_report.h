#pragma once

// The fault report: the warning of a failed back-check and the log file zelvar.log.

#include <QString>

class QWidget;

namespace zelvar {

// FaultReport: what the converter window does when a decimal entry fails its round-trip
// check. The application makes one and hands it to the window; the window only calls
// WriteLog.
class FaultReport {
 public:
  // logFolder: where zelvar.log goes; a "/" is put between it and the file name.
  explicit FaultReport(const QString& logFolder);
  virtual ~FaultReport() = default;
  FaultReport(const FaultReport&) = delete;
  FaultReport& operator=(const FaultReport&) = delete;

  // "C:/" on Windows; elsewhere the user's home folder (HOME, or the account's home in
  // the password database where HOME is unset, empty, "/", relative or not in the
  // system's encoding), ending in one "/".
  static QString DefaultLogFolder();

  // The folder as the warning names it, ending in one "/".
  const QString& LogFolder() const { return logFolder_; }

  // Warns the user in a message box over `window`, then replaces zelvar.log with one line
  // holding both texts; when the file cannot be written, a second warning says so and why.
  virtual void WriteLog(QWidget& window, const QString& dec, const QString& hex);

 private:
  QString logFolder_;
};

// Replaces the file at `path` with `line`, following a symbolic link, without ever
// blocking: anything but a regular file (a FIFO, a device, a folder) is refused. Returns
// false with the system's reason in `reason` when the file was not written.
bool WriteLogFile(const QString& path, const QByteArray& line, QString& reason);

}  // namespace zelvar

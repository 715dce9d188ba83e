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
  // fallbackFolder: where it goes when it cannot be written there, made if missing; none
  // when empty.
  explicit FaultReport(const QString& logFolder, const QString& fallbackFolder = QString());
  // findFallbackFolder: gives the fallback folder when it is first needed, so that a start
  // does not ask the system for it (FallbackLogFolder asks the Windows shell).
  FaultReport(const QString& logFolder, QString (*findFallbackFolder)());
  virtual ~FaultReport() = default;
  FaultReport(const FaultReport&) = delete;
  FaultReport& operator=(const FaultReport&) = delete;

  // "C:/" on Windows; elsewhere the user's home folder (HOME, or the account's home in
  // the password database where HOME is unset, empty, "/", relative or not in the
  // system's encoding), ending in one "/".
  static QString DefaultLogFolder();

  // Where the log goes when DefaultLogFolder() refuses it: on Windows "Zelvar" in the
  // user's own local application data (%LOCALAPPDATA%\Zelvar), where an ordinary account
  // may write when the root of drive C: is closed to it; none (empty) elsewhere.
  static QString FallbackLogFolder();

  // The folder as the warning names it, ending in one "/".
  const QString& LogFolder() const { return logFolder_; }

  // Warns the user in a message box over `window`, then replaces zelvar.log with one line
  // holding both texts. When the file cannot be written, it is written in the fallback
  // folder, and a second warning names the file written and why the first was refused;
  // when neither can be written (or there is no fallback), it says so, with each path and
  // reason.
  virtual void WriteLog(QWidget& window, const QString& dec, const QString& hex);

 private:
  QString logFolder_;
  QString fallbackFolder_;
  QString (*findFallbackFolder_)() = nullptr;
};

// Replaces the file at `path` with `line`, following a symbolic link, without ever
// blocking: anything but a regular file (a FIFO, a device, a folder) is refused. Returns
// false with the system's reason in `reason` when the file was not written.
bool WriteLogFile(const QString& path, const QByteArray& line, QString& reason);

}  // namespace zelvar

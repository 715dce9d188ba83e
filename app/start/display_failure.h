#pragma once

// When the window cannot start: Qt ends the program in an abort when no platform plugin
// starts (no display, a display that does not answer, a platform that does not exist).
// Zelvar says so in its own words instead, and ends with status 1.

#include <QString>
#include <QtGlobal>

namespace zelvar {

struct CommandLine;

// "Zelvar: cannot open the display ...", naming the platform or the display that `line`
// or the environment asked for.
QString CannotOpenDisplay(const CommandLine& line);

// The platform that `line` asks for (-platform), else the environment (QT_QPA_PLATFORM).
QString AskedPlatform(const CommandLine& line);

// The platform that `line` or the environment (QT_QPA_PLATFORM) asks for, when Qt has
// none of that name: the text of CannotOpenDisplay with Qt's list of the platforms it
// has; empty when Qt has it, or when none is asked for. Asked before the application
// object only on Windows, where Qt would show a message box of its own for it first, with
// advice to reinstall; elsewhere Qt's error reaches DisplayFailureReport.
QString MissingPlatform(const CommandLine& line);

// From its making until Opened(): a fatal error of Qt (which, while the application object
// is being made, is the platform's failure to start) shows `text` and Qt's list of the
// platforms it has, then ends the program with status 1 in place of Qt's abort.
class DisplayFailureReport {
 public:
  explicit DisplayFailureReport(const QString& text);
  ~DisplayFailureReport() { Opened(); }
  DisplayFailureReport(const DisplayFailureReport&) = delete;
  DisplayFailureReport& operator=(const DisplayFailureReport&) = delete;

  // The application object stands: Qt's own handling of its messages again.
  void Opened();
};

}  // namespace zelvar

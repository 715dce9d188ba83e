// When the window cannot start: Zelvar's words and status 1 in place of Qt's abort.

#include "app/start/display_failure.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdlib>

#include "app/start/command_line.h"

namespace zelvar {

namespace {

QString failureText;
// The handler before ReportFatal, while ReportFatal is installed.
QtMessageHandler passOn = nullptr;

void ReportFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    passOn(type, context, message);
    return;
  }
  // Qt's list of the platforms it has helps with a wrong -platform; its advice to
  // reinstall the program does not.
  QString text = failureText;
  for (const QString& part : message.split(QLatin1Char('\n')))
    if (part.startsWith(QLatin1String("Available platform plugins are:")))
      text += part + QLatin1Char('\n');
  ShowCommandLineText(text, true);
  std::_Exit(1);
}

}  // namespace

QString AskedPlatform(const CommandLine& line) {
  return line.platform.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : line.platform;
}

QString CannotOpenDisplay(const CommandLine& line) {
  const QString platform = AskedPlatform(line);
  QString display = line.display;
  if (display.isEmpty()) display = qEnvironmentVariable("DISPLAY");
  QString text = QCoreApplication::applicationName() + QStringLiteral(": cannot open the display");
  if (!platform.isEmpty()) {
    text += QStringLiteral(": Qt's platform \"%1\" did not start").arg(platform);
  } else if (!display.isEmpty()) {
    text += QStringLiteral(" \"%1\"").arg(display);
  }
  return text + QStringLiteral(".\n");
}

DisplayFailureReport::DisplayFailureReport(const QString& text) {
  failureText = text;
  passOn = qInstallMessageHandler(ReportFatal);
}

void DisplayFailureReport::Opened() {
  if (passOn) qInstallMessageHandler(passOn);
  passOn = nullptr;
}

}  // namespace zelvar

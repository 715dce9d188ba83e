// Zelvar's start: the command line, then the converter window and the About box it opens.
#include <QApplication>
#include <QByteArray>
#include <QStringList>
#include <cstdio>
#include <vector>

#include "about/show_about.h"
#include "app/icons/app_icon.h"
#include "app/start/command_line.h"
#include "app/start/display_failure.h"
#include "app/start/toolkit_translations.h"
#include "fault_report/fault_report.h"
#include "main_window/main.h"
#include "version/version.h"

int main(int argc, char* argv[]) {
  QCoreApplication::setApplicationName(QString::fromUtf8(zelvar::version::kTitle));
  QCoreApplication::setApplicationVersion(QString::fromUtf8(zelvar::version::kVersion));

  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  // Read before any application object: a GUI one needs a display before it could read
  // its arguments, and would end the program in an abort without one.
  const zelvar::CommandLine line = zelvar::ReadCommandLine(arguments);
  using Request = zelvar::CommandLine::Request;
  // Qt's options as Qt reads them, "-platform=xcb" as "-platform xcb".
  std::vector<QByteArray> held;
  std::vector<char*> qtArgs = zelvar::QtArguments(line, argc, argv, held);
  int qtCount = static_cast<int>(qtArgs.size()) - 1;
  if (line.request == Request::HelpAll) {
    // Qt lists the options of its GUI application object only from within one.
    char platformOption[] = "-platform";
    char platform[32];
    std::snprintf(platform, sizeof platform, "%s", zelvar::TextOnlyPlatform());
    qtArgs.insert(qtArgs.end() - 1, {platformOption, platform});
    qtCount += 2;
    QApplication app(qtCount, qtArgs.data());
    zelvar::InstallToolkitTranslations(app);
    return zelvar::AnswerCommandLine(line, app);
  }
  if (line.request != Request::Window) {
    QCoreApplication app(argc, argv);
    zelvar::InstallToolkitTranslations(app);
    return zelvar::AnswerCommandLine(line, app);
  }

  if (const QString missing = zelvar::MissingPlatform(line); !missing.isEmpty()) {
    zelvar::ShowCommandLineText(missing, true);
    return 1;
  }
  zelvar::DisplayFailureReport failure(zelvar::CannotOpenDisplay(line));
  QApplication app(qtCount, qtArgs.data());
  failure.Opened();
  zelvar::InstallToolkitTranslations(app);
  // Ties the window to its menu entry, so desktops show the entry's name and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("zelvar"));

  zelvar::FaultReport report(zelvar::FaultReport::DefaultLogFolder(),
                             &zelvar::FaultReport::FallbackLogFolder);
  zelvar::Main window(report);
  zelvar::SetAppIcon(window);
  QObject::connect(&window, &zelvar::Main::aboutRequested,
                   [&window] { zelvar::ShowAbout(&window); });
  window.show();
  return app.exec();
}

#include <QApplication>
#include <QStringList>

#include "about/show_about.h"
#include "app/command_line.h"
#include "app/icons/app_icon.h"
#include "main_window/fault_report.h"
#include "main_window/main.h"
#include "version/version.h"

int main(int argc, char* argv[]) {
  QCoreApplication::setApplicationName(QString::fromUtf8(zelvar::version::kTitle));
  QCoreApplication::setApplicationVersion(QString::fromUtf8(zelvar::version::kVersion));

  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  // The help and the version are printed without a display: a GUI application object
  // would need one before it could read its arguments.
  if (zelvar::AsksOnlyForText(arguments)) {
    QCoreApplication app(argc, argv);
    zelvar::ProcessCommandLine(app);
    return 0;
  }

  QApplication app(argc, argv);
  zelvar::ProcessCommandLine(app);
  // Ties the window to its menu entry, so desktops show the entry's name and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("zelvar"));

  zelvar::FaultReport report(zelvar::FaultReport::DefaultLogFolder());
  zelvar::Main window(report);
  zelvar::SetAppIcon(window);
  QObject::connect(&window, &zelvar::Main::aboutRequested, &zelvar::ShowAbout);
  window.show();
  return app.exec();
}

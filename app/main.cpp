#include <QApplication>
#include <QIcon>

#include "about/show_about.h"
#include "about/version.h"
#include "main_window/main.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(zelvar::version::kTitle));
  QApplication::setApplicationVersion(QString::fromUtf8(zelvar::version::kVersion));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/zelvar/zelvar.png")));
  // Ties the window to its menu entry, so desktops show the entry's name and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("zelvar"));

  zelvar::Main window(zelvar::Main::DefaultLogFolder());
  QObject::connect(&window, &zelvar::Main::aboutRequested, &zelvar::ShowAbout);
  window.show();
  return app.exec();
}

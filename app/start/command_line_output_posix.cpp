// The command line's texts where a program has its terminal's standard streams.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "app/start/command_line.h"

namespace zelvar {

bool ShowCommandLineText(const QString& text, bool error) {
  std::FILE* stream = error ? stderr : stdout;
  const bool written = std::fputs(text.toLocal8Bit().constData(), stream) >= 0;
  return std::fflush(stream) == 0 && written;
}

bool ShowHelpAll(QCommandLineParser& parser, QCoreApplication& app) {
  // Qt's parser prints it, with the options of the GUI application object, and ends the
  // program through exit(): the output's last buffer is written on the way out.
  std::atexit([] {
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) std::_Exit(1);
  });
  parser.process(app);
  return true;
}

const char* TextOnlyPlatform() { return "offscreen"; }

}  // namespace zelvar

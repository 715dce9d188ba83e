// The command line's texts where a program has its terminal's standard streams.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <cstdio>

#include "app/start/command_line.h"

namespace zelvar {

void ShowCommandLineText(const QString& text, bool error) {
  std::FILE* stream = error ? stderr : stdout;
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

void ShowHelpAll(QCommandLineParser& parser, QCoreApplication& app) {
  // Qt's parser prints it, with the options of the GUI application object, and ends the
  // program.
  parser.process(app);
}

const char* TextOnlyPlatform() { return "offscreen"; }

}  // namespace zelvar

// The command line's texts where a program has its terminal's standard streams.

#include <QString>
#include <cstdio>

#include "app/start/command_line.h"

namespace zelvar {

void ShowCommandLineText(const QString& text, bool error) {
  std::FILE* stream = error ? stderr : stdout;
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

const char* TextOnlyPlatform() { return "offscreen"; }

}  // namespace zelvar

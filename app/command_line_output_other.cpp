// The command line's texts where a program has its terminal's standard streams.

#include <QString>
#include <cstdio>

#include "app/command_line.h"

namespace zelvar {

bool ShowCommandLineText(const QString& text, bool error) {
  std::FILE* stream = error ? stderr : stdout;
  const bool written = std::fputs(text.toLocal8Bit().constData(), stream) >= 0;
  return std::fflush(stream) == 0 && written;
}

const char* TextOnlyPlatform() { return "offscreen"; }

}  // namespace zelvar

#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "app/toolkit_translations.h"

namespace zelvar {

void AddOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      QStringLiteral("Converts whole numbers of up to 50 digits between decimal and hexadecimal."));
  parser.addHelpOption();
  parser.addVersionOption();
}

bool AsksOnlyForText(const QStringList& arguments) {
  QCommandLineParser parser;
  AddOptions(parser);
  // Qt's window options (-platform, -style and the like) are unknown here and fail the
  // parse: those arguments go to the GUI application object, whose parser then reports
  // whatever is left.
  if (!parser.parse(arguments)) return false;
  return !parser.isSet(QStringLiteral("help-all")) &&
         (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version")));
}

void ProcessCommandLine(QCoreApplication& app) {
  // Before the parser, which prints Qt's own words for the options and errors.
  InstallToolkitTranslations(app);
  QCommandLineParser parser;
  AddOptions(parser);
  parser.process(app);
}

}  // namespace zelvar

#pragma once

// The program's command line: --help and --version print and end the program before any
// window opens; any other option that Qt's own application object does not take is an
// error.

#include <QStringList>

class QCoreApplication;
class QCommandLineParser;

namespace zelvar {

// Declares the description and the options that --help lists.
void AddOptions(QCommandLineParser& parser);

// True when the arguments (the program's name first) ask for the help or the version and
// nothing that needs a display, so a plain QCoreApplication can answer them. --help-all
// is not among them: it lists the options of Qt's GUI application object too.
bool AsksOnlyForText(const QStringList& arguments);

// Loads the toolkit's translations, then reads the command line of `app`: prints the help,
// the version or the error and ends the program where the arguments call for that, and
// returns otherwise.
void ProcessCommandLine(QCoreApplication& app);

}  // namespace zelvar

#pragma once

// The program's command line: read before any application object exists, so that the
// help, the version and every refusal need no display; Qt's own options for the window
// (-platform, -style and the like) are left to the GUI application object.

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <vector>

class QCoreApplication;
class QCommandLineParser;

namespace zelvar {

// Declares the description and the options that --help lists.
void AddOptions(QCommandLineParser& parser);

// What the command line asks for.
struct CommandLine {
  enum class Request { Window, Help, HelpAll, Version, Refusal };
  Request request = Request::Window;
  // For a refusal: each unknown option and each argument that is not an option, as given,
  // and each of Qt's options that lacks the value it takes.
  QStringList unknownOptions;
  QStringList unknownArguments;
  QStringList missingValues;
  // The values of Qt's -platform and -display, as given (empty when absent), which name
  // what could not be opened when the window cannot start.
  QString platform;
  QString display;
  // Where Qt's options are given with their values as "-name=value" (their places in the
  // arguments), which Qt would not read as the options: QtArguments splits them.
  QList<qsizetype> joinedValues;
};

// Reads the arguments (the program's name first). An argument that is neither one of
// Zelvar's options nor one of Qt's window options, with its value, is refused, whatever
// else the line holds.
CommandLine ReadCommandLine(const QStringList& arguments);

// The arguments for the GUI application object: argv as given, except that each of
// `line`'s joined values is split at its first "=" ("-platform=xcb" into "-platform" and
// "xcb"), since Qt reads its options only with the value after a blank. The option names
// split off are kept in `held`. Ends in a null pointer, which argc does not count.
std::vector<char*> QtArguments(const CommandLine& line, int argc, char* argv[],
                               std::vector<QByteArray>& held);

// Answers a request other than the window, through `app`: prints the help, the version or
// the refusal ("Unknown option ...", "Missing value after ..." and "Unknown argument ...")
// and returns the program's exit status: 1 for a refusal, and for a text that could not
// be written. --help-all needs a GUI application object, as it lists Qt's options too.
int AnswerCommandLine(const CommandLine& line, QCoreApplication& app);

// Shows a text the command line produces: on standard output, or standard error for an
// error. On Windows, where a GUI program has no console, in the console of the command
// prompt that started it when there is one, else in a message box. Returns whether the
// text was written.
bool ShowCommandLineText(const QString& text, bool error);

// Prints the help of --help-all: `parser`'s options and those of the GUI application
// object `app`, through ShowCommandLineText on Windows (Qt's own --help-all would show a
// message box whenever the program has no console, its output redirected or not), through
// Qt's parser elsewhere, which ends the program (with status 1 where the text could not be
// written). Returns whether the text was written.
bool ShowHelpAll(QCommandLineParser& parser, QCoreApplication& app);

// Qt's platform for the application object that answers --help-all: one that needs no
// display ("windows" on Windows, "offscreen" elsewhere).
const char* TextOnlyPlatform();

}  // namespace zelvar

// The program's command line: Zelvar's options, Qt's window options, and the answers.

#include "app/start/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstring>

#include "version/commit.h"

namespace zelvar {

namespace {

// Qt's options for the GUI application object, each with whether a value follows: the
// ones QGuiApplication and QApplication take (as --help-all lists them), and those of the
// X11 platform. Qt takes them with one dash or two, and most only as "-name value".
struct QtOption {
  const char* name;
  bool value;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"reverse", false},
    {"session", true},
    {"qmljsdebugger", true},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"visual", true},
    {"testability", false},
};

const QtOption* FindQtOption(QStringView name) {
  for (const QtOption& option : kQtOptions)
    if (name == QLatin1String(option.name)) return &option;
  return nullptr;
}

// The option's name without its dashes: "-x" for one letter, "--name" for any.
QString OptionName(const QString& argument) {
  if (argument.startsWith(QLatin1String("--"))) return argument.mid(2);
  return argument.mid(1);
}

}  // namespace

void AddOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      QStringLiteral("Converts whole numbers of up to 50 digits between decimal and hexadecimal."));
  parser.addHelpOption();
  parser.addVersionOption();
}

CommandLine ReadCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  const QStringList help = parser.addHelpOption().names();
  const QStringList version = parser.addVersionOption().names();
  auto isOurs = [](const QStringList& names, const QString& argument) {
    for (const QString& name : names) {
      const bool dashes = argument == QLatin1String("--") + name;
      if (dashes || (name.size() == 1 && argument == QLatin1Char('-') + name)) return true;
    }
    return false;
  };

  CommandLine line;
  bool wantsHelp = false, wantsHelpAll = false, wantsVersion = false;
  bool optionsEnded = false;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    const bool option = !optionsEnded && argument.size() > 1 && argument.startsWith('-');
    if (!option) {
      line.unknownArguments << argument;
      continue;
    }
    if (argument == QLatin1String("--")) {
      optionsEnded = true;
      continue;
    }
    if (isOurs(help, argument)) {
      wantsHelp = true;
      continue;
    }
    if (argument == QLatin1String("--help-all")) {
      wantsHelpAll = true;
      continue;
    }
    if (isOurs(version, argument)) {
      wantsVersion = true;
      continue;
    }
    // Qt's own: "-name value", "--name value", and "-name=value" for the ones with a value.
    const QString name = OptionName(argument);
    const qsizetype equals = name.indexOf(QLatin1Char('='));
    const QtOption* qt = FindQtOption(QStringView(name).left(equals));
    auto note = [&line](QStringView option, const QString& value) {
      if (option == QLatin1String("platform")) line.platform = value;
      if (option == QLatin1String("display")) line.display = value;
    };
    // A switch alone.
    if (qt && !qt->value && equals < 0) continue;
    if (qt && qt->value && equals >= 0) {
      line.joinedValues << i;
      note(QStringView(name).left(equals), name.mid(equals + 1));
      continue;
    }
    if (qt && qt->value && i + 1 == arguments.size()) {
      line.missingValues << argument;
      continue;
    }
    if (qt && qt->value) {
      note(name, arguments[++i]);
      continue;
    }
    line.unknownOptions << argument;
  }

  if (!line.unknownOptions.isEmpty() || !line.unknownArguments.isEmpty() ||
      !line.missingValues.isEmpty()) {
    line.request = CommandLine::Request::Refusal;
  } else if (wantsHelpAll) {
    line.request = CommandLine::Request::HelpAll;
  } else if (wantsHelp) {
    line.request = CommandLine::Request::Help;
  } else if (wantsVersion) {
    line.request = CommandLine::Request::Version;
  }
  return line;
}

std::vector<char*> QtArguments(const CommandLine& line, int argc, char* argv[],
                               std::vector<QByteArray>& held) {
  // Reserved: held never grows while its bytes are pointed to.
  held.reserve(held.size() + std::size_t(line.joinedValues.size()));
  std::vector<char*> arguments;
  for (int i = 0; i < argc; ++i) {
    char* const equals = line.joinedValues.contains(i) ? std::strchr(argv[i], '=') : nullptr;
    if (!equals) {
      arguments.push_back(argv[i]);
      continue;
    }
    held.emplace_back(argv[i], equals - argv[i]);
    arguments.push_back(held.back().data());
    arguments.push_back(equals + 1);
  }
  arguments.push_back(nullptr);
  return arguments;
}

int AnswerCommandLine(const CommandLine& line, QCoreApplication& app) {
  QCommandLineParser parser;
  AddOptions(parser);
  switch (line.request) {
    case CommandLine::Request::Window:
      return 0;
    case CommandLine::Request::Help:
      return ShowCommandLineText(parser.helpText(), false) ? 0 : 1;
    case CommandLine::Request::HelpAll:
      return ShowHelpAll(parser, app) ? 0 : 1;
    case CommandLine::Request::Version: {
      // With the commit, where the build knew it: two builds of one version can differ.
      QString text = QCoreApplication::applicationName() + QLatin1Char(' ') +
                     QCoreApplication::applicationVersion();
      if (version::kShortCommit[0] != '\0')
        text += QStringLiteral(" (%1)").arg(QLatin1String(version::kShortCommit));
      return ShowCommandLineText(text + QLatin1Char('\n'), false) ? 0 : 1;
    }
    case CommandLine::Request::Refusal:
      break;
  }
  QString text;
  const QString prefix = QCoreApplication::applicationName() + QStringLiteral(": ");
  // Qt's own words for an unknown option, in the user's language where Qt has them.
  for (const QString& option : line.unknownOptions)
    text += prefix +
            QCoreApplication::translate("QCommandLineParser", "Unknown option '%1'.")
                .arg(OptionName(option)) +
            QLatin1Char('\n');
  for (const QString& option : line.missingValues)
    text +=
        prefix +
        QCoreApplication::translate("QCommandLineParser", "Missing value after '%1'.").arg(option) +
        QLatin1Char('\n');
  for (const QString& argument : line.unknownArguments)
    text += prefix + QStringLiteral("Unknown argument '%1'.").arg(argument) + QLatin1Char('\n');
  ShowCommandLineText(text, true);
  return 1;
}

}  // namespace zelvar

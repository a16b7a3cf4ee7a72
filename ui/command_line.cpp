#include "ui/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <cstdio>

#ifndef ORVALEN_VERSION
#error "ORVALEN_VERSION must name the program's version"
#endif

namespace orvalen {
namespace {

// An option name as typed: "-h" for one letter, "--help" for a word.
QString Spelled(const QString& name) {
  return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

void Print(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
  std::fflush(stream);
}

}  // namespace

CommandLineRequest ParseCommandLine(const QStringList& arguments) {
  if (arguments.size() <= 1) return RunWindow{};

  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
  parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
  const QCommandLineOption help(QStringList{"h", "help"});
  const QCommandLineOption version(QStringList{"v", "version"});
  parser.addOption(help);
  parser.addOption(version);

  if (!parser.parse(arguments)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
      return UsageError{QStringLiteral("unknown option '%1'").arg(Spelled(unknown.first()))};
    // Qt's own wording, e.g. "Unexpected value after '--help'.", in the
    // lower case and without the full stop of the one-line message.
    QString message = parser.errorText();
    if (message.endsWith('.')) message.chop(1);
    if (!message.isEmpty()) message[0] = message[0].toLower();
    return UsageError{message};
  }
  if (!parser.positionalArguments().isEmpty())
    return UsageError{
        QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first())};
  if (parser.isSet(help)) return PrintHelp{};
  if (parser.isSet(version)) return PrintVersion{};
  return RunWindow{};
}

QString HelpText() {
  return QStringLiteral(
      "Usage: orvalen [OPTION]\n"
      "Show the planets around the Sun at a chosen instant, in a window.\n"
      "\n"
      "Options:\n"
      "  -h, --help     print this help and exit\n"
      "  -v, --version  print the program's name and version and exit\n"
      "\n"
      "Without options the window opens; it needs a graphical display.\n"
      "See orvalen(1) for the window's keyboard use.\n");
}

QString VersionText() { return QStringLiteral("Orvalen " ORVALEN_VERSION "\n"); }

QString UsageErrorText(const UsageError& error) {
  return QStringLiteral("orvalen: %1; try 'orvalen --help'\n").arg(error.message);
}

std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const CommandLineRequest request = ParseCommandLine(arguments);
  if (std::holds_alternative<PrintHelp>(request)) {
    Print(stdout, HelpText());
    return kExitHelpOrVersion;
  }
  if (std::holds_alternative<PrintVersion>(request)) {
    Print(stdout, VersionText());
    return kExitHelpOrVersion;
  }
  if (const auto* error = std::get_if<UsageError>(&request)) {
    Print(stderr, UsageErrorText(*error));
    return kExitUsageError;
  }
  return std::nullopt;
}

}  // namespace orvalen

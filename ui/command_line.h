// The program's command line: what it asks for, and the answers that need no
// window (help, version, a usage error).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace orvalen {

// Start the window as without options.
struct RunWindow {};
// Print the help text to standard output and exit with status 0.
struct PrintHelp {};
// Print the name and version to standard output and exit with status 0.
struct PrintVersion {};
// The command line cannot be used: print the message (naming the offending
// argument, without the program name) with the usage hint, on one line, to
// standard error and exit with status 2.
struct UsageError {
  QString message;
};

using CommandLineRequest = std::variant<RunWindow, PrintHelp, PrintVersion, UsageError>;

// Exit statuses of the command line's own answers.
inline constexpr int kExitHelpOrVersion = 0;
inline constexpr int kExitUsageError = 2;

// What the arguments ask for. arguments[0] is the program as started and is
// not read; an empty list asks for the window. -h/--help wins over
// -v/--version wherever they stand; any unknown option, an option given a
// value it takes none of, or any other argument is a UsageError.
// Needs no QCoreApplication.
CommandLineRequest ParseCommandLine(const QStringList& arguments);

// The texts printed, each ending in a newline.
QString HelpText();
QString VersionText();                          // "Orvalen 1.2\n"
QString UsageErrorText(const UsageError& error);  // "orvalen: <message>; try ...\n"

// Parses argc/argv (as main() receives them, before any QApplication exists)
// and answers what needs no window: prints help, version or a usage error and
// returns the exit status. Returns nothing when the window is to start.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);

}  // namespace orvalen

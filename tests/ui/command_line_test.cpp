// The command line, parsed without any application object: what each list of
// arguments asks for, and the texts printed for it.
#include "ui/command_line.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace orvalen {
namespace {

// What a request is, as a word, with a usage error's message.
std::string Describe(const CommandLineRequest& request) {
  if (std::holds_alternative<RunWindow>(request)) return "window";
  if (std::holds_alternative<PrintHelp>(request)) return "help";
  if (std::holds_alternative<PrintVersion>(request)) return "version";
  return "error: " + std::get<UsageError>(request).message.toStdString();
}

struct Case {
  QStringList arguments;  // after the program's own name
  const char* expected;
};

TEST(CommandLineTest, EachArgumentListAsksForOneThing) {
  const Case cases[] = {
      {{}, "window"},
      {{"--help"}, "help"},
      {{"-h"}, "help"},
      {{"--version"}, "version"},
      {{"-v"}, "version"},
      {{"--version", "--help"}, "help"},  // help wins wherever it stands
      {{"--help", "--version"}, "help"},
      {{"-hv"}, "help"},
      {{"--version", "--version"}, "version"},
      {{"--bogus"}, "error: unknown option '--bogus'"},
      {{"-x"}, "error: unknown option '-x'"},
      {{"-vx"}, "error: unknown option '-x'"},
      {{"--help", "--bogus"}, "error: unknown option '--bogus'"},  // an error wins over help
      {{"--bogus", "--other"}, "error: unknown option '--bogus'"},
      {{"--version=2"}, "error: unexpected value after '--version'"},
      {{"planets.png"}, "error: unexpected argument 'planets.png'"},
      {{"--", "--help"}, "error: unexpected argument '--help'"},
      {{"--help", "now"}, "error: unexpected argument 'now'"},
  };
  for (const Case& c : cases) {
    const QStringList arguments = QStringList{"/usr/bin/orvalen"} + c.arguments;
    SCOPED_TRACE(arguments.join(' ').toStdString());
    EXPECT_EQ(Describe(ParseCommandLine(arguments)), c.expected);
  }
}

TEST(CommandLineTest, NoArgumentsAtAllAskForTheWindow) {
  EXPECT_EQ(Describe(ParseCommandLine({})), "window");
}

TEST(CommandLineTest, ParsingNeedsNoApplicationObject) {
  ASSERT_EQ(QCoreApplication::instance(), nullptr);
  EXPECT_EQ(Describe(ParseCommandLine({"orvalen", "--bogus"})), "error: unknown option '--bogus'");
}

TEST(CommandLineTest, TextsNameTheProgramAndItsOptions) {
  EXPECT_EQ(VersionText().toStdString(), "Orvalen 1.2\n");
  const std::string help = HelpText().toStdString();
  EXPECT_EQ(help.rfind("Usage: orvalen ", 0), 0u) << help;
  for (const char* option : {"-h, --help", "-v, --version"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
  EXPECT_EQ(UsageErrorText(UsageError{"unknown option '--bogus'"}).toStdString(),
            "orvalen: unknown option '--bogus'; try 'orvalen --help'\n");
}

}  // namespace
}  // namespace orvalen

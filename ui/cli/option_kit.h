// What the command line's commands share: which command the options ask
// for, which options each command takes, and the readers of the values more
// than one option holds (dates, whole numbers, lists of planets). Qt Core
// only.
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <optional>

#include "ephemeris/body.h"
#include "lang/languages.h"
#include "view/session.h"

namespace orvalen {

// The commands; Window: none of them, the window opens.
enum class Command { Window, Events, RenderVideo, Render, Table };

// The command parser's options ask for: the first given of --events,
// --render-video, --render and --table, in this order; else Window.
Command commandOf(const QCommandLineParser& parser);

// The message of the first option given that command does not take (another
// command among them), or nothing:
//   "'--events' and '--table' cannot go together"    another command with --events, --render
//   "'--table' does not go with '--render-video'"    another command with --render-video
//   "'--date' does not go with '--events'"           an option --events or --render-video
//                                                   does not take
//   "'--zoom' needs '--render'"                       an option of other commands, named
std::optional<QString> optionOutside(const QCommandLineParser& parser, Command command);

// The form of --table's and --events' output: aligned columns, or CSV.
enum class OutputFormat { Text, Csv };

// Reads --format, when given, into format: "text" or "csv". The message of
// another value ("unknown table format 'x' (text or csv)", naming what as
// given), or nothing.
std::optional<QString> readOutputFormat(const QCommandLineParser& parser, const QString& what,
                                        OutputFormat& format);

// Reads --language, when given, into language: its code, "en", "pl", "de"
// or "fr". The message of another value ("unknown language 'x' (en, pl, de
// or fr)"), or nothing.
std::optional<QString> readLanguage(const QCommandLineParser& parser, Language& language);

// A whole number in first..last written in at most digits decimal digits.
std::optional<int64_t> wholeNumberIn(const QString& text, int64_t first, int64_t last, int digits);

// Reads text, the value of the option called name in the messages ("date",
// "--from"), into date: YYYY-MM-DDTHH:MM in UT, or also YYYY-MM-DD (00:00)
// where timeOptional; the year 1900..2300, a real day of the calendar, hour
// 0..23, minute 0..59. The message of a bad date ("bad date '...': the year
// 2400 is not in 1900..2300"), or nothing; date is unchanged then.
std::optional<QString> readDate(const QString& name, const QString& text, bool timeOptional,
                                DateFields& date);

// Reads a comma-separated list of the planets' English names, any case, into
// bodies, Mercury..Pluto in order, each once. An empty text is no planet
// where emptyIsNone, else a fault like any unknown name ("unknown planet ''
// (mercury .. pluto)"). The message of the first fault, or nothing; bodies is
// unchanged then.
std::optional<QString> readPlanetList(const QString& text, bool emptyIsNone, BodyList& bodies);

// A step of the clock, year, month, day, hour or minute, with a leading '-'
// for steps back in time, into session's step and direction; the message
// of a bad one, or nothing.
std::optional<QString> readStep(const QString& text, SkySession& session);

// A body the command line names, for --centre and --trails: sun (where
// sunToo), a planet's name in lower case, or a comet or minor planet of
// session's set as a person types it (smallBodyNamed, body_files.h). None
// for any other text.
std::optional<BodyId> bodyNamed(const QString& text, const SkySession& session, bool sunToo);

// The body at the centre (bodyNamed, the Sun too) into session.Centre; the
// message of a bad one, or nothing. Read after --bodies.
std::optional<QString> readCentre(const QString& text, SkySession& session);

}  // namespace orvalen

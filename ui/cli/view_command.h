// The command line that draws a view of the window: `orvalen --render FILE`
// with the options that give the window's picture, for the clipboard.
#pragma once

#include <QString>
#include <QStringList>

#include "lang/languages.h"
#include "view/session.h"

namespace orvalen {

// The arguments after the program's name that make --render draw the
// picture of session into file at scale (1 or 2, the picture's pixels per
// scene pixel), as parseCommandLine reads them back: --render file, --date
// from the date fields (read as given), --zoom and --rotation always (the
// rotation as the readouts show it); --hide, --show and --planets only
// where the display options or the bodies differ from the defaults;
// --language with language's code when it is not English (the planets'
// names); --modern for the modern positions; --scale 2 at scale 2 (nothing
// at 1); --bodies with each file the shown comets and minor planets came
// from (ShownSources; lines pasted in have no file and are left out), then
// --follow with the followed bodies of those files in session's order and
// --hide-bodies with the hidden ones ("all" where no body is shown but the
// followed), each only where --bodies alone would follow or show others;
// --centre and --trails where they differ from the defaults, a comet or
// minor planet by its name (left out for one of pasted lines); --step where
// the trails are on and the step is not the day's, or the clock runs
// backwards. The clock and the shown instant are not read. With no planet
// shown, --planets is an empty list.
QStringList viewCommandArguments(const SkySession& session, const QString& file, int scale,
                                 Language language = Language::English);

// How many of session's shown or followed comets and minor planets came from
// lines pasted in, which the command cannot name a file for.
int pastedBodiesLeftOut(const SkySession& session);

// argument as a POSIX shell reads it back as one word: as it is when it is
// not empty and holds only letters, digits and any of _@%+=:,./- ; else in
// single quotes, each ' inside written '\''.
QString shellQuoted(const QString& argument);

// The line to paste into a shell that draws session at the minute nearest
// its shown instant (the date fields are not read) at scale (1, or 2 for the
// 1000 x 1000 picture of a screen scaled to 200 %), with the planets named
// in language, into the file
// "orvalen-YYYY-MM-DD-HHMM.png" named after that minute:
// "orvalen --render orvalen-2011-11-17-0000.png --date 2011-11-17T00:00 ...",
// each argument quoted where the shell needs it, no newline.
QString viewCommandLine(const SkySession& session, int scale,
                        Language language = Language::English);

}  // namespace orvalen

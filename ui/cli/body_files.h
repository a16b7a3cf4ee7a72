// `--bodies FILE`: comets and minor planets read from element files for the
// command line's commands and the window. Qt Core only.
#pragma once

#include <QCommandLineParser>
#include <QStringList>

#include "view/session.h"

namespace orvalen {

// At most this many unreadable lines are named; a count says how many more.
inline constexpr int MaxNamedFaults = 10;

// Reads every --bodies FILE, in the order given, into session: each file's
// bodies in its own order after the bodies before them, every one shown, and
// followed too when the file holds at most FollowedOnLoadLimit bodies. Returns the faults, one line each as "FILE:LINE: reason" (or
// "FILE: reason" for a file that cannot be read at all), the first
// MaxNamedFaults of them and then "... and N more unreadable lines"; empty
// when every file was read whole. session is unchanged when there are
// faults.
QStringList readBodyFiles(const QCommandLineParser& parser, SkySession& session);

}  // namespace orvalen

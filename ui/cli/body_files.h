// `--bodies FILE`: comets and minor planets read from element files for the
// command line's commands and the window. Qt Core only.
#pragma once

#include <QCommandLineParser>
#include <QStringList>
#include <cstddef>
#include <optional>

#include "ephemeris/small_body.h"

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

// The index in set of the body typed names, as a person types it: any case,
// spaces around ignored; the name as the element file writes it ("1P/Halley",
// "C/1995 O1 (Hale-Bopp)", "(1) Ceres"), or a part of it that names the body
// alone (its designation "1P", "C/1995 O1", "(1)" or "1", its name "Halley",
// "Hale-Bopp", "Ceres"), or the file's packed designation ("0001P",
// "CK95O010", "00001"). A whole name comes before a part, and of bodies named
// alike the first in the set. None when no body is so named.
std::optional<std::size_t> smallBodyNamed(const QString& typed, const SmallBodySet& set);

// The word of --hide-bodies for every body not followed.
inline constexpr char HideUnfollowedWord[] = "all";

// Reads --follow and --hide-bodies, when given, into the bodies session has
// loaded (after readBodyFiles): --follow LIST follows exactly the bodies
// listed, in the order listed, instead of the files' own rule ('' for none);
// --hide-bodies LIST draws the bodies listed not at all, or with "all" every
// body not followed. A body is named as --centre names it (smallBodyNamed):
// by its packed designation as the file writes it ("00001", "0001P"), its
// name or a part of it, any case ("(1) Ceres", "Ceres"). Hiding a body stops following it (as
// in the window), but one --follow lists is not hidden. The message of an
// unknown body or of one both in --follow and --hide-bodies, or nothing;
// session is unchanged then.
std::optional<QString> readBodyChoices(const QCommandLineParser& parser, SkySession& session);

// The word --follow and --hide-bodies know body by: its packed designation,
// or its name when it has none.
QString bodyWord(const SmallBody& body);

}  // namespace orvalen

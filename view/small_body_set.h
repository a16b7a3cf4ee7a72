// The comets and minor planets a session has loaded, and what a person does
// with them: load a file's bodies, show or hide them, follow them or not,
// remove them. Standard C++ only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ephemeris/body.h"
#include "ephemeris/dynamical_group.h"
#include "ephemeris/small_body.h"
#include "view/shared_list.h"

namespace orvalen {

struct SkySession;

// The bit of group in a set of groups (SkySession::HiddenGroups).
constexpr std::uint32_t GroupBit(DynamicalGroup group) {
  return std::uint32_t{1} << static_cast<unsigned>(group);
}

// The loaded bodies, in the order they came: a body's place here is the
// Index of its BodyId (BodyKind::SmallBody). Parallel lists, so that a
// catalogue of a million bodies stays compact.
//
// The bodies never change once loaded: a set made from another (a body
// shown or hidden) shares them with it, and only the marks, the sources and
// the sources' indices are the new set's own. Adding or removing bodies
// makes new ones.
struct SmallBodySet {
  SharedList<SmallBody> Bodies;
  // Where they came from: a file's path as given, or empty for lines pasted
  // in; SourceOf[i] indexes Sources for Bodies[i].
  std::vector<std::string> Sources;
  std::vector<std::uint32_t> SourceOf;
  // Whether each body is drawn as a mark in the scene (1) or not (0). A
  // followed body (one in SkySession::Bodies) is drawn whatever this says.
  std::vector<std::uint8_t> Shown;
};

// A file of at most this many bodies is followed whole when it is loaded: a
// followed body gets a name and a trace in the scene, a row in the planet
// table and a place in the events search, and beyond a few dozen the scene's
// names run into each other, the table outgrows its window and a search of
// the default year takes seconds. A larger file is shown as marks only.
inline constexpr std::size_t FollowedOnLoadLimit = 30;

// The body of id in session's set, or null when id is not a small body the
// set holds.
const SmallBody* SmallBodyOf(const SkySession& session, const BodyId& id);

// The id of the set's body index.
constexpr BodyId SmallBodyId(std::size_t index) {
  return {BodyKind::SmallBody, static_cast<std::int32_t>(index)};
}

// Adds bodies (from the file source, or pasted lines: an empty source) after
// those session holds, each shown; followed too (appended to
// session.Bodies in their order) when follow. Sources already held are not
// listed twice.
void AddSmallBodies(SkySession& session, const std::string& source, std::vector<SmallBody> bodies,
                    bool follow);

// Shows or hides the set's bodies at indices (out of range ones ignored).
// Hiding a body also stops following it.
//
// A body no longer followed (hidden, not followed, removed) is no longer
// the centre nor the one body with a trail: the Sun takes the centre back,
// and the trails are every body's again.
void ShowSmallBodies(SkySession& session, const std::vector<std::size_t>& indices, bool shown);

// Follows or stops following the set's bodies at indices (out of range ones
// ignored); a followed body is appended to session.Bodies, after those
// followed before. Following a body also shows it.
void FollowSmallBodies(SkySession& session, const std::vector<std::size_t>& indices, bool follow);

// Removes the set's bodies at indices (out of range ones ignored): the others
// keep their order, and session.Bodies, the centre and the trails' body
// refer to them by their new places.
// Sources no body comes from any more are dropped.
void RemoveSmallBodies(SkySession& session, const std::vector<std::size_t>& indices);

// The files the shown or followed bodies of session came from, each once, in
// the order they were loaded; pasted lines have no file and are not listed.
std::vector<std::string> ShownSources(const SkySession& session);

}  // namespace orvalen

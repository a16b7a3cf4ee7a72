#include "view/small_body_set.h"

#include <algorithm>

#include "view/session.h"

namespace orvalen {
namespace {

// A copy of session's set to change (an empty one when there is none).
SmallBodySet CopyOf(const SkySession& session) {
  return session.SmallBodies ? *session.SmallBodies : SmallBodySet{};
}

// Marks of the indices below size.
std::vector<bool> Chosen(const std::vector<std::size_t>& indices, std::size_t size) {
  std::vector<bool> chosen(size, false);
  for (const std::size_t i : indices)
    if (i < size) chosen[i] = true;
  return chosen;
}

bool IsSmallBodyIn(const BodyId& id, std::size_t size) {
  return id.Kind == BodyKind::SmallBody && id.Index >= 0 &&
         static_cast<std::size_t>(id.Index) < size;
}

// After the bodies gone stopped being followed: a centre among them gives
// its place back to the Sun, a trail chosen for one of them to every body's.
template <typename Gone>
void LetGoOf(SkySession& session, std::size_t size, Gone gone) {
  const auto isGone = [&](const BodyId& id) {
    return IsSmallBodyIn(id, size) && gone(static_cast<std::size_t>(id.Index));
  };
  if (isGone(session.Centre)) session.Centre = SunBody();
  if (session.Trails.Body && isGone(*session.Trails.Body)) session.Trails.Body.reset();
}

}  // namespace

const SmallBody* SmallBodyOf(const SkySession& session, const BodyId& id) {
  if (!session.SmallBodies || !IsSmallBodyIn(id, session.SmallBodies->Bodies.size()))
    return nullptr;
  return &session.SmallBodies->Bodies[static_cast<std::size_t>(id.Index)];
}

void AddSmallBodies(SkySession& session, const std::string& source, std::vector<SmallBody> bodies,
                    bool follow) {
  SmallBodySet set = CopyOf(session);
  const auto known = std::find(set.Sources.begin(), set.Sources.end(), source);
  const auto sourceIndex = static_cast<std::uint32_t>(known - set.Sources.begin());
  if (known == set.Sources.end()) set.Sources.push_back(source);
  const std::size_t first = set.Bodies.size();
  if (set.Bodies.empty()) {
    set.Bodies = std::move(bodies);  // a catalogue's million bodies not copied
  } else if (!bodies.empty()) {
    // New bodies for the new set: the old set's stay as they are.
    std::vector<SmallBody> joined;
    joined.reserve(first + bodies.size());
    joined.insert(joined.end(), set.Bodies.begin(), set.Bodies.end());
    for (SmallBody& body : bodies) joined.push_back(std::move(body));
    set.Bodies = std::move(joined);
  }
  set.SourceOf.resize(set.Bodies.size(), sourceIndex);
  set.Shown.resize(set.Bodies.size(), 1);
  if (follow)
    for (std::size_t i = first; i < set.Bodies.size(); ++i) session.Bodies.push_back(SmallBodyId(i));
  session.SmallBodies = std::make_shared<const SmallBodySet>(std::move(set));
}

void ShowSmallBodies(SkySession& session, const std::vector<std::size_t>& indices, bool shown) {
  if (!session.SmallBodies) return;
  const std::size_t size = session.SmallBodies->Bodies.size();
  const std::vector<bool> chosen = Chosen(indices, size);
  if (!shown) {
    std::erase_if(session.Bodies, [&](const BodyId& id) {
      return IsSmallBodyIn(id, chosen.size()) && chosen[static_cast<std::size_t>(id.Index)];
    });
    LetGoOf(session, chosen.size(), [&](std::size_t i) { return chosen[i]; });
  }
  // A new set only when a mark changes; it shares the old one's bodies, so
  // that only the marks and the sources are copied.
  const std::uint8_t mark = shown ? 1 : 0;
  const std::vector<std::uint8_t>& marks = session.SmallBodies->Shown;
  bool changes = false;
  for (std::size_t i = 0; i < size && !changes; ++i) changes = chosen[i] && marks[i] != mark;
  if (!changes) return;
  SmallBodySet set = CopyOf(session);
  for (std::size_t i = 0; i < size; ++i)
    if (chosen[i]) set.Shown[i] = mark;
  session.SmallBodies = std::make_shared<const SmallBodySet>(std::move(set));
}

void FollowSmallBodies(SkySession& session, const std::vector<std::size_t>& indices, bool follow) {
  if (!session.SmallBodies) return;
  const std::size_t size = session.SmallBodies->Bodies.size();
  const std::vector<bool> chosen = Chosen(indices, size);
  if (!follow) {
    std::erase_if(session.Bodies, [&](const BodyId& id) {
      return IsSmallBodyIn(id, size) && chosen[static_cast<std::size_t>(id.Index)];
    });
    LetGoOf(session, size, [&](std::size_t i) { return chosen[i]; });
    return;
  }
  ShowSmallBodies(session, indices, true);
  // Whether each is followed already: one pass, however many are followed.
  std::vector<bool> held(size, false);
  for (const BodyId& id : session.Bodies)
    if (IsSmallBodyIn(id, size)) held[static_cast<std::size_t>(id.Index)] = true;
  for (const std::size_t i : indices)
    if (i < size && !held[i]) {
      session.Bodies.push_back(SmallBodyId(i));
      held[i] = true;
    }
}

void RemoveSmallBodies(SkySession& session, const std::vector<std::size_t>& indices) {
  if (!session.SmallBodies) return;
  const SmallBodySet& old = *session.SmallBodies;
  const std::vector<bool> removed = Chosen(indices, old.Bodies.size());
  // The new place of each body kept, and of each source still used.
  constexpr std::size_t Gone = static_cast<std::size_t>(-1);
  std::vector<std::size_t> placeOf(old.Bodies.size(), Gone);
  std::vector<std::size_t> sourcePlace(old.Sources.size(), Gone);
  SmallBodySet set;
  std::vector<SmallBody> kept;
  kept.reserve(static_cast<std::size_t>(std::count(removed.begin(), removed.end(), false)));
  for (std::size_t i = 0; i < old.Bodies.size(); ++i) {
    if (removed[i]) continue;
    placeOf[i] = kept.size();
    std::size_t& source = sourcePlace[old.SourceOf[i]];
    if (source == Gone) {
      source = set.Sources.size();
      set.Sources.push_back(old.Sources[old.SourceOf[i]]);
    }
    kept.push_back(old.Bodies[i]);
    set.SourceOf.push_back(static_cast<std::uint32_t>(source));
    set.Shown.push_back(old.Shown[i]);
  }
  set.Bodies = std::move(kept);
  BodyList bodies;
  for (const BodyId& id : session.Bodies) {
    if (!IsSmallBodyIn(id, placeOf.size())) {
      if (id.Kind != BodyKind::SmallBody) bodies.push_back(id);
      continue;
    }
    const std::size_t place = placeOf[static_cast<std::size_t>(id.Index)];
    if (place != Gone) bodies.push_back(SmallBodyId(place));
  }
  session.Bodies = std::move(bodies);
  // The centre and the one trail follow their bodies to their new places.
  LetGoOf(session, placeOf.size(), [&](std::size_t i) { return placeOf[i] == Gone; });
  const auto moved = [&](BodyId& id) {
    if (IsSmallBodyIn(id, placeOf.size()))
      id = SmallBodyId(placeOf[static_cast<std::size_t>(id.Index)]);
  };
  moved(session.Centre);
  if (session.Trails.Body) moved(*session.Trails.Body);
  session.SmallBodies = std::make_shared<const SmallBodySet>(std::move(set));
}

std::vector<std::string> ShownSources(const SkySession& session) {
  std::vector<std::string> files;
  if (!session.SmallBodies) return files;
  const SmallBodySet& set = *session.SmallBodies;
  std::vector<bool> used(set.Sources.size(), false);
  for (std::size_t i = 0; i < set.Bodies.size(); ++i)
    if (set.Shown[i]) used[set.SourceOf[i]] = true;
  for (const BodyId& id : session.Bodies)
    if (IsSmallBodyIn(id, set.Bodies.size()))
      used[set.SourceOf[static_cast<std::size_t>(id.Index)]] = true;
  for (std::size_t s = 0; s < set.Sources.size(); ++s)
    if (used[s] && !set.Sources[s].empty()) files.push_back(set.Sources[s]);
  return files;
}

}  // namespace orvalen

#include "view/trail_cache.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace orvalen {

namespace {

bool SameBits(double a, double b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

bool SameOrbit(const std::optional<SmallBodyOrbit>& a, const std::optional<SmallBodyOrbit>& b) {
  if (!a || !b) return !a && !b;
  return SameBits(a->PerihelionDistance, b->PerihelionDistance) &&
         SameBits(a->Eccentricity, b->Eccentricity) && SameBits(a->Inclination, b->Inclination) &&
         SameBits(a->AscendingNode, b->AscendingNode) &&
         SameBits(a->PerihelionArgument, b->PerihelionArgument) &&
         SameBits(a->PerihelionJulianDay, b->PerihelionJulianDay) &&
         SameBits(a->EpochJulianDay, b->EpochJulianDay);
}

// Adds (by +1) or takes away (by -1) point p in the counts of points
// beyond each edge.
void Tally(std::array<std::size_t, 4>& beyond, const SurfacePoint& p, int by) {
  // Beyond by more than a pixel: at a device ratio r a point a pixel off
  // the edge may still round onto it, one two pixels off lands at least r
  // device pixels off.
  constexpr int32_t Low = -1, High = 500;
  const auto add = [by](std::size_t& n) { n = by > 0 ? n + 1 : n - 1; };
  if (p.Pixel.x < Low) add(beyond[0]);
  if (p.Pixel.y < Low) add(beyond[1]);
  if (p.Pixel.x > High) add(beyond[2]);
  if (p.Pixel.y > High) add(beyond[3]);
}

}  // namespace

bool TrailCache::SameKey(const TrailKey& a, const TrailKey& b) {
  return SameBits(a.StartJulianDay, b.StartJulianDay) && a.Step == b.Step && a.Centre == b.Centre &&
         a.Positions == b.Positions && a.Body == b.Body && SameOrbit(a.BodyOrbit, b.BodyOrbit) &&
         SameOrbit(a.CentreOrbit, b.CentreOrbit);
}

TrailCache::Slot& TrailCache::SlotFor(const TrailKey& key) {
  auto slot = std::find_if(slots_.begin(), slots_.end(),
                           [&](const Slot& s) { return s.Key.Body == key.Body; });
  if (slot != slots_.end()) return *slot;
  Slot fresh;
  fresh.Key = key;
  slots_.push_back(std::move(fresh));
  return slots_.back();
}

const std::deque<TrailPoint>& TrailCache::Points(const TrailKey& key, int64_t last, int64_t count,
                                                 const Compute& compute) {
  Slot* slot = &SlotFor(key);
  const int64_t first = last - count + 1;
  const int64_t keptEnd = slot->First + static_cast<int64_t>(slot->Kept.size());
  // Another key, or no step in common: everything afresh.
  if (!SameKey(slot->Key, key) || slot->Kept.empty() || first >= keptEnd || last < slot->First) {
    slot->Key = key;
    slot->Kept.clear();
    slot->ProjectionValid = false;
    slot->Count = 0;
    slot->First = first;
    for (int64_t m = first; m <= last; ++m) slot->Kept.push_back(compute(m));
    computed_ += count;
  } else {
    // Drop what lies outside, compute what is missing at either end.
    while (slot->First < first) {
      slot->Kept.pop_front();
      ++slot->First;
    }
    while (slot->First + static_cast<int64_t>(slot->Kept.size()) > last + 1) slot->Kept.pop_back();
    while (slot->First > first) {
      --slot->First;
      slot->Kept.push_front(compute(slot->First));
      ++computed_;
    }
    while (slot->First + static_cast<int64_t>(slot->Kept.size()) <= last) {
      slot->Kept.push_back(compute(slot->First + static_cast<int64_t>(slot->Kept.size())));
      ++computed_;
    }
  }
  return slot->Kept;
}

std::span<const SurfacePoint> TrailCache::Projected(const TrailKey& key, const ViewState& view,
                                                    const Project& project) {
  Slot& slot = SlotFor(key);
  // The points newest first in Buffer[Start, Start + Count): the oldest
  // step ProjectedFirst at the window's end, the newest at its start.
  std::vector<SurfacePoint>& buffer = slot.Buffer;
  std::size_t& start = slot.Start;
  std::size_t& count = slot.Count;
  const int64_t keptEnd = slot.First + static_cast<int64_t>(slot.Kept.size());
  const auto projectedEnd = [&] { return slot.ProjectedFirst + static_cast<int64_t>(count); };
  const auto kept = [&](int64_t step) {
    ++projectedCount_;
    return project(slot.Kept[static_cast<std::size_t>(step - slot.First)]);
  };
  std::array<std::size_t, 4>& beyond = slot.Beyond;
  if (!slot.ProjectionValid || slot.ProjectedView != view || !SameKey(slot.Key, key) ||
      projectedEnd() <= slot.First || slot.ProjectedFirst >= keptEnd)
    count = 0;
  if (count == 0) beyond = {};
  slot.ProjectionValid = true;
  slot.ProjectedView = view;
  // Drop what lies outside the kept steps, project what is missing at
  // either end.
  while (count > 0 && slot.ProjectedFirst < slot.First) {
    Tally(beyond, buffer[start + count - 1], -1);  // the oldest
    --count;
    ++slot.ProjectedFirst;
  }
  while (count > 0 && projectedEnd() > keptEnd) {
    Tally(beyond, buffer[start], -1);  // the newest
    ++start;
    --count;
  }
  if (count == 0) {
    start = 0;
    beyond = {};
    slot.ProjectedFirst = slot.First;
  }
  // Older steps after the window's end.
  while (slot.ProjectedFirst > slot.First) {
    const SurfacePoint p = kept(--slot.ProjectedFirst);
    Tally(beyond, p, +1);
    if (start + count == buffer.size())
      buffer.push_back(p);
    else
      buffer[start + count] = p;
    ++count;
  }
  // Newer steps before its start, room made there a window's length at a
  // time.
  while (projectedEnd() < keptEnd) {
    if (start == 0) {
      const std::size_t room = std::max<std::size_t>(count, 16);
      buffer.erase(buffer.begin() + static_cast<std::ptrdiff_t>(count), buffer.end());
      buffer.insert(buffer.begin(), room, SurfacePoint{});
      start = room;
    }
    buffer[--start] = kept(projectedEnd());
    Tally(beyond, buffer[start], +1);
    ++count;
  }
  return {buffer.data() + start, count};
}

bool TrailCache::BeyondOneEdge(const TrailKey& key) {
  const Slot& slot = SlotFor(key);
  if (slot.Count == 0) return false;
  return std::any_of(slot.Beyond.begin(), slot.Beyond.end(),
                     [&slot](std::size_t n) { return n == slot.Count; });
}

}  // namespace orvalen

// A synthetic main belt for the benchmarks: minor planets with a of
// 2.1..3.3 AU, e 0..0.3, i 0..30 degrees, the angles at random; as bodies,
// or written as MPCORB.DAT lines for the benchmarks that load it through the
// small bodies window as a person would. Standard C++ only.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ephemeris/small_body.h"

namespace orvalen {

// count such orbits, their times of perihelion within 2000 days after JD
// 2455000.5 and their epoch JD 2455800.5: the same bodies for the same
// count.
std::vector<SmallBody> SyntheticBeltBodies(std::size_t count);

// The path of a file of count such lines in the temporary folder, written
// the first time it is asked for (kept for later runs: the same count gives
// the same bytes).
std::string SyntheticBeltFile(std::size_t count);

}  // namespace orvalen

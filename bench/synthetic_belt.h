// A synthetic main belt written as MPCORB.DAT lines, for the benchmarks that
// load it through the small bodies window as a person would: numbered minor
// planets with a of 2.1..3.3 AU, e 0..0.3, i 0..30 degrees, the angles at
// random (the distribution of belt_bench). Standard C++ only.
#pragma once

#include <cstddef>
#include <string>

namespace orvalen {

// The path of a file of count such lines in the temporary folder, written
// the first time it is asked for (kept for later runs: the same count gives
// the same bytes).
std::string SyntheticBeltFile(std::size_t count);

}  // namespace orvalen

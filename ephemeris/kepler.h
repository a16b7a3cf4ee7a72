// Kepler's equation for an elliptic orbit.
#pragma once

namespace orvalen {

// The eccentric anomaly E, in radians, with E - e sin E = meanAnomaly, for a
// finite meanAnomaly in radians (any number of turns) and 0 <= eccentricity
// < 1; E - meanAnomaly lies within [-e, e]. Solved by Newton's iteration to
// full double precision: the residual E - e sin E - meanAnomaly is a few
// units in the last place of max(|meanAnomaly|, pi).
// A non-finite meanAnomaly, or an eccentricity outside [0, 1) or NaN, gives NaN.
double SolveKepler(double meanAnomaly, double eccentricity);

}  // namespace orvalen

// Kepler's equation for an elliptic orbit.
#pragma once

namespace orvalen {

// The eccentric anomaly E, in radians, with E - e sin E = MeanAnomaly, for a
// finite MeanAnomaly in radians (any number of turns) and 0 <= Eccentricity
// < 1; E - MeanAnomaly lies within [-e, e]. Solved by Newton's iteration to
// full double precision: the residual E - e sin E - MeanAnomaly is a few
// units in the last place of max(|MeanAnomaly|, pi).
// A non-finite MeanAnomaly, or an eccentricity outside [0, 1) or NaN, gives NaN.
double SolveKepler(double MeanAnomaly, double Eccentricity);

}  // namespace orvalen

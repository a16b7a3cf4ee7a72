// Heliocentric position of a planet from fixed Keplerian elements.
#pragma once

namespace orvalen {

// The elements of one orbit. Angles in degrees.
struct TOrbitalElements {
  double MeanLongitude;        // L at the element epoch, degrees
  double Eccentricity;         // e, 0 <= e < 1
  double DailyMotion;          // n, degrees per day
  double SemiMajorAxis;        // a, astronomical units
  double PerihelionLongitude;  // degrees
  double NodeLongitude;        // degrees
  double Inclination;          // degrees
};

// Heliocentric ecliptic rectangular coordinates (X towards the vernal
// equinox, Z towards the north ecliptic pole) and the radius vector, in AU.
struct THeliocentricPosition {
  double SunDistance;
  double X;
  double Y;
  double Z;
};

// Position of a planet DayNumber days after the element epoch (negative
// before it), by the equation of the centre to the fifth power of e; no
// Kepler's equation is solved. Well defined for 0 <= e < 1, a > 0 and
// |i| < 90 degrees; other elements give whatever IEEE arithmetic makes of the
// steps (possibly NaN), never undefined behaviour.
THeliocentricPosition PlanetPosition(const TOrbitalElements& Elements, double DayNumber);

// x - m * Int(x / m), Int truncating toward zero: the result has the sign of
// x (or is zero) and a magnitude below |m|. m must not be 0.
double RealMod(double x, double m);

// Angle of the point (X, Y) in radians, in (-pi, pi]; a negative zero counts
// as zero, so (-1, -0) gives pi and (0, 0) gives 0.
double QuadrantArcTan(double X, double Y);

// arctan(x / sqrt(1 - x^2)) in radians, in (-pi/2, pi/2), for |x| < 1.
double ArcSine(double x);

}  // namespace orvalen

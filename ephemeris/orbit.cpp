#include "ephemeris/orbit.h"

#include <cmath>
#include <numbers>

namespace orvalen {
namespace {

constexpr double Pi = std::numbers::pi;
constexpr double TwoPi = 2 * Pi;

double Radians(double degrees) { return degrees * Pi / 180; }

}  // namespace

double RealMod(double x, double m) { return x - m * std::trunc(x / m); }

double QuadrantArcTan(double X, double Y) {
  if (X == 0) {
    if (Y < 0) return -Pi / 2;
    if (Y > 0) return Pi / 2;
    return 0;
  }
  if (X < 0) {
    if (Y < 0) return std::atan(Y / X) - Pi;
    return std::atan(Y / X) + Pi;
  }
  if (Y == 0) return 0;
  return std::atan(Y / X);
}

double ArcSine(double x) { return std::atan(x / std::sqrt(1 - x * x)); }

THeliocentricPosition PlanetPosition(const TOrbitalElements& Elements, double DayNumber) {
  const double meanLongitude = Radians(Elements.MeanLongitude);
  const double n = Radians(Elements.DailyMotion);
  const double w = Radians(Elements.PerihelionLongitude);
  const double node = Radians(Elements.NodeLongitude);
  const double i = Radians(Elements.Inclination);
  const double e = Elements.Eccentricity;
  const double a = Elements.SemiMajorAxis;

  // Mean anomaly, in (-2 pi, 2 pi).
  const double m = RealMod(n * DayNumber + meanLongitude - w, TwoPi);

  // True anomaly by the equation of the centre.
  const double e2 = e * e;
  const double e3 = e2 * e;
  const double e4 = e3 * e;
  const double e5 = e4 * e;
  const double v = m + (2 * e - e3 / 4 + 5 * e5 / 96) * std::sin(m) +
                   (5 * e2 / 4 - 11 * e4 / 24) * std::sin(2 * m) +
                   (13 * e3 / 12 - 43 * e5 / 64) * std::sin(3 * m) +
                   (103 * e4 / 96) * std::sin(4 * m) + (1097 * e5 / 960) * std::sin(5 * m);

  const double lambda = RealMod(v + w, TwoPi);  // longitude in the orbit
  const double r = a * (1 - e2) / (1 + e * std::cos(v));
  const double u = lambda - node;  // argument of latitude

  const double l = node + QuadrantArcTan(std::cos(u), std::sin(u) * std::cos(i));
  const double b = ArcSine(std::sin(u) * std::sin(i));

  return {r, r * std::cos(b) * std::cos(l), r * std::cos(b) * std::sin(l), r * std::sin(b)};
}

}  // namespace orvalen

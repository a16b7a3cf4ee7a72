#include "ephemeris/planet_sky.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "ephemeris/constellations.h"
#include "ephemeris/delta_t.h"
#include "ephemeris/magnitude.h"
#include "ephemeris/modern.h"
#include "ephemeris/orbit.h"
#include "ephemeris/sky_geometry.h"
#include "ephemeris/vector_state.h"

namespace orvalen {
namespace {

using namespace sky_geometry;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double DaysPerCentury = 36525;
constexpr int SaturnIndex = 5;
constexpr int UranusIndex = 6;

// The astronomical unit in km (IAU 2012).
constexpr double KmPerAu = 149597870.7;

// Degrees reduced to [0, 360).
double Wrap360(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d < 0) d += 360;
  return d >= 360 ? 0 : d;
}

// Right ascension (hours, [0, 24)) and declination (degrees) of a vector
// on the equator's axes.
void RightAscensionDeclination(const Vector& v, double& rightAscension, double& declination) {
  double p[3] = {v.X, v.Y, v.Z};
  double theta = 0, phi = 0;
  eraC2s(p, &theta, &phi);
  rightAscension = Wrap360(theta * DegreesPerRadian) / 15;
  declination = phi * DegreesPerRadian;
}

// What every planet of one instant shares: the observer and the frame of date.
struct Observer {
  PositionModel Model = PositionModel::Modern;
  double Time = 0;  // Julian day: TT with the modern positions, as given with the fixed orbits
  double Year = 0;  // decimal year, for Neptune's brightness
  Vector Earth;     // heliocentric, ecliptic J2000, AU
  Vector Velocity;  // for the aberration, J2000 equator, AU/day
  double PrecessionNutation[3][3] = {};  // J2000 (GCRS) to the true equator of date
};

Observer ObserverAt(double julianDayUT, PositionModel model) {
  Observer o;
  o.Model = model;
  o.Year = 2000 + (julianDayUT - J2000) / 365.25;
  o.Time = ModelTime(julianDayUT, model);
  if (model == PositionModel::Modern) {
    double heliocentric[2][3], barycentric[2][3];
    eraEpv00(J2000, o.Time - J2000, heliocentric, barycentric);
    o.Earth = EquatorToEcliptic({heliocentric[0][0], heliocentric[0][1], heliocentric[0][2]});
    o.Velocity = {barycentric[1][0], barycentric[1][1], barycentric[1][2]};
  } else {
    o.Earth = Heliocentric(EarthIndex, o.Time, model);
    // The catalogue Earth's own velocity, by a central difference (its
    // error, of order (n Step)^2 / 6 with n the daily motion in radians, is
    // below 1e-8 of the velocity).
    constexpr double Step = 0.01;  // days
    const Vector ahead = Heliocentric(EarthIndex, o.Time + Step, model);
    const Vector behind = Heliocentric(EarthIndex, o.Time - Step, model);
    o.Velocity = EclipticToEquator((1 / (2 * Step)) * (ahead - behind));
  }
  eraPnm06a(J2000, o.Time - J2000, o.PrecessionNutation);
  return o;
}

// Planetocentric latitude (degrees) of the direction `towards`, J2000
// equator, on the equator of a planet whose north pole has right ascension
// and declination poleRa, poleDec (degrees, J2000).
double LatitudeOnEquator(const Vector& towards, double poleRa, double poleDec) {
  const double a = poleRa / DegreesPerRadian, d = poleDec / DegreesPerRadian;
  const Vector pole{std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d)};
  return 90 - AngleBetween(pole, towards);
}

// The IAU Working Group on Cartographic Coordinates and Rotational Elements
// (Archinal et al. 2018, report of 2015): Saturn's north pole
// alpha0 = 40.589 - 0.036 T, delta0 = 83.537 - 0.004 T; Uranus's
// alpha0 = 257.311, delta0 = -15.175 (T in Julian centuries from J2000).
double SaturnLatitude(const Vector& towards, double t) {
  const double centuries = (t - J2000) / DaysPerCentury;
  return LatitudeOnEquator(towards, 40.589 - 0.036 * centuries, 83.537 - 0.004 * centuries);
}

// Planetographic latitude on Uranus, whose figure has the radii 25559 and
// 24973 km (same report): tan(graphic) = tan(centric) / (1 - f)^2.
double UranusGraphicLatitude(const Vector& towards) {
  constexpr double Squeeze = (24973.0 / 25559.0) * (24973.0 / 25559.0);  // (1 - f)^2
  const double centric = LatitudeOnEquator(towards, 257.311, -15.175) / DegreesPerRadian;
  return std::atan2(std::sin(centric), Squeeze * std::cos(centric)) * DegreesPerRadian;
}

PlanetSky SkyOf(int planet, const Observer& o) {
  PlanetSky sky;
  sky.Planet = planet;
  const Vector now = planet == EarthIndex ? o.Earth : Heliocentric(planet, o.Time, o.Model);
  sky.SunDistance = Length(now);
  sky.HeliocentricLongitude = Wrap360(std::atan2(now.Y, now.X) * DegreesPerRadian);
  sky.HeliocentricLatitude = 90 - AngleBetween({0, 0, 1}, now);
  if (planet == EarthIndex) {
    sky.SeenFromEarth = false;
    sky.EarthDistance = sky.EarthDistanceMillionKm = sky.LightTime = NaN;
    sky.AstrometricRightAscension = sky.AstrometricDeclination = NaN;
    sky.ApparentRightAscension = sky.ApparentDeclination = NaN;
    sky.Elongation = sky.PhaseAngle = sky.IlluminatedFraction = sky.Magnitude = NaN;
    sky.RingLatitude = NaN;
    sky.Constellation = -1;
    return sky;
  }
  sky.SeenFromEarth = true;

  // The planet where it was when the light left it. The light-time of the
  // place at the instant, tau0, is off by about v/c of itself (1e-4); the
  // place at t - tau0 gives the light-time tau1 to about (v/c)^2. The place
  // at t - tau1 then follows from the two places already computed by a
  // linear step of tau1 - tau0, whose error, of order a tau0 |tau1 - tau0|,
  // is below a metre.
  const double firstGuess = Length(now - o.Earth) * LightDaysPerAu;
  const Vector guessed = Heliocentric(planet, o.Time - firstGuess, o.Model);
  double lightTime = Length(guessed - o.Earth) * LightDaysPerAu;
  const Vector planetThen = guessed + ((firstGuess - lightTime) / firstGuess) * (now - guessed);
  const Vector fromEarth = planetThen - o.Earth;
  lightTime = Length(fromEarth) * LightDaysPerAu;
  const double distance = Length(fromEarth);
  sky.EarthDistance = distance;
  sky.EarthDistanceMillionKm = distance * KmPerAu / 1e6;
  sky.LightTime = lightTime * 24 * 60;

  // Astrometric place, J2000.
  const Vector equatorial = EclipticToEquator(fromEarth);
  RightAscensionDeclination(equatorial, sky.AstrometricRightAscension, sky.AstrometricDeclination);

  // Apparent place: annual aberration (eraAb: the natural direction, the
  // Earth's velocity in units of c, its distance from the Sun), then the
  // precession-nutation to the true equator and equinox of date.
  const Vector direction = (1 / distance) * equatorial;
  const Vector beta = LightDaysPerAu * o.Velocity;
  double natural[3] = {direction.X, direction.Y, direction.Z};
  double velocity[3] = {beta.X, beta.Y, beta.Z};
  double aberrated[3], ofDate[3];
  double matrix[3][3];  // ERFA takes it through a non-const pointer
  std::copy(&o.PrecessionNutation[0][0], &o.PrecessionNutation[0][0] + 9, &matrix[0][0]);
  eraAb(natural, velocity, Length(o.Earth), std::sqrt(1 - Dot(beta, beta)), aberrated);
  eraRxp(matrix, aberrated, ofDate);
  RightAscensionDeclination({ofDate[0], ofDate[1], ofDate[2]}, sky.ApparentRightAscension,
                            sky.ApparentDeclination);

  // Elongation, and which side of the Sun by the ecliptic longitudes.
  const Vector towardsSun = -o.Earth;
  sky.Elongation = AngleBetween(fromEarth, towardsSun);
  const double east =
      Wrap360((std::atan2(fromEarth.Y, fromEarth.X) - std::atan2(towardsSun.Y, towardsSun.X)) *
              DegreesPerRadian);
  sky.EveningSky = east > 0 && east < 180;

  // Phase: the angle at the planet between the Sun and the Earth.
  sky.PhaseAngle = AngleBetween(-planetThen, -fromEarth);
  sky.IlluminatedFraction = (1 + std::cos(sky.PhaseAngle / DegreesPerRadian)) / 2;

  MagnitudeCircumstances circumstances;
  circumstances.SunDistance = Length(planetThen);
  circumstances.EarthDistance = distance;
  circumstances.PhaseAngle = sky.PhaseAngle;
  circumstances.Year = o.Year;
  const Vector towardsEarth = -equatorial;
  const Vector towardsSunFromPlanet = EclipticToEquator(-planetThen);
  if (planet == SaturnIndex) {
    const double earth = SaturnLatitude(towardsEarth, o.Time);
    const double sun = SaturnLatitude(towardsSunFromPlanet, o.Time);
    sky.RingLatitude = earth;
    circumstances.RingTilt = earth * sun > 0 ? std::sqrt(earth * sun) : 0;
  } else if (planet == UranusIndex) {
    circumstances.SubLatitude = (std::fabs(UranusGraphicLatitude(towardsEarth)) +
                                 std::fabs(UranusGraphicLatitude(towardsSunFromPlanet))) /
                                2;
  }
  sky.Magnitude = ApparentMagnitude(planet, circumstances);

  sky.Constellation = ConstellationAtJ2000(equatorial.X, equatorial.Y, equatorial.Z);
  return sky;
}

bool Refused(double julianDayUT) {
  return !(julianDayUT >= FirstSkyJulianDay && julianDayUT < EndSkyJulianDay);
}

}  // namespace

std::optional<PlanetSky> PlanetSkyAt(int planet, double julianDayUT, PositionModel model) {
  if (planet < 0 || planet >= PlanetCount || Refused(julianDayUT)) return std::nullopt;
  // Called from the window's thread, after Qt's drawing (a tooltip, the
  // table's first showing): see ClearUpperVectorHalves.
  ClearUpperVectorHalves();
  return SkyOf(planet, ObserverAt(julianDayUT, model));
}

std::optional<std::array<PlanetSky, PlanetCount>> SkyTable(double julianDayUT, PositionModel model) {
  if (Refused(julianDayUT)) return std::nullopt;
  ClearUpperVectorHalves();
  const Observer observer = ObserverAt(julianDayUT, model);
  std::array<PlanetSky, PlanetCount> table;
  for (int planet = 0; planet < PlanetCount; ++planet) table[planet] = SkyOf(planet, observer);
  return table;
}

}  // namespace orvalen

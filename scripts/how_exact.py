#!/usr/bin/python3
"""How far the program's fixed orbits drift from modern theories, 1900-2300.

Compares the heliocentric ecliptic longitude (ecliptic and equinox J2000) of
each planet as the program draws it with a modern theory:
  Mercury to Neptune: ERFA's eraPlan94 (Simon et al. 1994), as python3-erfa;
  Pluto: python3-ephem, referred from the equinox of date to J2000 with
  ERFA's IAU 2006 precession, 1900-2100 only (the span its theory covers).
The program's positions come from the built core itself, through the helper
planet_table (built here if missing), so the comparison is of the very
numbers the program draws.

Writes docs/how-exact.png and prints a Markdown table of the differences
(program minus modern, degrees) at the start of some years.

usage: scripts/how_exact.py [BUILD_DIR]     (default: build)
needs: Debian's python3-erfa, python3-ephem, python3-matplotlib (run with
/usr/bin/python3); the C++ build itself needs no Python.
"""
import math
import pathlib
import subprocess
import sys

import ephem
import erfa
import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
NAMES = ["Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"]
FIRST_YEAR, LAST_YEAR = 1900, 2300
PLUTO_LAST_YEAR = 2100
STEP_DAYS = 10.0
TABLE_YEARS = [1900, 1950, 2000, 2050, 2100, 2200, 2300]
J2000 = 2451545.0
# eraPlan94's turn from the J2000 ecliptic to the equator: the IAU 1976
# obliquity of J2000. The same angle turns it back.
EPSILON = math.radians(84381.448 / 3600)


def julian_day(year):
    """Julian day of 1 January, 0:00, of a Gregorian year."""
    d1, d2 = erfa.cal2jd(year, 1, 1)
    return float(d1 + d2)


def helper(build_dir):
    program = build_dir / "tools" / "planet_table"
    if not program.exists():
        # Configure first: a build folder made before the helper existed has no rule for it.
        subprocess.run(["cmake", "-S", str(ROOT), "-B", str(build_dir)], check=True,
                       stdout=subprocess.DEVNULL)
        subprocess.run(["cmake", "--build", str(build_dir), "--target", "planet_table"], check=True)
    return program


def program_positions(program, first, last, step):
    """{planet: (julian days, x, y, z)} from the program's own model."""
    out = subprocess.run([str(program), repr(first), repr(last), repr(step)],
                         check=True, capture_output=True, text=True).stdout
    table = np.loadtxt(out.splitlines())
    table = table.reshape(-1, 6)
    result = {}
    for planet in range(9):
        rows = table[table[:, 1] == planet]
        result[planet] = (rows[:, 0], rows[:, 2], rows[:, 3], rows[:, 4])
    return result


def longitude(x, y):
    return np.degrees(np.arctan2(y, x))


def wrapped(degrees):
    """Into [-180, 180)."""
    return (np.asarray(degrees) + 180.0) % 360.0 - 180.0


def modern_longitude(planet, days):
    """Modern heliocentric longitude, ecliptic and equinox J2000, degrees; NaN
    where the theory is not used."""
    days = np.asarray(days, dtype=float)
    if planet < 8:
        pv = erfa.plan94(J2000, days - J2000, planet + 1)
        p = pv["p"]
        x = p[..., 0]
        y = math.cos(EPSILON) * p[..., 1] + math.sin(EPSILON) * p[..., 2]
        return longitude(x, y)
    result = np.full(days.shape, np.nan)
    pluto = ephem.Pluto()
    last = julian_day(PLUTO_LAST_YEAR)
    for k, day in enumerate(days.flat):
        if day > last:
            continue
        pluto.compute(ephem.Date(day - 2415020.0))  # ephem counts days from 1899-12-31 12:00
        l, b, r = float(pluto.hlon), float(pluto.hlat), float(pluto.sun_distance)
        of_date = np.array([math.cos(b) * math.cos(l), math.cos(b) * math.sin(l), math.sin(b)])
        icrs = erfa.ecm06(day, 0.0).T @ of_date  # ecliptic of date -> equator J2000
        y = math.cos(EPSILON) * icrs[1] + math.sin(EPSILON) * icrs[2]
        result.flat[k] = math.degrees(math.atan2(y, icrs[0]))
    return result


def year_of(days):
    return 2000.0 + (np.asarray(days) - J2000) / 365.2425


def main():
    build_dir = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build"
    program = helper(build_dir.resolve())

    first, last = julian_day(FIRST_YEAR), julian_day(LAST_YEAR)
    series = program_positions(program, first, last, STEP_DAYS)
    errors = {}
    for planet in range(9):
        days, x, y, _ = series[planet]
        errors[planet] = (days, wrapped(longitude(x, y) - modern_longitude(planet, days)))

    # The table at 1 January, 0:00 of each year.
    header = "| Year | " + " | ".join(NAMES) + " |"
    lines = [header, "|---" * (len(NAMES) + 1) + "|"]
    for year in TABLE_YEARS:
        day = julian_day(year)
        at = program_positions(program, day, day, 1.0)
        cells = []
        for planet in range(9):
            _, x, y, _ = at[planet]
            error = wrapped(longitude(x, y) - modern_longitude(planet, [day]))[0]
            # round() + 0.0 prints a difference below 0.005 as +0.00, not -0.00.
            cells.append("—" if np.isnan(error) else f"{round(error, 2) + 0.0:+.2f}")
        lines.append(f"| {year} | " + " | ".join(cells) + " |")
    print("\n".join(lines))

    colours = ["#8c8c8c", "#2ca02c", "#1f77b4", "#d62728", "#ff7f0e", "#bcbd22", "#17becf",
               "#000080", "#9467bd"]
    figure, (whole, near) = plt.subplots(2, 1, figsize=(9, 9), sharex=True,
                                         gridspec_kw={"height_ratios": [3, 2]})
    for planet in range(9):
        days, error = errors[planet]
        for axes in (whole, near):
            # Venus runs close to Mars: drawn last and dashed so both show.
            axes.plot(year_of(days), error, color=colours[planet], linewidth=1.0,
                      linestyle="--" if planet == 1 else "-", zorder=3 if planet == 1 else 2,
                      label=NAMES[planet])
    whole.set_title("Orbit model minus modern theory: heliocentric longitude, J2000 ecliptic")
    whole.set_ylabel("longitude error (degrees)")
    near.set_ylabel("degrees, close up")
    near.set_ylim(-0.6, 0.6)
    near.set_xlabel("year")
    for axes in (whole, near):
        axes.axhline(0, color="black", linewidth=0.6)
        axes.axvline(1997.63, color="black", linewidth=0.6, linestyle=":")
        axes.grid(True, linewidth=0.3)
        axes.set_xlim(FIRST_YEAR, LAST_YEAR)
    whole.legend(ncol=3, fontsize="small", loc="lower left")
    near.text(1999, 0.5, "element epoch 1997-08-20", fontsize="small")
    figure.text(0.01, 0.005,
                "Modern: ERFA eraPlan94 (Simon et al. 1994), Mercury–Neptune (Earth: Earth-Moon "
                "barycentre); Pluto: PyEphem referred to J2000, 1900–2100. One point every "
                f"{STEP_DAYS:g} days.", fontsize="x-small")
    figure.tight_layout(rect=(0, 0.02, 1, 1))
    out = ROOT / "docs" / "how-exact.png"
    figure.savefig(out, dpi=100)
    print(f"\nwrote {out.relative_to(ROOT)}", file=sys.stderr)


if __name__ == "__main__":
    main()

"""The day on the page: the offset's convention (held, or hydrostatic from
sea level), and in the altimeter panel the true altitude on the airfield's
day beside ICAO's cold-temperature correction, against atmtable run on the
same case and against values worked here from the hydrostatic relation and
ICAO's published formula.
"""

import math
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from page_case import ATMTABLE, PageCase, atmtable_rows, bits  # noqa: E402

FT = 0.3048  # m
T0, L0 = 288.15, -0.0065  # the standard's sea-level temperature, K, and lapse, K/m'


def atmtable_true_altitude(offset, qnh, elevation, indicated):
    """TA (m') from atmtable --offset --qnh --elevation, the words as the
    page's fields hold them (ft bare), the offset in K."""
    out = subprocess.run([ATMTABLE, "-f", "csv", "-u", "aviation", "--offset", repr(offset),
                          "--qnh", qnh, "--elevation", elevation, "-q", "TA:m", "--", indicated],
                         check=True, capture_output=True, text=True).stdout.splitlines()
    header, row = out[0].split(","), out[1].split(",")
    assert header[0] == "TA (m')", out
    return row[0]


def icao_correction(height, temperature, elevation):
    """ICAO's cold-temperature correction (PANS-OPS, Doc 8168), worked here:
    (-dT/L0)·ln(1 + L0·h/(T0 + L0·h_aero)), dT the aerodrome temperature's
    deviation from the standard's at the aerodrome."""
    standard = T0 + L0 * elevation
    return (-(temperature - standard) / L0) * math.log(1 + L0 * height / standard)


class PageDayTest(PageCase):
    def panel_si(self, quantity):
        text = self.element(f'#density-altitude tr[data-quantity="{quantity}"]').get_attribute("data-si")
        return float(text) if text else math.nan

    def airfield(self, qnh, elevation, oat, indicated):
        self.type_into("#qnh", qnh)
        self.type_into("#elevation", elevation)
        self.type_into("#oat", oat)
        self.type_into("#indicated-altitude", indicated)

    def test_a_cold_days_true_altitude(self):
        # An airfield at sea level at -20 °C, QNH the standard's, the
        # altimeter reading 3000 ft. The day is ISA-35 (the airfield's
        # deviation); with the standard lapse above it, equal pressures lie
        # where (T0 + dT + L0·H)/(T0 + dT) = (T0 + L0·h)/T0, so the true
        # altitude is h·(T0 + dT)/T0.
        self.airfield("1013.25", "0", "-20", "3000")
        self.assertFalse(self.element("#airdata-error").is_displayed(),
                         self.element("#airdata-error").text)
        deviation = self.panel_si("aerodrome_deviation")
        self.assertAlmostEqual(deviation, (273.15 - 20) - T0, delta=1e-12)
        indicated = 3000 * FT
        true_altitude = self.panel_si("true_altitude")
        self.assertLess(true_altitude, indicated)
        self.assertAlmostEqual(true_altitude / (indicated * (T0 + deviation) / T0), 1, delta=1e-12)
        # atmtable's TA for the same case, to the bit.
        self.assertEqual(bits(atmtable_true_altitude(deviation, "1013.25", "0", "3000")),
                         bits(repr(true_altitude)))
        # The shown figure, ft to the page's 6 digits.
        shown = self.element('#density-altitude tr[data-quantity="true_altitude"] .value').text
        self.assertEqual(shown, "%.6g" % (true_altitude / FT))
        # ICAO's correction, by its formula: 112.2 m here, a little more
        # than the exact 111.1 m (the safe side).
        correction = self.panel_si("cold_temperature_correction")
        self.assertAlmostEqual(correction / icao_correction(indicated, 253.15, 0.0), 1, delta=1e-12)
        self.assertAlmostEqual(correction, 112.23, delta=0.01)
        self.assertGreater(correction, indicated - true_altitude)
        self.assertAlmostEqual(self.panel_si("icao_altitude"), indicated - correction, delta=1e-9)

    def test_an_elevated_airfield_on_other_days(self):
        # Elevation, QNH and temperature of every sign, each against atmtable
        # run on the airfield's deviation, and ICAO's formula by hand.
        cases = [("995", "2000", "-25", "6500"), ("1030", "500", "-5", "1500"),
                 ("1013.25", "0", "30", "3000"), ("29.5inHg", "4000", "-40", "9000")]
        for qnh, elevation, oat, indicated in cases:
            with self.subTest(qnh=qnh, elevation=elevation, oat=oat, indicated=indicated):
                self.airfield(qnh, elevation, oat, indicated)
                self.assertFalse(self.element("#airdata-error").is_displayed(),
                                 self.element("#airdata-error").text)
                e, h = float(elevation) * FT, float(indicated) * FT
                t = float(oat) + 273.15
                deviation = self.panel_si("aerodrome_deviation")
                self.assertAlmostEqual(deviation, t - (T0 + L0 * e), delta=1e-9)
                true_altitude = self.panel_si("true_altitude")
                self.assertEqual(bits(atmtable_true_altitude(deviation, qnh, elevation, indicated)),
                                 bits(repr(true_altitude)))
                # Colder than the standard, lower than it reads above the field.
                self.assertEqual(true_altitude < h, deviation < 0)
                self.assertAlmostEqual(self.panel_si("cold_temperature_correction"),
                                       icao_correction(h - e, t, e), delta=1e-9)

    def test_below_the_airfield_there_is_no_icao_correction(self):
        # ICAO's formula is for heights above the aerodrome: below it the
        # library's status and sentence say so, and the true altitude stands.
        self.airfield("1013.25", "1000", "-20", "500")
        self.assertTrue(math.isnan(self.panel_si("cold_temperature_correction")))
        self.assertIn("No ICAO correction for this indication: out_of_range; allowed: ",
                      self.element("#airdata-error").text)
        self.assertFalse(math.isnan(self.panel_si("true_altitude")))

    def test_the_hydrostatic_offset_day(self):
        # ISA+15 from 101325 Pa puts 500 hPa at 5864.6 m', 290 m above the
        # standard's 5574.4 m'; held, it stays where the standard has it.
        self.type_into("#offset", "15")
        self.type_into("#altitude", "500hPa")
        held = float(self.row("H").get_attribute("data-si"))
        self.assertAlmostEqual(held, 5574.4, delta=0.05)
        self.element("#pressure-hydrostatic").click()
        hydrostatic = float(self.row("H").get_attribute("data-si"))
        self.assertAlmostEqual(hydrostatic, 5864.6, delta=0.05)
        self.assertAlmostEqual(hydrostatic - held, 290, delta=0.5)
        # Every quantity to the bit as atmtable's --hydrostatic, at a
        # pressure, at altitudes of both kinds, and at a flight level (where
        # the day has the level's standard pressure).
        for value, kind in (("500hPa", ["--pressure"]), ("3000", []), ("3000", ["--geopotential"]),
                            ("FL100", [])):
            with self.subTest(value=value, kind=kind):
                if kind == ["--geopotential"]:
                    self.element("#geopotential").click()
                self.type_into("#altitude", value)
                table = atmtable_rows("--offset", "15", "--hydrostatic", *kind, "--", value)[0]
                for name, text in table.items():
                    self.assertEqual(bits(self.row(name).get_attribute("data-si")), bits(text), name)
        # The export is atmtable's --hydrostatic table.
        self.assertIn("--offset 15 --hydrostatic", self.element("#export-command").text)
        # A density on that day is refused in atmtable's words.
        self.type_into("#altitude", "0.5kg/m3")
        done = subprocess.run([ATMTABLE, "--offset", "15", "--hydrostatic", "--density", "--", "0.5kg/m3"],
                              capture_output=True, text=True)
        self.assertEqual(done.returncode, 2)
        self.assertEqual(self.element("#error").text, done.stderr.strip().removeprefix("atmtable: ") + ".")

    def test_the_day_in_javascript(self):
        got = self.js("""const { Day } = window.ussa76, a = window.airdata;
            const errors = [];
            for (const f of [() => Day.offset(-35, {bogus: true}), () => Day.offset('-35'),
                             () => Day.offset(-35).trueAltitude({indicated: 914.4}),
                             () => a.coldTemperatureCorrection({height: 1})]) {
              try { f(); errors.push(null); } catch (e) { errors.push([e.name, e.message]); }
            }
            const cold = Day.offset(-35), warm = Day.offset(15, {hydrostatic: true});
            const ta = cold.trueAltitude({indicatedAltitude: 914.4, altimeterSetting: 101325,
                                          stationElevation: 0});
            // Each day answers for itself whichever was built last.
            const back = cold.indicatedAltitude({trueAltitude: ta.trueAltitude,
                                                 altimeterSetting: 101325, stationElevation: 0});
            return [errors, ta.status, ta.trueAltitude, back.indicatedAltitude,
                    warm.atPressure(50000).H, Day.offset(2000).status,
                    a.dayFunctions.map((f) => f.jsName)];""")
        errors, status, ta, back, h500, bad, names = got
        for error in errors:
            self.assertEqual(error[0], "TypeError")
        self.assertIn("accepted: hydrostatic, seaLevelPressure", errors[0][1])
        self.assertIn("accepted: indicatedAltitude, altimeterSetting, stationElevation", errors[2][1])
        self.assertIn("heightAboveAerodrome, aerodromeTemperature, aerodromeElevation", errors[3][1])
        self.assertEqual(status, "ok")
        self.assertAlmostEqual(ta / (914.4 * 253.15 / 288.15), 1, delta=1e-12)
        self.assertAlmostEqual(back, 914.4, delta=1e-9)
        self.assertAlmostEqual(h500, 5864.6, delta=0.05)
        self.assertEqual(bad, "invalid_offset")
        self.assertEqual(names, ["trueAltitude", "indicatedAltitude", "coldTemperatureCorrection",
                                 "aerodromeDeviation"])


if __name__ == "__main__":
    unittest.main()

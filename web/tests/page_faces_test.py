"""The JavaScript faces (window.ussa76, window.airdata) as a caller meets
them: what they take and what they refuse.
"""

import csv
import math
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from page_case import PageCase, atmtable_rows, bits  # noqa: E402

# The table of typed inputs every face reads alike.
TYPED_INPUTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "data",
                            "typed_inputs.csv")


def camel_case(snake):
    first, *rest = snake.split("_")
    return first + "".join(word.capitalize() for word in rest)

# Values that are not numbers, as JavaScript source. JavaScript's own
# conversion makes 0 of the first seven and 1 of true; each is refused.
NOT_NUMBERS = ["null", "''", "'  '", "false", "true", "[]", "new Date(0)", "'1000'", "[5]",
               "{}", "10n", "new Number(5)"]

# Each call with X in one argument's place, and the argument's name.
CALLS = [
    ("ussa76.atGeometric(X)", "z"),
    ("ussa76.atGeometric(1000, X)", "offset"),
    ("ussa76.atGeopotential(X)", "h"),
    ("ussa76.atGeopotential(1000, X)", "offset"),
    ("ussa76.fromPressure(X)", "p"),
    ("ussa76.fromDensity(X)", "rho"),
    ("airdata.airspeeds({pressure: X, temperature: 288.15, cas: 100})", "pressure"),
    ("airdata.airspeeds({pressure: 101325, temperature: X, cas: 100})", "temperature"),
    ("airdata.airspeeds({pressure: 101325, temperature: 288.15, cas: X})", "cas"),
    ("airdata.airspeeds({pressure: 101325, temperature: 288.15, eas: X})", "eas"),
    ("airdata.airspeeds({pressure: 101325, temperature: 288.15, tas: X})", "tas"),
    ("airdata.airspeeds({pressure: 101325, temperature: 288.15, mach: X})", "mach"),
    ("airdata.pressureAltitude(X)", "pressure"),
    ("airdata.standardPressure(X)", "pressureAltitude"),
    ("airdata.altimeterSetting({stationPressure: X, stationElevation: 0})", "stationPressure"),
    ("airdata.altimeterSetting({stationPressure: 101325, stationElevation: X})", "stationElevation"),
    ("airdata.indicatedAltitude({pressure: X, altimeterSetting: 101325})", "pressure"),
    ("airdata.indicatedAltitude({pressure: 101325, altimeterSetting: X})", "altimeterSetting"),
    ("airdata.pressureAltitudeFromIndicated({indicatedAltitude: X, altimeterSetting: 101325})",
     "indicatedAltitude"),
    ("airdata.pressureAltitudeFromIndicated({indicatedAltitude: 0, altimeterSetting: X})",
     "altimeterSetting"),
    ("airdata.densityAltitude({pressure: X, temperature: 288.15})", "pressure"),
    ("airdata.densityAltitude({pressure: 101325, temperature: X})", "temperature"),
    ("airdata.densityAltitude({pressure: 101325, temperature: 288.15, dewpoint: X})", "dewpoint"),
    ("airdata.densityAltitude({density: X})", "density"),
]

# Runs each call; its outcome as "TypeError: message", or the result's
# status and, where named, the number it carries.
RUN = """
const [calls] = arguments;
const { ussa76, airdata } = window;
return calls.map(([source, carried]) => {
  try {
    const r = Function('ussa76', 'airdata', `return ${source}`)(ussa76, airdata);
    return carried ? [r.status, r[carried]] : [r.status];
  } catch (e) {
    return [`${e.name}: ${e.message}`];
  }
});
"""


class PageFacesTest(PageCase):
    def test_non_numbers_are_a_type_error_naming_the_argument(self):
        calls = [(call.replace("X", x), None) for call, _ in CALLS for x in NOT_NUMBERS]
        outcomes = self.js(RUN, calls)
        for (source, _), outcome, name in zip(
                calls, outcomes, [name for _, name in CALLS for _ in NOT_NUMBERS]):
            with self.subTest(call=source):
                self.assertTrue(outcome[0].startswith("TypeError: "), outcome[0])
                self.assertIn(f" {name} must be a number", outcome[0])

    def test_numbers_and_missing_data(self):
        # NaN stays missing data: a status, not an exception; a result
        # carries the number that was used.
        cases = [
            ("ussa76.atGeometric(NaN)", "Z", ["not_a_number", None]),
            ("ussa76.atGeometric(1000, NaN)", "Z", ["invalid_offset", None]),
            ("airdata.standardPressure(NaN)", "pressure", ["not_a_number", None]),
            ("airdata.airspeeds({pressure: 101325, temperature: 288.15, cas: NaN})", "cas",
             ["not_a_number", None]),
            ("airdata.densityAltitude({density: 1.225})", "density", ["ok", 1.225]),
            ("airdata.densityAltitude({density: NaN})", "density", ["not_a_number", None]),
            ("ussa76.atGeometric(-0)", "Z", ["ok", 0]),
            ("airdata.standardPressure(0)", "pressure", ["ok", 101325]),
            ("airdata.airspeeds({pressure: 101325, temperature: 288.15, cas: 0})", "tas", ["ok", 0]),
            # No speed at all, or one given as undefined, is no speed.
            ("airdata.airspeeds({pressure: 101325, temperature: 288.15})", None, ["invalid_input"]),
            ("airdata.airspeeds({pressure: 101325, temperature: 288.15, cas: undefined})", None,
             ["invalid_input"]),
        ]
        outcomes = self.js(RUN, [[source, carried] for source, carried, _ in cases])
        for (source, _, expected), outcome in zip(cases, outcomes):
            with self.subTest(call=source):
                # Selenium gives NaN as None.
                self.assertEqual(outcome, expected)

    def test_object_arguments_must_be_objects(self):
        calls = [[f"airdata.{name}({x})", None] for name in (
            "airspeeds", "altimeterSetting", "indicatedAltitude", "pressureAltitudeFromIndicated",
            "densityAltitude") for x in ("", "null", "5", "[]")]
        for (source, _), outcome in zip(calls, self.js(RUN, calls)):
            with self.subTest(call=source):
                self.assertTrue(outcome[0].startswith("TypeError: "), outcome[0])


    def test_description_of_functions(self):
        # Every function the library describes is on window.airdata under the
        # camelCase of its name; one of several arguments takes an object of
        # exactly the described names, and an unknown one is a TypeError
        # naming it and every accepted name.
        described = self.js("""return window.airdata.functions.map((f) => [f.name,
            f.arguments.map((a) => a.name), typeof window.airdata[f.jsName]])""")
        self.assertGreater(len(described), 5)
        for name, arguments, kind in described:
            with self.subTest(function=name):
                self.assertEqual(kind, "function")
                if len(arguments) < 2:
                    continue
                error = self.js("""const [name] = arguments;
                    try { window.airdata[name]({bogusArgument: 1}); return null; }
                    catch (e) { return [e.name, e.message]; }""", camel_case(name))
                self.assertEqual(error[0], "TypeError")
                self.assertIn("bogusArgument", error[1])
                for a in arguments:
                    self.assertIn(camel_case(a), error[1])
        self.assertIn("densityAltitude", [camel_case(n) for n, _, _ in described])

    def test_dewpoint_gives_the_humid_answer(self):
        got = self.js("""const a = window.airdata;
            const dry = a.densityAltitude({pressure: 101325, temperature: 303.15});
            const wet = a.densityAltitude({pressure: 101325, temperature: 303.15, dewpoint: 298.15});
            let refused = null;
            try { a.densityAltitude({pressure: 101325, temperature: 303.15, dew_point: 298.15}); }
            catch (e) { refused = [e.name, e.message]; }
            return [dry.status, wet.status, dry.density, wet.density, dry.densityAltitude,
                    wet.densityAltitude, refused];""")
        self.assertEqual(got[:2], ["ok", "ok"])
        # Water vapour (18 kg/kmol) is lighter than dry air (28.96): moist air
        # at the same pressure and temperature is less dense, so higher.
        self.assertLess(got[3], got[2])
        self.assertGreater(got[5], got[4] + 100)
        self.assertEqual(got[6][0], "TypeError")
        self.assertIn("dew_point", got[6][1])
        self.assertIn("dewpoint", got[6][1])

    def test_typed_inputs_read_as_every_face_reads_them(self):
        with open(TYPED_INPUTS, encoding="utf-8") as f:
            rows = list(csv.DictReader(line for line in f if not line.startswith("#")))
        self.assertGreater(len(rows), 100)
        got = self.js("""return arguments[0].map(([text, dimension, bare]) => {
            const r = window.airdata.readQuantity(text, dimension, bare === '' ? null : bare);
            return [r.status, String(r.value), r.unit];
          });""", [[r["text"], r["dimension"], r["bare_unit"]] for r in rows])
        for row, (status, value, unit) in zip(rows, got):
            with self.subTest(text=row["text"], dimension=row["dimension"], bare=row["bare_unit"]):
                try:
                    expected = float(row["expected"])
                except ValueError:
                    self.assertEqual(status, row["expected"])
                    self.assertEqual(value, "NaN")
                    continue
                self.assertEqual(status, "ok")
                self.assertLessEqual(abs(float(value) - expected), 4e-16 * abs(expected))
                self.assertEqual(unit, row["unit"])

    def test_density_with_an_offset_is_answered(self):
        # The altitude where that day (pressure the standard's, temperature
        # offset) has the density: the day's state there, and its density
        # the one asked for.
        for rho, offset in ((1.0, 10), (0.5, -20), (1.225, 0)):
            with self.subTest(rho=rho, offset=offset):
                got = self.js("""const [rho, offset] = arguments;
                    const s = window.ussa76.fromDensity(rho, offset);
                    const there = window.ussa76.atGeometric(s.Z, offset);
                    return [s.status, s.rho, String(s.T), String(there.T)];""", rho, offset)
                self.assertEqual(got[0], "ok")
                self.assertLessEqual(abs(got[1] / rho - 1), 1e-12)
                self.assertEqual(got[2], got[3])
        self.type_into("#offset", "10")
        self.type_into("#altitude", "1kg/m3")
        self.assertFalse(self.element("#error").is_displayed())
        z = float(self.row("Z").get_attribute("data-si"))
        self.assertGreater(z, 0)
        self.assertLessEqual(abs(float(self.row("rho").get_attribute("data-si")) - 1), 1e-12)

    def test_signed_flight_levels(self):
        # FL-10 is 1000 ft below the standard's sea level, as atmtable reads it.
        for typed, feet in (("FL-10", "-1000"), ("FL+10", "1000"), ("FL-0", "0"), ("FL −10", "-1000")):
            with self.subTest(altitude=typed):
                self.type_into("#altitude", typed)
                self.assertFalse(self.element("#error").is_displayed())
                expected = atmtable_rows("--geopotential", "--in", "ft", "--", feet)[0]
                self.assertEqual(bits(self.row("H").get_attribute("data-si")), bits(expected["H"]))
                # The radio shows what a flight level means.
                self.assertTrue(self.element("#flight-level-note").is_displayed())
                self.assertFalse(self.element("#geometric").is_enabled())
        self.type_into("#altitude", "1000")
        self.assertFalse(self.element("#flight-level-note").is_displayed())
        self.assertTrue(self.element("#geometric").is_enabled())

    def test_implausible_values_show_the_library_message_beside_the_field(self):
        self.type_into("#qnh", "30.12")
        alert = self.element("#qnh-alert")
        self.assertTrue(alert.is_displayed())
        self.assertEqual(alert.get_attribute("role"), "alert")
        expected = self.js("return window.airdata.readQuantity('30.12', 'pressure', 'hPa', "
                           "'altimeter_setting').message")
        self.assertIn("30.12inHg", expected)
        self.assertIn(expected, alert.text)
        self.assertEqual(self.element('#density-altitude tr[data-quantity="density_altitude"]')
                         .get_attribute("data-si"), "")
        self.type_into("#qnh", "30.12inHg")
        self.assertFalse(alert.is_displayed())
        self.type_into("#oat", "300")
        self.assertIn("300K", self.element("#oat-alert").text)
        self.type_into("#oat", "15")
        self.assertFalse(self.element("#oat-alert").is_displayed())


if __name__ == "__main__":
    unittest.main()

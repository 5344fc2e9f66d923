"""The JavaScript faces (window.ussa76, window.airdata) as a caller meets
them: what they take and what they refuse.
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from page_case import PageCase  # noqa: E402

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
    ("airdata.altimeterSetting({pressure: X, elevation: 0})", "pressure"),
    ("airdata.altimeterSetting({pressure: 101325, elevation: X})", "elevation"),
    ("airdata.indicatedAltitude({pressure: X, altimeter_setting: 101325})", "pressure"),
    ("airdata.indicatedAltitude({pressure: 101325, altimeter_setting: X})", "altimeter_setting"),
    ("airdata.pressureAltitudeFromIndicated({indicated_altitude: X, altimeter_setting: 101325})",
     "indicated_altitude"),
    ("airdata.pressureAltitudeFromIndicated({indicated_altitude: 0, altimeter_setting: X})",
     "altimeter_setting"),
    ("airdata.densityAltitude({pressure: X, temperature: 288.15})", "pressure"),
    ("airdata.densityAltitude({pressure: 101325, temperature: X})", "temperature"),
    ("airdata.densityAltitude({pressure: 101325, temperature: 288.15, dew_point: X})", "dew_point"),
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


if __name__ == "__main__":
    unittest.main()

"""The web page in headless Chromium: its numbers against the built atmtable,
the form, the error, the address, the export, and a clean console and network.

Run by CTest with WEB_SITE_DIR (the built site), ATMTABLE (the built program)
and WEB_TEST_OUTPUT (a folder in the build tree for the screenshot).
"""

import csv
import io
import math
import os
import struct
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

SITE, CHROMIUM, CHROMEDRIVER = browser.require()
ATMTABLE = os.environ["ATMTABLE"]
OUTPUT = os.environ["WEB_TEST_OUTPUT"]

# glibc picks variants of exp, log and pow built with fused multiply-add on
# processors that have it; they round differently from the portable code in
# rare cases (a few rows in a thousand of a table). WebAssembly has no fused
# multiply-add, and its C library's exp, log and pow are that portable code,
# so the program is run on the portable variants, as on a processor without
# FMA, to compare bits.
PORTABLE_LIBM = dict(os.environ, GLIBC_TUNABLES="glibc.cpu.hwcaps=-AVX2,-FMA,-FMA4")

# Altitudes in both atmospheres: the layer bases, the 86 km seam and points
# beside it, odd values inside layers, and the ends of the range.
GEOMETRIC = ["-5000", "-1234.5", "0", "0.1", "1000", "11000", "11019.1", "20000", "32161.9",
             "47350.1", "51412.5", "71802", "80000", "84000", "85999.99", "86000", "86000.01",
             "91000", "100000", "110000", "115000", "120000", "149999.9", "150000", "150000.1",
             "300000", "500000", "777777.7", "999999.9", "1000000"]
GEOPOTENTIAL = ["-5003.9", "0", "11000", "20000", "32000", "47000", "51000", "71000",
                "84852", "85000", "300000", "864070"]
PRESSURES = ["108900", "101325", "22632.06", "1000", "1", "0.3734", "1e-3", "1e-5", "7.6e-5"]
DENSITIES = ["1.9", "1.225", "0.01", "1e-6", "5.6e-8", "1e-10", "1e-13", "4e-15"]
OFFSETS = ["-30", "15.5"]


def atmtable_rows(*args):
    """atmtable -f csv -q all with these arguments: one dict per row, keyed by
    short name, each value its text ("" where the standard has none)."""
    out = subprocess.run([ATMTABLE, "-f", "csv", "-u", "si", "-q", "all", *args], check=True,
                         capture_output=True, text=True, env=PORTABLE_LIBM).stdout
    reader = csv.reader(io.StringIO(out))
    # A header field may carry its unit: "T (K)".
    names = [field.split(" (")[0] for field in next(reader)]
    return [dict(zip(names, row)) for row in reader]


def bits(text):
    """A number's double as its 64 bits; every NaN alike."""
    x = float(text) if text not in ("", "null") else math.nan
    return "nan" if math.isnan(x) else struct.pack("<d", x).hex()


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        os.makedirs(OUTPUT, exist_ok=True)
        cls.server = browser.Server(SITE)
        cls.browser = browser.Browser(CHROMIUM, CHROMEDRIVER)
        cls.driver = cls.browser.driver
        cls.url = cls.server.origin + "/index.html"

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.close()

    def setUp(self):
        self.browser.open(self.url)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def element(self, css):
        from selenium.webdriver.common.by import By

        return self.driver.find_element(By.CSS_SELECTOR, css)

    def type_into(self, css, text):
        field = self.element(css)
        field.clear()
        field.send_keys(text)

    def choose(self, css, value):
        from selenium.webdriver.support.ui import Select

        Select(self.element(css)).select_by_value(value)

    def face(self, call, values, offset=None):
        """window.ussa76.<call>(value[, offset]) for each value, every
        quantity as JavaScript's shortest digits (NaN as "NaN")."""
        return self.js(
            """const [call, values, offset] = arguments;
               return values.map((v) => {
                 const s = offset === null ? window.ussa76[call](Number(v))
                                           : window.ussa76[call](Number(v), Number(offset));
                 const out = {};
                 for (const [k, x] of Object.entries(s)) out[k] = String(x);
                 return out;
               });""", call, values, offset)

    def assert_same_bits(self, face_rows, table_rows, label):
        self.assertEqual(len(face_rows), len(table_rows))
        for face, table in zip(face_rows, table_rows):
            self.assertEqual(face["status"], "ok", f"{label} at {table['Z']}")
            for name, text in table.items():
                with self.subTest(case=label, Z=table["Z"], quantity=name):
                    self.assertEqual(bits(face[name]), bits(text), f"face {face[name]} table {text}")

    def test_face_equals_atmtable_to_the_bit(self):
        cases = [
            ("atGeometric", GEOMETRIC, None, []),
            ("atGeopotential", GEOPOTENTIAL, None, ["--geopotential"]),
            ("fromPressure", PRESSURES, None, ["--pressure"]),
            ("fromDensity", DENSITIES, None, ["--density"]),
        ]
        below_86_km = [z for z in GEOMETRIC if float(z) < 86000]
        for offset in OFFSETS:
            cases.append(("atGeometric", below_86_km, offset, ["--offset", offset]))
            cases.append(("atGeopotential", GEOPOTENTIAL[:8], offset,
                          ["--geopotential", "--offset", offset]))
        for call, values, offset, args in cases:
            label = f"{call} {' '.join(args)}"
            rows = atmtable_rows(*args, "--", *values)
            # atmtable's column of the VALUEs' own quantity shows them as typed.
            echoed = {"--pressure": "p", "--density": "rho"}.get(args[0] if args else "")
            for row in rows:
                row.pop(echoed, None)
            self.assert_same_bits(self.face(call, values, offset), rows, label)

    def test_face_statuses_outside_the_standard(self):
        rows = self.face("atGeometric", ["-5000.001", "1000000.001", "NaN"])
        self.assertEqual([r["status"] for r in rows], ["out of range", "out of range", "not a number"])
        for r in rows:
            self.assertEqual(r["T"], "NaN")
        rows = self.face("atGeometric", ["90000"], "10")
        self.assertEqual(rows[0]["status"], "invalid offset")

    def row(self, quantity):
        return self.element(f'#results tr[data-quantity="{quantity}"]')

    def test_form_shows_every_quantity(self):
        expected = atmtable_rows("11000", "500000")
        self.type_into("#altitude", "11")
        self.choose("#altitude-unit", "km")
        names = self.js("return [...document.querySelectorAll('#results tr[data-quantity]')]"
                        ".map((r) => r.dataset.quantity)")
        self.assertEqual(names, list(expected[0].keys()))
        for name, text in expected[0].items():
            with self.subTest(quantity=name):
                self.assertEqual(bits(self.row(name).get_attribute("data-si")), bits(text))
        temperature = self.row("T")
        self.assertEqual(temperature.find_element("css selector", ".value").text, "216.774")
        self.assertEqual(temperature.find_element("css selector", ".unit").text, "K")
        self.assertTrue(self.element("#error").get_attribute("hidden"))

        # Aviation units are atmtable's -u aviation: the same numbers, to 6 digits.
        self.choose("#units", "aviation")
        names = ["Z", "T", "p", "rho", "a", "V", "L"]
        aviation = subprocess.run([ATMTABLE, "-f", "csv", "-u", "aviation", "--in", "m",
                                   "-q", ",".join(names), "11000"], check=True,
                                  capture_output=True, text=True, env=PORTABLE_LIBM).stdout
        header, row = [line.split(",") for line in aviation.splitlines()]
        for name, field, text in zip(names, header, row):
            with self.subTest(aviation=name):
                cells = self.row(name)
                self.assertEqual(cells.find_element("css selector", ".value").text,
                                 "%.6g" % float(text))
                unit = field[field.index("(") + 1:-1].replace("degC", "°C").replace("^3", "³")
                self.assertEqual(cells.find_element("css selector", ".unit").text, unit)
        self.choose("#units", "si")

        # Above 86 km the speed of sound is undefined: a dash, not NaN.
        self.type_into("#altitude", "500km")
        self.assertEqual(self.row("a").find_element("css selector", ".value").text, "—")
        self.assertEqual(bits(self.row("nO").get_attribute("data-si")), bits(expected[1]["nO"]))

        # US units and more digits: 216.77351270445553 K is 390.1923228680200 degrees R.
        self.type_into("#altitude", "11000")
        self.choose("#altitude-unit", "m")
        self.choose("#units", "us")
        self.choose("#digits", "10")
        self.assertEqual(temperature.find_element("css selector", ".value").text, "390.1923229")
        self.assertEqual(temperature.find_element("css selector", ".unit").text, "°R")


    def test_typed_units(self):
        # FL350 is 35000 ft of pressure (geopotential) altitude; a pressure or
        # a density gives the standard's altitude of it; an offset in degF is
        # its size in K (18 degF = 10 K).
        cases = [
            ("FL350", "0", ["--geopotential", "--in", "ft", "35000"]),
            ("35000 ft", "0", ["--in", "ft", "35000"]),
            ("2.5km", "0", ["2500"]),
            ("500hPa", "0", ["--pressure", "50000"]),
            ("29.92inHg", "0", ["--pressure", repr(29.92 * 3386.389)]),
            ("0.9kg/m3", "0", ["--density", "0.9"]),
            ("1000", "18F", ["--offset", "10", "1000"]),
            ("300hPa", "-20", ["--pressure", "--offset", "-20", "30000"]),
        ]
        for altitude, offset, args in cases:
            with self.subTest(altitude=altitude, offset=offset):
                self.type_into("#offset", offset)
                self.type_into("#altitude", altitude)
                self.assertFalse(self.element("#error").is_displayed())
                expected = atmtable_rows(*args)[0]
                # atmtable's column of the VALUEs' own quantity shows them as typed.
                echoed = {"--pressure": "p", "--density": "rho"}.get(args[0])
                for name in (n for n in ("Z", "H", "T", "p", "rho") if n != echoed):
                    self.assertEqual(bits(self.row(name).get_attribute("data-si")),
                                     bits(expected[name]), name)
        self.type_into("#offset", "0")
        self.type_into("#altitude", "20kt")
        self.assertIn("Unknown unit", self.element("#error").text)

    # Air data, from the relations worked independently here: the isentropic
    # pitot relations and the standard's sea-level constants.
    GAMMA, R_STAR, M0, P0, T0 = 1.4, 8314.32, 28.9644, 101325.0, 288.15
    KT = 1852.0 / 3600.0  # m/s
    FT = 0.3048  # m

    def expected_speeds_from_cas(self, cas, p, t):
        a0 = math.sqrt(self.GAMMA * self.R_STAR * self.T0 / self.M0)
        rho0 = self.P0 * self.M0 / (self.R_STAR * self.T0)
        qc = self.P0 * ((1 + 0.2 * (cas / a0) ** 2) ** 3.5 - 1)
        mach = math.sqrt(5 * ((qc / p + 1) ** (2 / 7) - 1))
        tas = mach * math.sqrt(self.GAMMA * self.R_STAR * t / self.M0)
        rho = p * self.M0 / (self.R_STAR * t)
        return {"mach": mach, "tas": tas, "eas": tas * math.sqrt(rho / rho0), "impact_pressure": qc,
                "dynamic_pressure": 0.7 * p * mach ** 2}

    def test_airdata_face(self):
        # 250 kt CAS at FL100 on a standard day, and on ISA+15 at 3 km.
        for altitude, offset in (("FL100", "0"), ("3000", "15")):
            with self.subTest(altitude=altitude, offset=offset):
                self.type_into("#offset", offset)
                self.type_into("#altitude", altitude)
                p = float(self.row("p").get_attribute("data-si"))
                t = float(self.row("T").get_attribute("data-si"))
                got = self.js("return window.airdata.airspeeds({pressure: arguments[0], "
                              "temperature: arguments[1], cas: arguments[2]})", p, t, 250 * self.KT)
                self.assertEqual(got["status"], "ok")
                for name, value in self.expected_speeds_from_cas(250 * self.KT, p, t).items():
                    self.assertAlmostEqual(got[name] / value, 1, delta=1e-12, msg=name)
                if altitude == "FL100":  # the rule of thumb: about 289 kt TAS
                    self.assertAlmostEqual(got["tas"] / self.KT, 289, delta=2)
        # The station's altimeter set to QNH reads its elevation; a standard
        # day's density altitude is its pressure altitude.
        check = self.js("""
            const a = window.airdata;
            const qnh = a.altimeterSetting({pressure: 95000, elevation: 420}).altimeter_setting;
            const reads = a.indicatedAltitude({pressure: 95000, altimeter_setting: qnh}).indicated_altitude;
            const s = window.ussa76.atGeopotential(1500);
            const da = a.densityAltitude({pressure: s.p, temperature: s.T}).density_altitude;
            const none = a.airspeeds({pressure: s.p, temperature: s.T});
            const wet = a.densityAltitude({pressure: s.p, temperature: s.T, dew_point: s.T + 1});
            return [reads, da, none.status, wet.status];""")
        self.assertAlmostEqual(check[0], 420, delta=1e-9)
        self.assertAlmostEqual(check[1], 1500, delta=1e-6)
        self.assertEqual(check[2:], ["invalid input", "invalid input"])

    def panel_si(self, table, quantity):
        return float(self.element(f'#{table} tr[data-quantity="{quantity}"]').get_attribute("data-si"))

    def test_airdata_panel(self):
        # Sea level on a standard day: CAS = EAS = TAS exactly; Mach 1 is a0, 661.4788 kt.
        self.type_into("#speed", "250")
        for name in ("cas", "eas", "tas"):
            self.assertEqual(self.panel_si("airspeeds", name), 250 * self.KT, name)
        self.choose("#speed-kind", "mach")
        self.type_into("#speed", "1")
        self.assertAlmostEqual(self.panel_si("airspeeds", "cas") / self.KT, 661.4788, delta=5e-5)
        # Mach 0.8 at FL350: about 461 kt TAS and 272 kt CAS.
        self.type_into("#altitude", "FL350")
        self.type_into("#speed", "0.8")
        self.assertAlmostEqual(self.panel_si("airspeeds", "tas") / self.KT, 461, delta=2)
        self.assertAlmostEqual(self.panel_si("airspeeds", "cas") / self.KT, 272, delta=2)
        # A field at 5000 ft (QNH standard) at ISA+20: density altitude about
        # 7270 ft; at ISA it is the pressure altitude.
        standard = 288.15 - 0.0065 * 5000 * self.FT - 273.15
        self.type_into("#elevation", "5000")
        self.type_into("#oat", repr(standard + 20))
        self.assertAlmostEqual(self.panel_si("density-altitude", "density_altitude") / self.FT, 7270, delta=60)
        self.type_into("#oat", repr(standard))
        self.assertAlmostEqual(self.panel_si("density-altitude", "density_altitude") / self.FT, 5000, delta=1e-6)
        self.assertAlmostEqual(self.panel_si("density-altitude", "pressure_altitude") / self.FT, 5000, delta=1e-9)
        # QNH in inHg, and an elevation in metres, are read by their units:
        # 29.92 inHg is 0.04 hPa below the standard's, about 0.35 m higher.
        self.type_into("#qnh", "29.92inHg")
        self.type_into("#elevation", "1524m")
        self.assertAlmostEqual(self.panel_si("density-altitude", "pressure_altitude"), 1524.35, delta=0.1)
        self.assertFalse(self.element("#airdata-error").is_displayed())
        # A dew point above the OAT is refused, and so is an unknown unit.
        self.type_into("#dewpoint", repr(standard + 5))
        self.assertIn("dew point", self.element("#airdata-error").text)
        self.type_into("#dewpoint", "")
        self.type_into("#qnh", "1013 parsecs")
        self.assertIn("Unknown unit", self.element("#airdata-error").text)

    # The export, against the program for the same arguments.
    EXPORTS = [
        ({"kind": "geometric", "lengthUnit": "km", "units": "si", "offset": 0, "value": "-5:1000:1"},
         ["--in", "km", "-5:1000:1"]),
        ({"kind": "geopotential", "lengthUnit": "ft", "units": "us", "offset": 0, "value": "0:100000:250"},
         ["--geopotential", "--in", "ft", "-u", "us", "0:100000:250"]),
        ({"kind": "geometric", "lengthUnit": "m", "units": "si", "offset": -15.5, "value": "-5000:85000:100"},
         ["--in", "m", "--offset", "-15.5", "-5000:85000:100"]),
        ({"kind": "geometric", "lengthUnit": "m", "units": "aviation", "offset": 0, "value": "0:1:0.1"},
         ["--in", "m", "-u", "aviation", "0:1:0.1"]),
        ({"kind": "geometric", "lengthUnit": "ft", "units": "aviation", "offset": 20, "value": "0:45000:500"},
         ["--in", "ft", "-u", "aviation", "--offset", "20", "0:45000:500"]),
        ({"kind": "pressure", "lengthUnit": "m", "units": "si", "offset": 0, "value": "101325:1:-5000"},
         ["--pressure", "101325:1:-5000"]),
        ({"kind": "density", "lengthUnit": "m", "units": "us", "offset": 0, "value": "0.002"},
         ["--density", "-u", "us", "0.002"]),
    ]

    def atmtable_bytes(self, args):
        return subprocess.run([ATMTABLE, "-f", "csv", "-q", "all", *args], check=True,
                              capture_output=True, env=PORTABLE_LIBM).stdout

    def test_export_is_atmtable_byte_for_byte(self):
        for request, args in self.EXPORTS:
            with self.subTest(args=" ".join(args)):
                got = self.js("""const t = window.atmtable.tableCsv(arguments[0]);
                    return t.error ?? Array.from(t.bytes, (b) => String.fromCharCode(b)).join('')""",
                              request)
                self.assertEqual(got.encode("latin-1"), self.atmtable_bytes(args))
                self.assertEqual(self.js("return window.atmtable.commandLine(arguments[0])", request),
                                 " ".join(["atmtable", "-f", "csv", "-q", "all"] + args))
        refused = [
            {"kind": "geometric", "lengthUnit": "km", "units": "si", "offset": 0, "value": "0:1001:1"},
            {"kind": "geometric", "lengthUnit": "m", "units": "si", "offset": 0, "value": "0:10:0"},
            {"kind": "geometric", "lengthUnit": "m", "units": "si", "offset": 10, "value": "80000:90000:1000"},
            {"kind": "geometric", "lengthUnit": "m", "units": "si", "offset": 0, "value": "0:1e9:1"},
        ]
        messages = [self.js("return window.atmtable.tableCsv(arguments[0]).error", r) for r in refused]
        self.assertIn("from -5 to 1000 km", messages[0])
        self.assertIn("nonzero STEP", messages[1])
        self.assertIn("below 86 km", messages[2])
        self.assertIn("at most", messages[3])

    def test_export_button_downloads_the_table(self):
        import tempfile
        import time

        folder = tempfile.mkdtemp(prefix="atmcalc-download-", dir=OUTPUT)
        self.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                    {"behavior": "allow", "downloadPath": folder})
        self.element("#geopotential").click()
        self.type_into("#offset", "10")
        self.choose("#units", "us")
        self.type_into("#export-from", "0")
        self.type_into("#export-to", "30000")
        self.type_into("#export-step", "500")
        self.choose("#export-unit", "ft")
        command = self.element("#export-command").text
        args = ["--geopotential", "--in", "ft", "-u", "us", "--offset", "10", "0:30000:500"]
        self.assertEqual(command, " ".join(["atmtable", "-f", "csv", "-q", "all"] + args))
        self.element("#export").click()
        path = os.path.join(folder, "atmtable.csv")
        for _ in range(100):
            if os.path.exists(path):
                break
            time.sleep(0.1)
        with open(path, "rb") as f:
            self.assertEqual(f.read(), self.atmtable_bytes(args))
        self.assertFalse(self.element("#export-error").is_displayed())
        # The ends may carry their unit: FL, as atmtable's --in FL reads them
        # (pressure altitudes, so geopotential even when geometric is chosen).
        self.element("#geometric").click()
        self.type_into("#export-from", "FL0")
        self.type_into("#export-to", "FL400")
        self.type_into("#export-step", "FL10")
        args = ["--geopotential", "--in", "FL", "-u", "us", "--offset", "10", "0:400:10"]
        self.assertEqual(self.element("#export-command").text,
                         " ".join(["atmtable", "-f", "csv", "-q", "all"] + args))
        os.remove(path)
        self.element("#export").click()
        for _ in range(100):
            if os.path.exists(path):
                break
            time.sleep(0.1)
        with open(path, "rb") as f:
            self.assertEqual(f.read(), self.atmtable_bytes(args))
        self.type_into("#export-step", "10km")
        self.assertIn("different units", self.element("#export-error").text)
        # A range outside the standard is refused with the allowed one.
        self.type_into("#export-from", "0")
        self.type_into("#export-step", "500")
        self.type_into("#export-to", "4000000")
        self.element("#export").click()
        self.assertIn("allowed", self.element("#export-error").text)

    def test_out_of_range_and_not_a_number_show_the_error(self):
        error = self.element("#error")
        self.assertEqual(error.get_attribute("role"), "alert")
        cases = [
            ("1200", "km", "from -5 to 1000 km"),
            ("-5001", "m", "from -5000 to 1000000 m"),
            ("abc", "m", "not a number"),
            ("12parsecs", "m", "allowed: an altitude in m"),
            ("", "m", "not a number"),
            ("FL40000", "m", "FL"),
        ]
        for text, unit, says in cases:
            with self.subTest(altitude=text, unit=unit):
                self.choose("#altitude-unit", unit)
                self.type_into("#altitude", text)
                self.assertTrue(error.is_displayed())
                self.assertIn(says, error.text)
                self.assertEqual(self.row("T").find_element("css selector", ".value").text, "—")
        self.type_into("#offset", "20")
        self.type_into("#altitude", "90km")
        self.assertIn("below 86 km", error.text)
        self.type_into("#altitude", "1km")
        self.assertFalse(error.is_displayed())

    def test_address_restores_the_inputs(self):
        self.type_into("#altitude", "8500ft")
        self.element("#geopotential").click()
        self.type_into("#offset", "-12.5")
        self.choose("#units", "aviation")
        self.choose("#digits", "8")
        self.type_into("#speed", "0.5")
        self.choose("#speed-kind", "mach")
        self.type_into("#qnh", "29.5inHg")
        before = self.js("return [...document.querySelectorAll('#results tr')].map((r) => r.textContent)")
        address = self.driver.current_url
        self.assertIn("offset=-12.5", address)
        self.browser.open(self.server.origin + "/index.html")  # a fresh page, then the link
        self.browser.open(address)
        self.assertEqual(self.element("#altitude").get_attribute("value"), "8500ft")
        self.assertTrue(self.element("#geopotential").is_selected())
        self.assertEqual(self.element("#offset").get_attribute("value"), "-12.5")
        self.assertEqual(self.element("#units").get_attribute("value"), "aviation")
        self.assertEqual(self.element("#speed-kind").get_attribute("value"), "mach")
        self.assertEqual(self.element("#qnh").get_attribute("value"), "29.5inHg")
        after = self.js("return [...document.querySelectorAll('#results tr')].map((r) => r.textContent)")
        self.assertEqual(after, before)
        expected = atmtable_rows("--geopotential", "--in", "ft", "--offset", "-12.5", "8500")[0]
        self.assertEqual(bits(self.row("T").get_attribute("data-si")), bits(expected["T"]))

    def test_keyboard_labels_and_narrow_screen(self):
        # Every control has a label a screen reader reads.
        unlabelled = self.js("""return [...document.querySelectorAll('input, select, button')]
            .filter((e) => e.labels.length === 0 && !e.getAttribute('aria-label')
                           && !(e.tagName === 'BUTTON' && e.textContent.trim() !== ''))
            .map((e) => e.id || e.name)""")
        self.assertEqual(unlabelled, [])
        # From the keyboard alone: focus the altitude, type, and the results follow.
        from selenium.webdriver.common.keys import Keys

        self.element("body").send_keys(Keys.TAB)
        self.assertEqual(self.js("return document.activeElement.id"), "altitude")
        active = self.driver.switch_to.active_element
        active.send_keys(Keys.CONTROL, "a")
        active.send_keys("20000")
        self.assertEqual(self.row("Z").get_attribute("data-si"), "20000")
        # The profile's readout follows the arrow keys.
        profile = self.element("#profile")
        profile.send_keys(Keys.ARROW_UP)
        self.assertIn("Z 21 km", self.element("#profile-readout").text)
        # 360 px wide: nothing sideways out of the window.
        self.driver.set_window_size(360, 800)
        try:
            width = self.js("return window.innerWidth")
            self.assertLessEqual(self.js("return document.documentElement.scrollWidth"), width)
            box = self.js("const r = document.getElementById('profile').getBoundingClientRect();"
                          "return [r.width, r.height]")
            self.assertGreaterEqual(box[0], 200)
            self.assertGreaterEqual(box[1], 150)
        finally:
            self.driver.set_window_size(1200, 1000)

    def test_printed_page_shows_results_not_controls(self):
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        try:
            self.assertTrue(self.element("#results").is_displayed())
            self.assertFalse(self.element("#profile-readout").is_displayed())
        finally:
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})

    def test_no_console_errors_and_no_other_origin(self):
        self.browser.console_errors()
        self.browser.requested_urls()
        # From the server, not the cache, so the server sees every file.
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        del self.server.requests[:]
        self.browser.open(self.url + "?altitude=3&altitude-unit=km")
        self.type_into("#altitude", "120km")
        self.choose("#units", "us")
        from selenium.webdriver.common.action_chains import ActionChains

        ActionChains(self.driver).move_to_element(self.element("#profile")).perform()
        self.type_into("#altitude", "bad")
        self.type_into("#speed", "0.9")
        self.choose("#speed-kind", "mach")
        self.type_into("#dewpoint", "40")
        self.element("#export").click()
        self.assertEqual(self.browser.console_errors(), [])
        urls = self.browser.requested_urls()
        self.assertTrue(urls)
        others = [u for u in urls if not u.startswith(self.server.origin + "/")
                  and not u.startswith(("data:", "blob:"))]
        self.assertEqual(others, [])
        # The icon the page names is there (headless Chromium fetches none itself).
        icon = self.js("""return fetch(document.querySelector('link[rel=icon]').href)
            .then((r) => [r.status, r.headers.get('content-type')])""")
        self.assertEqual(icon, [200, "image/svg+xml"])
        self.assertEqual([r for r in self.server.requests if r[1] != 200], [])

    def test_screenshot(self):
        self.type_into("#altitude", "11")
        self.choose("#altitude-unit", "km")
        from selenium.webdriver.common.action_chains import ActionChains

        profile = self.element("#profile")
        ActionChains(self.driver).move_to_element_with_offset(profile, 0, 60).perform()
        # The whole page in one picture: the window as tall as the page.
        height = self.js("return document.documentElement.scrollHeight")
        self.driver.set_window_size(1200, height + 120)
        path = os.path.join(OUTPUT, "page.png")
        try:
            self.assertTrue(self.driver.save_screenshot(path))
        finally:
            self.driver.set_window_size(1200, 1000)
        self.assertGreater(os.path.getsize(path), 10000)


if __name__ == "__main__":
    unittest.main()

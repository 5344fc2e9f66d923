"""The page's numbers are atmtable's: the JavaScript face to the last bit over
altitudes in both atmospheres, pressures, densities and offsets, and the CSV
export byte for byte, through its function and through a real download.
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from page_case import OUTPUT, PageCase, atmtable_rows  # noqa: E402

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


class PageNumbersTest(PageCase):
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
        self.assertEqual([r["status"] for r in rows], ["out_of_range", "out_of_range", "not_a_number"])
        for r in rows:
            self.assertEqual(r["T"], "NaN")
        rows = self.face("atGeometric", ["90000"], "10")
        self.assertEqual(rows[0]["status"], "invalid_offset")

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
        # The ends may carry their unit: FL, as atmtable reads it (a pressure
        # altitude, even when geometric is chosen); the words go as typed.
        self.element("#geometric").click()
        self.type_into("#export-from", "FL0")
        self.type_into("#export-to", "FL400")
        self.type_into("#export-step", "FL10")
        args = ["--in", "ft", "-u", "us", "--offset", "10", "FL0:FL400:FL10"]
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
        # What atmtable refuses is refused with its message.
        self.type_into("#export-step", "10km")
        self.element("#export").click()
        for _ in range(100):
            if self.element("#export-error").is_displayed():
                break
            time.sleep(0.1)
        self.assertIn("different units", self.element("#export-error").text)
        # A range outside the standard is refused with the allowed one.
        self.type_into("#export-from", "0")
        self.type_into("#export-step", "500")
        self.type_into("#export-to", "4000000")
        self.element("#export").click()
        for _ in range(100):
            if self.element("#export-error").is_displayed():
                break
            time.sleep(0.1)
        self.assertIn("allowed", self.element("#export-error").text)

    def test_export_refuses_what_atmtable_refuses_in_its_words(self):
        import subprocess

        from page_case import ATMTABLE

        base = {"kind": "geometric", "lengthUnit": "m", "units": "si", "offset": 0, "value": "0:1000:100"}
        for change in ({"kind": "bogus"}, {"lengthUnit": "parsec"}, {"lengthUnit": "hPa"},
                       {"units": "klingon"}, {"value": "0:1000:0"}, {"offset": "abc"}):
            settings = dict(base, **change)
            with self.subTest(settings=change):
                error, command = self.js("""const s = arguments[0];
                    return [window.atmtable.tableCsv(s).error, window.atmtable.commandLine(s)];""",
                                         settings)
                done = subprocess.run([ATMTABLE, *command.split()[1:]], capture_output=True, text=True)
                self.assertEqual(done.returncode, 2)
                self.assertEqual(f"atmtable: {error}\n", done.stderr)
        # A setting the export does not have, and a NUL that would pass words
        # of its own, are refused before atmtable reads anything.
        got = self.js("""const t = window.atmtable;
            let unknown = null;
            try { t.tableCsv({kind: 'geometric', lengthUnit: 'm', units: 'si', offset: 0, value: '0', bogus: 1}); }
            catch (e) { unknown = e.name; }
            return [unknown, t.tableCsv({kind: 'geometric', lengthUnit: 'm', units: 'si', offset: 0,
                                         value: '0\u0000--bogus'}).bytes === undefined];""")
        self.assertEqual(got, ["TypeError", True])

    def test_long_export_runs_beside_the_page(self):
        import tempfile
        import time

        folder = tempfile.mkdtemp(prefix="atmcalc-download-", dir=OUTPUT)
        self.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                    {"behavior": "allow", "downloadPath": folder})
        self.type_into("#export-from", "0")
        self.type_into("#export-to", "20000")
        self.type_into("#export-step", "1")
        self.choose("#export-unit", "m")
        # Right after the click the table is still being written, and the
        # page answers typing meanwhile: the work is off the page's thread.
        busy, z = self.js("""document.getElementById('export').click();
            const busy = document.getElementById('export-inputs').getAttribute('aria-busy');
            const altitude = document.getElementById('altitude');
            altitude.value = '1234';
            altitude.dispatchEvent(new Event('input', {bubbles: true}));
            return [busy, document.querySelector('#results tr[data-quantity="Z"]').dataset.si];""")
        self.assertEqual(busy, "true")
        self.assertEqual(z, "1234")
        path = os.path.join(folder, "atmtable.csv")
        for _ in range(300):
            if os.path.exists(path) and self.element("#export-inputs").get_attribute("aria-busy") is None:
                break
            time.sleep(0.1)
        time.sleep(0.2)
        with open(path, "rb") as f:
            self.assertEqual(f.read(), self.atmtable_bytes(["--in", "m", "0:20000:1"]))


if __name__ == "__main__":
    unittest.main()

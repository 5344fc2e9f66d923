"""What the page's tests share: the page in headless Chromium, served from
the built site, with helpers for its controls and for the built atmtable's
output to compare with.

The tests run by CTest with WEB_SITE_DIR (the built site), ATMTABLE (the
built program) and WEB_TEST_OUTPUT (a folder in the build tree for the
screenshot and downloads); without the site or the browser they skip.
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


def atmtable_rows(*args):
    """atmtable -f csv -q all with these arguments: one dict per row, keyed by
    short name, each value its text ("" where the standard has none)."""
    out = subprocess.run([ATMTABLE, "-f", "csv", "-u", "si", "-q", "all", *args], check=True,
                         capture_output=True, text=True).stdout
    reader = csv.reader(io.StringIO(out))
    # A header field may carry its unit: "T (K)".
    names = [field.split(" (")[0] for field in next(reader)]
    return [dict(zip(names, row)) for row in reader]


def bits(text):
    """A number's double as its 64 bits; every NaN alike."""
    x = float(text) if text not in ("", "null") else math.nan
    return "nan" if math.isnan(x) else struct.pack("<d", x).hex()


class PageCase(unittest.TestCase):
    """One browser and one server for a test class; each test opens the page afresh."""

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

    def row(self, quantity):
        return self.element(f'#results tr[data-quantity="{quantity}"]')

    def atmtable_bytes(self, args):
        return subprocess.run([ATMTABLE, "-f", "csv", "-q", "all", *args], check=True,
                              capture_output=True).stdout

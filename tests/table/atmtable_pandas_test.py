"""atmtable's csv and json read by pandas, as a user reads them: every
number column comes back numeric (the species, beyond 2^53, as float64,
not as objects or an error), and every value is the double atmtable wrote.
Run by CTest with Debian's /usr/bin/python3; ATMTABLE is the built program."""
import csv
import io
import json
import math
import os
import subprocess
import sys
import unittest

import pandas

ATMTABLE = os.environ["ATMTABLE"]
# Both sides of 86 km, where the species start, and the top; sea level.
VALUES = ["0", "11000", "85000", "86000", "150000", "1000000"]
COLUMNS = "Z,H,T,p,rho,a,nN2,nO,nH,theta,delta,sigma,DA,layer"
SPECIES = ["nN2", "nO", "nH"]


def run(*args):
    return subprocess.run([ATMTABLE, *args], check=True, capture_output=True, text=True).stdout


def exact(text):
    """The double a field holds, as Python reads it (correctly rounded)."""
    return math.nan if text in ("", None) else float(text)


class PandasRoundTrip(unittest.TestCase):
    def setUp(self):
        self.csv = run("-f", "csv", "-q", COLUMNS, *VALUES)
        self.json = run("-f", "json", "-q", COLUMNS, *VALUES)

    def test_csv_columns_are_numbers(self):
        frame = pandas.read_csv(io.StringIO(self.csv))
        rows = list(csv.reader(io.StringIO(self.csv)))
        header, body = rows[0], rows[1:]
        self.assertEqual(list(frame.columns), header)
        self.assertEqual(header[0], "Z (m)")
        for i, name in enumerate(header):
            with self.subTest(column=name):
                if name == "layer":
                    self.assertEqual(frame[name].dtype, object)
                    continue
                self.assertIn(frame[name].dtype.kind, "fi", frame[name].dtype)
                if name.split(" ")[0] in SPECIES:
                    self.assertEqual(frame[name].dtype, "float64")
                exact_frame = pandas.read_csv(io.StringIO(self.csv), float_precision="round_trip")
                for row, line in enumerate(body):
                    want, got = exact(line[i]), float(exact_frame[name][row])
                    self.assertTrue(want == got or (math.isnan(want) and math.isnan(got)),
                                    f"{name} row {row}: {line[i]} read as {got!r}")

    def test_json_lines_are_numbers(self):
        frame = pandas.read_json(io.StringIO(self.json), lines=True)
        lines = [json.loads(line) for line in self.json.splitlines()]
        self.assertEqual(list(frame.columns), COLUMNS.split(","))
        for name in COLUMNS.split(","):
            with self.subTest(column=name):
                if name == "layer":
                    self.assertEqual(list(frame[name]), [line[name] for line in lines])
                    continue
                self.assertIn(frame[name].dtype.kind, "fi", frame[name].dtype)
                if name in SPECIES:
                    self.assertEqual(frame[name].dtype, "float64")
                # pandas' fast JSON number reader may be units in the last
                # place off; with precise_float the doubles come back whole.
                precise = pandas.read_json(io.StringIO(self.json), lines=True, precise_float=True)
                for row, line in enumerate(lines):
                    want = math.nan if line[name] is None else float(line[name])
                    got = float(precise[name][row])
                    self.assertTrue(want == got or (math.isnan(want) and math.isnan(got)),
                                    f"{name} row {row}: {line[name]} read as {got!r}")

    def test_no_integer_beyond_two_to_the_53(self):
        for text in (self.csv, self.json):
            for field in text.replace("{", ",").replace("}", ",").replace(":", ",").split(","):
                field = field.strip()
                if field.lstrip("-").isdigit():
                    self.assertLessEqual(abs(int(field)), 2 ** 53, field)


if __name__ == "__main__":
    sys.exit(unittest.main())

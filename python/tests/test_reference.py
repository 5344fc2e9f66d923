"""The values printed in the standard's tables, through the binding: below
86 km within one unit of the last printed digit (some are truncated, not
rounded), from 86 km within 2e-4 relative (the upper tables' own noise) or
half a unit of the last digit, where fewer digits were printed."""

import csv
import math
import os
from pathlib import Path

import numpy as np
import pytest

import ussa76
from conftest import same

DATA = Path(os.environ.get("REPO", Path(__file__).resolve().parents[2])) / "tests/ussa76/data"
FILES = ["printed_tables.csv", "printed_boundaries.csv"]

# Below 86 km the printed tables list TM as T and M0 as M; in 80..86 km,
# where M falls below M0, what they print from T differs from the kinetic
# values by up to 4.2e-4, more than a printed digit. The library's own tests
# compare those rows; here they are left out.
KINETIC_T_DEPENDENT = {"M", "n", "L", "nu", "mu", "eta", "k"}
UPPER_BASE = 86000.0


def rows():
    for name in FILES:
        with open(DATA / name, newline="") as file:
            lines = (line for line in file if not line.startswith("#"))
            for row in csv.DictReader(lines):
                yield row


def expected(row, state):
    """(library value to compare, printed value, tolerance), or None to leave out."""
    short = row["quantity"]  # the library's short name
    printed = float(row["value"])
    below_upper = state.geometric_altitude < UPPER_BASE
    if row["convention"] == "tables" and below_upper:
        if short == "T":
            short = "TM"
        elif short in KINETIC_T_DEPENDENT and state.geometric_altitude >= 80000.0:
            return None
    digits = int(row["sig_digits"])
    unit = 10.0 ** (math.floor(math.log10(abs(printed))) - digits + 1)
    if below_upper:
        return state[short], printed, unit * (1 + 1e-9)
    return state[short], printed, max(2e-4 * abs(printed), 0.5 * unit * (1 + 1e-9))


ROWS = list(rows())


def state_of(row):
    at = ussa76.at_geometric if row["alt_kind"] == "Z" else ussa76.at_geopotential
    return at(float(row["alt_m"]))


@pytest.mark.parametrize("row", ROWS, ids=[f"{r['alt_kind']}={r['alt_m']} {r['quantity']}"
                                           for r in ROWS])
def test_printed_value(row):
    comparison = expected(row, state_of(row))
    if comparison is None:
        pytest.skip("printed from TM in 80..86 km")
    ours, printed, tolerance = comparison
    assert abs(ours - printed) <= tolerance, f"{ours!r} vs printed {printed!r}"


def test_printed_values_through_one_array_call():
    # The same values from one call per altitude kind, as array elements.
    for kind, at in (("Z", ussa76.at_geometric), ("H", ussa76.at_geopotential)):
        chosen = [row for row in ROWS if row["alt_kind"] == kind]
        result = at(np.array([float(row["alt_m"]) for row in chosen]))
        for i, row in enumerate(chosen):
            scalar = state_of(row)
            short = row["quantity"]  # the library's short name
            assert result.status[i] == 0
            assert same(result[short][i], scalar[short])


def test_the_data_files_are_there():
    assert len(ROWS) > 100

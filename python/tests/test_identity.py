"""The binding gives the C++ library's values to the last bit: compared with
the table program's csv, whose numbers are the shortest digits that read
back to the library's doubles."""

import csv
import io
import math
import os
import subprocess

import numpy as np
import pytest

import ussa76
from conftest import ALTITUDES, SHORT_NAMES

ATMTABLE = os.environ.get("ATMTABLE")
pytestmark = pytest.mark.skipif(not ATMTABLE, reason="ATMTABLE (the table program) not given")

rng = np.random.default_rng(1976)
METRES = np.concatenate([ALTITUDES, rng.uniform(-5000.0, 1e6, 300),
                         rng.uniform(80000.0, 92000.0, 100)])
# Inside the range: its ends, converted to another kind or unit, may round
# to just outside it.
INNER = METRES[(METRES > -5000.0) & (METRES < 1e6)]


def table(options, values):
    """atmtable's csv for `values` as a dict of float arrays by short name."""
    command = [ATMTABLE, "-f", "csv", "--header", "names", "-u", "si", "-q", "all", *options, "--",
               *(repr(float(v)) for v in values)]
    done = subprocess.run(command, capture_output=True, text=True, timeout=60)
    assert done.returncode == 0, done.stderr
    reader = csv.reader(io.StringIO(done.stdout))
    header = next(reader)
    assert header == SHORT_NAMES
    rows = list(reader)
    assert len(rows) == len(values)
    return {name: np.array([float(row[i]) if row[i] != "" else math.nan for row in rows])
            for i, name in enumerate(header)}


def assert_identical(result, columns):
    assert (result.status == 0).all()
    for name in SHORT_NAMES:
        ours, theirs = result[name], columns[name]
        differ = ~((ours == theirs) | (np.isnan(ours) & np.isnan(theirs)))
        assert not differ.any(), f"{name}: {ours[differ][:3]!r} vs {theirs[differ][:3]!r}"


CASES = [
    ("geometric", [], lambda v: ussa76.at_geometric(v), METRES),
    ("geopotential", ["--geopotential"], lambda v: ussa76.at_geopotential(v),
     ussa76.at_geometric(INNER).geopotential_altitude),
    ("feet", ["--in", "ft"], lambda v: ussa76.at_geometric_feet(v), INNER / 0.3048),
    ("hot day", ["--offset", "15"], lambda v: ussa76.at_geometric(v, 15.0),
     METRES[METRES < 86000.0]),
    ("cold day", ["--offset", "-20.5"], lambda v: ussa76.at_geometric(v, -20.5),
     METRES[METRES < 86000.0]),
    ("pressure", ["--pressure"], lambda v: ussa76.from_pressure(v),
     ussa76.at_geometric(METRES).pressure),
    ("density", ["--density"], lambda v: ussa76.from_density(v),
     ussa76.at_geometric(METRES).density),
    # -u us reads bare altitudes in feet; these are metres.
    ("US units", ["--units", "us", "--in", "m"], lambda v: ussa76.at_geometric(v).to_us_customary(),
     METRES),
]


@pytest.mark.parametrize("name, options, binding, values", CASES, ids=[c[0] for c in CASES])
def test_identical_to_the_library(name, options, binding, values):
    result, columns = binding(np.asarray(values)), table(options, values)
    # The VALUEs' own column shows the VALUEs as typed (atmtable's echo rule).
    echoed = {"--pressure": "p", "--density": "rho"}.get(options[0] if options else "")
    if echoed:
        assert (columns[echoed] == np.asarray(values, dtype=float)).all()
        columns[echoed] = result[echoed]
    assert_identical(result, columns)

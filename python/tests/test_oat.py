"""Airspeeds at an altitude with the air's own temperature (an OAT), as
atmtable's --oat gives them: the standard's pressure there and the OAT as
the air's temperature, to the last bit of atmtable's csv."""

import csv
import io
import os
import subprocess

import numpy as np
import pandas as pd
import pytest

from ussa76 import airdata

ATMTABLE = os.environ.get("ATMTABLE")
needs_atmtable = pytest.mark.skipif(not ATMTABLE, reason="ATMTABLE (the table program) not given")
SPEEDS = [("cas", "--cas", 128.6), ("eas", "--eas", 120.0), ("tas", "--tas", 200.0),
          ("mach", "--mach", 0.45)]
COLUMNS = ["CAS", "EAS", "TAS", "Mach", "qc", "q"]


def table(options, values):
    """atmtable's csv for `values`: each column's floats by short name."""
    command = [ATMTABLE, "-f", "csv", "--header", "names", "-u", "si", "-q",
               "p,T," + ",".join(COLUMNS), *options, "--", *(repr(float(v)) for v in values)]
    done = subprocess.run(command, capture_output=True, text=True, timeout=60)
    assert done.returncode == 0, done.stderr
    reader = csv.reader(io.StringIO(done.stdout))
    header = next(reader)
    rows = list(reader)
    return {name: np.array([float(row[i]) for row in rows]) for i, name in enumerate(header)}


def assert_bits(result, columns):
    ours = [result.cas, result.eas, result.tas, result.mach, result.impact_pressure,
            result.dynamic_pressure]
    for name, value in zip(COLUMNS, ours):
        value = np.atleast_1d(value)
        differ = value != columns[name]
        assert not differ.any(), f"{name}: {value[differ][:3]!r} vs {columns[name][differ][:3]!r}"


# Altitudes from -1 km to 30 km, where a 35 C or a -20 C air has a density
# altitude (atmtable gives DA with every --oat).
rng = np.random.default_rng(24)
GEOMETRIC = np.concatenate([[-1000.0, 0.0, 3048.0, 11000.0, 20000.0, 30000.0],
                            rng.uniform(-1000.0, 30000.0, 60)])


@needs_atmtable
@pytest.mark.parametrize("oat", [308.15, 253.15])
@pytest.mark.parametrize("speed, option, value", SPEEDS, ids=[s[0] for s in SPEEDS])
def test_at_a_geometric_altitude_the_bits_of_atmtable(speed, option, value, oat):
    result = airdata.airspeeds_at_geometric(GEOMETRIC, oat=oat, **{speed: value})
    columns = table(["--oat", f"{oat!r}K", option, repr(value)], GEOMETRIC)
    assert (columns["T"] == oat).all()
    assert_bits(result, columns)


@needs_atmtable
def test_at_a_flight_level_in_aviation_units_atmtables_numbers():
    # atmtable -u aviation --oat 35C --cas 250kt -q H,T,TAS FL100
    done = subprocess.run([ATMTABLE, "-u", "aviation", "-f", "csv", "--header", "names", "--oat",
                           "35C", "--cas", "250kt", "-q", "H,T,TAS,EAS,qc", "FL100"],
                          capture_output=True, text=True, timeout=60)
    assert done.returncode == 0, done.stderr
    row = dict(zip(*csv.reader(io.StringIO(done.stdout))))
    result = airdata.airspeeds_at_pressure_altitude(10000.0, oat=35.0, cas=250.0,
                                                    units="aviation")
    assert float(row["T"]) == 35.0
    assert result.tas == float(row["TAS"])
    assert result.eas == float(row["EAS"])
    assert result.impact_pressure == float(row["qc"])


PRESSURE_ALTITUDES = [-4000.0, 0.0, 3048.0, 11000.0, 20000.0, 32000.0]


@needs_atmtable
@pytest.mark.parametrize("h", PRESSURE_ALTITUDES)
def test_at_a_pressure_altitude_the_standards_pressure_and_the_oat(h):
    # The same air as atmtable's day whose offset takes the standard's
    # temperature there to the OAT: the standard's pressure held, the
    # temperature the OAT (the difference of two temperatures within a
    # factor of two of each other is exact, so T_std + dT is the OAT).
    oat = 300.0
    standard = table(["--geopotential", "--tas", "1"], [h])
    offset = oat - standard["T"][0]
    for speed, option, value in SPEEDS:
        columns = table(["--geopotential", "--offset", repr(offset), option, repr(value)], [h])
        assert columns["T"][0] == oat and columns["p"][0] == standard["p"][0]
        assert_bits(airdata.airspeeds_at_pressure_altitude(h, oat=oat, **{speed: value}),
                    columns)


def test_an_oat_broadcasts_and_keeps_labels_as_an_offset_does():
    h = pd.Series([0.0, 3000.0, 6000.0], index=["a", "b", "c"])
    oat = pd.Series([288.15, 270.0, 250.0], index=["c", "b", "a"])
    result = airdata.airspeeds_at_pressure_altitude(h, oat=oat, tas=100.0)
    frame = result.to_pandas()
    assert list(frame.index) == ["a", "b", "c"]
    one = airdata.airspeeds_at_pressure_altitude(6000.0, oat=288.15, tas=100.0)
    assert frame["cas"]["c"] == one.cas
    grid = airdata.airspeeds_at_geometric(np.array([[0.0], [1000.0]]), oat=[250.0, 300.0],
                                          mach=0.5)
    assert grid.shape == (2, 2)
    # A standard day's OAT is the offset form's zero offset.
    standard = airdata.standard_temperature(3000.0)
    assert (airdata.airspeeds_at_pressure_altitude(3000.0, oat=standard, cas=90.0).tas
            == airdata.airspeeds_at_pressure_altitude(3000.0, cas=90.0).tas)


def test_an_oat_in_us_units_and_as_a_quantity():
    pint = pytest.importorskip("pint")
    u = pint.UnitRegistry()
    q = airdata.airspeeds_at_geometric(u.Quantity(10000.0, "ft"), oat=u.Quantity(5.0, "degC"),
                                       cas=u.Quantity(200.0, "knot"))
    si = airdata.airspeeds_at_geometric(3048.0, oat=278.15, cas=200.0 * 1852.0 / 3600.0)
    assert q.tas.to("m/s").magnitude == pytest.approx(si.tas, rel=1e-15)
    us = airdata.airspeeds_at_geometric(10000.0, oat=500.67, tas=500.0, units="us")
    assert us.tas == pytest.approx(500.0, rel=1e-15)


@pytest.mark.parametrize("call", [
    lambda: airdata.airspeeds_at_pressure_altitude(0.0, 5.0, oat=300.0, cas=100.0),
    lambda: airdata.airspeeds_at_geometric(0.0, [0.0, 1.0], oat=300.0, cas=100.0),
])
def test_an_oat_and_an_offset_together_are_refused(call):
    with pytest.raises(TypeError, match="an offset or an oat, not both"):
        call()


@pytest.mark.parametrize("function, altitude, oat, status", [
    (airdata.airspeeds_at_pressure_altitude, 90000.0, 250.0, "out_of_range"),
    (airdata.airspeeds_at_geometric, 86000.0, 250.0, "out_of_range"),
    (airdata.airspeeds_at_geometric, -5001.0, 250.0, "out_of_range"),
    (airdata.airspeeds_at_geometric, np.nan, 250.0, "not_a_number"),
    (airdata.airspeeds_at_pressure_altitude, 0.0, np.nan, "not_a_number"),
    (airdata.airspeeds_at_pressure_altitude, 0.0, -3.0, "invalid_input"),
    (airdata.airspeeds_at_geometric, 0.0, 0.0, "invalid_input"),
])
def test_what_an_oat_day_refuses(function, altitude, oat, status):
    result = function(np.array([altitude]), oat=oat, cas=100.0, errors="nan")
    assert airdata.Status(int(result.status[0])).name == status
    assert np.isnan(result.tas[0])

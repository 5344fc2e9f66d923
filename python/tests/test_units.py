"""ussa76.units over airdata's one table: the shared table of typed inputs
read as every face reads it, conversions against the units' definitions,
and the unit systems as atmtable prints them."""

import csv
import os
import subprocess
from pathlib import Path

import numpy as np
import pytest

from ussa76 import units

TYPED_INPUTS = Path(os.environ.get("REPO", Path(__file__).resolve().parents[2])) / \
    "tests" / "data" / "typed_inputs.csv"


def typed_inputs():
    with open(TYPED_INPUTS, encoding="utf-8", newline="") as f:
        lines = [line for line in f if line.strip() and not line.startswith("#")]
    return list(csv.DictReader(lines))


ROWS = typed_inputs()


@pytest.mark.parametrize("row", ROWS, ids=[f"{r['text']!r} {r['dimension']}" for r in ROWS])
def test_the_shared_table_of_typed_inputs(row):
    bare = row["bare_unit"] or None
    expected = row["expected"]
    try:
        float(expected)
    except ValueError:
        with pytest.raises(ValueError) as refused:
            units.read(row["text"], row["dimension"], bare)
        assert refused.value.status == expected
        assert "allowed: " in str(refused.value)
        return
    # To the nearest double of the decimal value, as the C++ table test holds it.
    assert units.read(row["text"], row["dimension"], bare) == pytest.approx(
        float(expected), rel=4e-16, abs=0)
    reading = units.parse(row["text"], row["dimension"], bare)
    assert reading.unit == row["unit"] and reading.value == units.read(row["text"],
                                                                        row["dimension"], bare)


def test_the_table_covers_every_kind_of_refusal_and_dimension():
    assert {r["expected"] for r in ROWS} >= {"empty", "not_a_number", "unknown_unit",
                                             "wrong_dimension"}
    assert {r["dimension"] for r in ROWS} >= set(units.DIMENSIONS) - {"density"}


# (value, from, to, expected): from the units' definitions (1 ft = 0.3048 m,
# 1 kt = 1852/3600 m/s, 1 inHg = 3386.389 Pa, 0 degC = 273.15 K).
CONVERSIONS = [
    (1.0, "ft", "m", 0.3048),
    (100.0, "kt", "m/s", 185.2 / 3.6),
    (29.92, "inHg", "hPa", 29.92 * 33.86389),
    (15.0, "degC", "K", 288.15),
    (-40.0, "degF", "degC", -40.0),
    (350.0, "FL", "ft", 35000.0),
]


@pytest.mark.parametrize("value, from_unit, to_unit, expected", CONVERSIONS)
def test_convert(value, from_unit, to_unit, expected):
    assert units.convert(value, from_unit, to_unit) == pytest.approx(expected, rel=1e-14)
    array = units.convert(np.full((2, 2), value), from_unit, to_unit)
    assert array.shape == (2, 2) and array[1, 1] == units.convert(value, from_unit, to_unit)


def test_convert_refuses_unknown_units_and_two_dimensions():
    with pytest.raises(ValueError, match="unknown_unit") as error:
        units.convert(1.0, "parsec", "m")
    assert error.value.status == "unknown_unit"
    with pytest.raises(ValueError, match="wrong_dimension"):
        units.convert(1.0, "hPa", "ft")
    with pytest.raises(ValueError, match="unknown dimension 'lenght'"):
        units.read("5", "lenght", "m")
    with pytest.raises(TypeError):
        units.read(5.0, "length", "m")


def test_the_table_rows():
    feet = [u for u in units.units("length") if u.symbol == "ft"][0]
    assert feet.factor == 0.3048 and "feet" in feet.spellings
    assert {u.dimension for u in units.units()} == set(units.DIMENSIONS) - {
        "temperature_difference"}


def header_units(system, columns):
    """The units atmtable -u `system` heads `columns` with."""
    atmtable = os.environ.get("ATMTABLE")
    if not atmtable:
        pytest.skip("ATMTABLE names the program")
    out = subprocess.run([atmtable, "-u", system, "-f", "csv", "--tas", "100", "-q", columns,
                          "0"], check=True, capture_output=True, text=True).stdout
    return [h.split(" (")[1].rstrip(")") for h in out.splitlines()[0].split(",")]


@pytest.mark.parametrize("system", ["si", "us", "aviation"])
def test_the_systems_are_atmtables(system):
    # TAS a speed, p a pressure, T a temperature, Z a length, rho a density.
    shown = header_units(system, "TAS,p,T,Z,rho")
    mine = units.systems()[system]
    # As the table spells them ("R" is degR's spelling).
    symbol = {s: u.symbol for u in units.units() for s in u.spellings}
    assert [mine[d] for d in ("speed", "pressure", "temperature", "length", "density")] == \
        [symbol[h] for h in shown]

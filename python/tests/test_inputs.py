"""What the functions take: real numbers only (every other kind of input a
TypeError, masked arrays refused), offsets broadcast with the input by
numpy's rules, and from_pressure / from_density with an offset and in US
customary units."""

import datetime
import math
import os
import subprocess
import sys
from decimal import Decimal
from fractions import Fraction
from pathlib import Path

import numpy as np
import pytest

import ussa76
from conftest import SHORT_NAMES, assert_same_arrays, same

FUNCTIONS = [ussa76.at_geometric, ussa76.at_geopotential, ussa76.at_geometric_feet,
             ussa76.at_geopotential_feet, ussa76.from_pressure, ussa76.from_density]

# Inputs that are not real numbers, each refused as the input and as the offset.
REFUSED = [
    ("str", "11000"),
    ("bytes", b"11000"),
    ("str array", np.array(["11000", "0"])),
    ("list of str", ["11000"]),
    ("bytes array", np.array([b"1"])),
    ("datetime64", np.datetime64("2020-01-01")),
    ("datetime64 array", np.array(["2020-01-01"], dtype="datetime64[D]")),
    ("timedelta64", np.timedelta64(5, "s")),
    ("datetime", datetime.datetime(2020, 1, 1)),
    ("complex", 1000 + 0j),
    ("numpy complex", np.complex128(1000)),
    ("complex array", np.array([1000 + 1j])),
    ("object array", np.array([1000.0, None], dtype=object)),
    ("list with None", [1000.0, None]),
    ("None", None),
    ("structured", np.zeros(2, dtype=[("z", float), ("t", float)])),
    ("masked array", np.ma.masked_array([0.0, 1000.0], mask=[False, True])),
    ("dict", {"z": 1.0}),
]


@pytest.mark.parametrize("name, value", REFUSED, ids=[r[0] for r in REFUSED])
@pytest.mark.parametrize("function", FUNCTIONS, ids=lambda f: f.__name__)
def test_inputs_that_are_not_real_numbers_are_type_errors(function, name, value):
    with pytest.raises(TypeError, match="masked arrays are refused" if "masked" in name
                       else "must be a real number or an array of real numbers"):
        function(value)
    with pytest.raises(TypeError, match="offset"):
        function(1000.0, value)


def test_a_masked_array_filled_with_nan_gives_its_masked_elements_not_a_number():
    z = np.ma.masked_array([0.0, 1000.0], mask=[False, True])
    s = ussa76.at_geometric(z.filled(np.nan))
    assert s.status_names.tolist() == ["ok", "not_a_number"]


@pytest.mark.parametrize("value", [11000, True, Fraction(11000), Decimal("11000"),
                                   np.float32(11000), np.int16(11000), np.array([11000], ">i4")],
                         ids=repr)
def test_real_numbers_of_any_type_are_taken(value):
    result = ussa76.at_geometric(value)
    assert same(np.ravel(result.pressure)[0], ussa76.at_geometric(float(value)).pressure)


# (input shape, offset shape, result shape)
SHAPES = [
    ((), (), None),
    ((5,), (), (5,)),
    ((), (5,), (5,)),
    ((5,), (5,), (5,)),
    ((4, 1), (3,), (4, 3)),
    ((1, 3), (4, 1), (4, 3)),
    ((2, 3, 4), (3, 1), (2, 3, 4)),
    ((0,), (), (0,)),
    ((3,), (1, 1), (1, 3)),
    ((), (2, 0), (2, 0)),
]


@pytest.mark.parametrize("x_shape, offset_shape, shape", SHAPES, ids=str)
@pytest.mark.parametrize("function", [ussa76.at_geometric, ussa76.at_geopotential_feet,
                                      ussa76.from_pressure, ussa76.from_density],
                         ids=lambda f: f.__name__)
def test_offsets_broadcast_with_the_input(function, x_shape, offset_shape, shape):
    rng = np.random.default_rng(len(x_shape) * 10 + len(offset_shape))
    z = rng.uniform(0.0, 20000.0, x_shape)
    x = {ussa76.from_pressure: lambda: ussa76.at_geometric(z).pressure,
         ussa76.from_density: lambda: ussa76.at_geometric(z).density,
         ussa76.at_geopotential_feet: lambda: z / 0.3048}.get(function, lambda: z)()
    offset = rng.uniform(-30.0, 30.0, offset_shape)
    x = float(x) if x_shape == () else x
    offset = float(offset) if offset_shape == () else offset
    result = function(x, offset)
    if shape is None:
        assert isinstance(result, ussa76.State)
        return
    assert isinstance(result, ussa76.StateArray) and result.shape == shape
    xs, offsets = np.broadcast_arrays(x, offset)
    for index in np.ndindex(shape):
        alone = function(float(xs[index]), float(offsets[index]))
        for name in SHORT_NAMES:
            assert same(result[name][index], alone[name]), (index, name)


def test_an_offset_that_does_not_broadcast_is_a_value_error():
    with pytest.raises(ValueError, match=r"offset of shape \(3,\) does not broadcast with the "
                       r"input's shape \(4,\)"):
        ussa76.at_geometric(np.zeros(4), np.zeros(3))


# US customary factors worked by hand: 1 lbf/ft^2 = 0.45359237 * 9.80665 / 0.3048^2 Pa,
# 1 slug/ft^3 = (0.45359237 * 9.80665 / 0.3048) / 0.3048^3 kg/m^3.
PA_PER_LBF_FT2 = 0.45359237 * 9.80665 / 0.3048 ** 2
KG_M3_PER_SLUG_FT3 = 0.45359237 * 9.80665 / 0.3048 / 0.3048 ** 3


@pytest.mark.parametrize("p", [101325.0, 50000.0, 5474.889, 12.0])
@pytest.mark.parametrize("offset", [0.0, 15.0, -20.0])
def test_from_pressure_with_an_offset_keeps_the_pressure_altitude(p, offset):
    standard = ussa76.from_pressure(p)
    day = ussa76.from_pressure(p, offset)
    assert day.geometric_altitude == standard.geometric_altitude
    assert day.pressure == pytest.approx(p, rel=1e-12)
    assert day.temperature == pytest.approx(standard.temperature + offset, rel=1e-13)


@pytest.mark.parametrize("z", [-4000.0, 0.0, 8000.0, 30000.0, 70000.0, 85000.0])
@pytest.mark.parametrize("offset", [15.0, -20.0, 40.0])
def test_from_density_with_an_offset_finds_that_days_density(z, offset):
    rho = ussa76.at_geometric(z, offset).density
    day = ussa76.from_density(rho, offset)
    assert day.status == ussa76.Status.ok
    assert day.geometric_altitude == pytest.approx(z, abs=1e-6)
    assert day.density == pytest.approx(rho, rel=1e-12)
    assert day.temperature == pytest.approx(ussa76.at_geometric(z).temperature + offset,
                                            rel=1e-9)


def test_from_density_with_an_offset_outside_that_days_atmosphere():
    above = ussa76.at_geometric(90000.0).density  # reached only above 86 km
    with pytest.raises(ValueError, match="invalid"):
        ussa76.from_density(above, 10.0)
    s = ussa76.from_density([above, 2.0, 1e-30, 0.5], 10.0, errors="nan")
    assert s.status_names.tolist() == ["invalid_offset", "out_of_range", "out_of_range", "ok"]
    assert ussa76.from_density(above).status == ussa76.Status.ok  # the plain standard


@pytest.mark.parametrize("offset", [0.0, 10.0])
def test_pressure_and_density_in_us_units(offset):
    p_us, rho_us = 1000.0, 0.0015  # lbf/ft^2, slug/ft^3
    for function, value, factor in ((ussa76.from_pressure, p_us, PA_PER_LBF_FT2),
                                     (ussa76.from_density, rho_us, KG_M3_PER_SLUG_FT3)):
        us = function(value, offset, units="us")
        si = function(value * factor, offset)
        assert us.units == "us" and si.units == "si"
        assert us.geometric_altitude == pytest.approx(si.geometric_altitude / 0.3048, rel=1e-12)
        assert us.temperature == pytest.approx(si.temperature * 1.8, rel=1e-12)
        array = function([value, value], offset, units="us")
        assert array.units == "us"
        assert_same_arrays(array.pressure, [us.pressure] * 2)
    assert ussa76.from_pressure(p_us, units="us").pressure == pytest.approx(p_us, rel=1e-12)
    with pytest.raises(ValueError, match="range .* lbf/ft\\^2"):
        ussa76.from_pressure(1e9, units="us")
    with pytest.raises(ValueError, match="units must be 'si' or 'us'"):
        ussa76.from_pressure(p_us, units="imperial")


PYTHON_DIR = Path(os.environ.get("REPO", Path(__file__).resolve().parents[2])) / "python"


@pytest.mark.parametrize("missing", ["pybind11", "numpy"])
def test_setup_says_what_to_do_when_pybind11_or_numpy_is_missing(missing):
    # The module hidden from the interpreter, as in one that lacks it.
    hide = (f"import sys; sys.modules[{missing!r}] = None; sys.argv = ['setup.py', '--name']; "
            "exec(compile(open('setup.py').read(), 'setup.py', 'exec'))")
    run = subprocess.run([sys.executable, "-c", hide], cwd=PYTHON_DIR, capture_output=True,
                         text=True, env={**os.environ, "PYTHONDONTWRITEBYTECODE": "1"})
    assert run.returncode == 1
    assert run.stderr.strip() == (
        f"ussa76 needs {missing} in the interpreter that builds it, and {sys.executable} has "
        "none: use Debian's /usr/bin/python3 with python3-pybind11 and python3-numpy "
        "(apt-get install python3-pybind11 python3-numpy).")


# (function, input, offset, keywords): floats of every status, plain and US.
FLOAT_CALLS = [
    (ussa76.at_geometric, 1234.5, 0.0, {}),
    (ussa76.at_geometric, 1234.5, -12.5, {}),
    (ussa76.at_geometric, 250e3, 0, {}),
    (ussa76.at_geometric, 2e6, 0.0, {"errors": "nan"}),
    (ussa76.at_geometric, math.nan, 0.0, {}),
    (ussa76.at_geometric, 90e3, 5.0, {"errors": "nan"}),
    (ussa76.at_geopotential, 20000, 3, {}),
    (ussa76.at_geometric_feet, 35000.0, 0.0, {}),
    (ussa76.at_geopotential_feet, 35000.0, 20.0, {}),
    (ussa76.from_pressure, 30000.0, 0.0, {}),
    (ussa76.from_pressure, 30000.0, 7.0, {}),
    (ussa76.from_pressure, 600.0, 7.0, {"units": "us"}),
    (ussa76.from_pressure, -1.0, 0.0, {"errors": "nan"}),
    (ussa76.from_density, 0.5, 0.0, {}),
    (ussa76.from_density, 0.5, -15.0, {}),
    (ussa76.from_density, 0.001, 0.0, {"units": "us"}),
]


@pytest.mark.parametrize("function, x, offset, keywords", FLOAT_CALLS, ids=str)
def test_a_float_gives_what_a_one_element_array_gives(function, x, offset, keywords):
    # Python floats take a path of their own, without arrays.
    state = function(x, offset, **keywords)
    element = function(np.array([x], dtype=float), offset, **keywords)
    assert isinstance(state, ussa76.State) and state.units == element.units
    assert state.status == element.status[0]
    for name in SHORT_NAMES:
        assert same(state[name], element[name][0]), name
        assert type(state[name]) is float, name


@pytest.mark.parametrize("function, x, offset", [(ussa76.at_geometric, 2e6, 0.0),
                                                 (ussa76.at_geometric, 90e3, 5.0),
                                                 (ussa76.from_density, 10.0, 0.0)])
def test_a_failing_float_raises_as_a_numpy_scalar_does(function, x, offset):
    with pytest.raises(ValueError) as plain:
        function(x, offset)
    with pytest.raises(ValueError) as numpy_scalar:
        function(np.float64(x), np.float64(offset))
    assert str(plain.value) == str(numpy_scalar.value)

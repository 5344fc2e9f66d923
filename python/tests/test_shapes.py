"""Arrays in, arrays of the same shape out; each element exactly what the
scalar call gives, whatever the input's layout and dtype."""

from decimal import Decimal
from fractions import Fraction

import numpy as np
import pytest

import ussa76
from conftest import ALTITUDES, SHORT_NAMES, assert_same_arrays, same


def scalar_states(values):
    return [ussa76.at_geometric(float(v)) for v in np.ravel(values)]


def assert_matches_scalars(result, values):
    """Every quantity and status of an array result equals the scalar calls'."""
    states = scalar_states(values)
    shape = np.shape(values)
    assert result.status.dtype == np.int8 and result.status.shape == shape
    assert list(result.status.ravel()) == [int(s.status) for s in states]
    for q in ussa76.quantities():
        column = getattr(result, q.field_name)
        assert column.dtype == np.float64 and column.shape == shape, q.short_name
        expected = [getattr(s, q.field_name) for s in states]
        assert_same_arrays(column.ravel(), expected, q.short_name)


LAYOUTS = [
    ("list", list(ALTITUDES)),
    ("1-d", ALTITUDES),
    ("2-d", ALTITUDES.reshape(2, 11)),
    ("3-d", ALTITUDES.reshape(2, 11, 1)),
    ("every other element", np.repeat(ALTITUDES, 2)[::2]),
    ("reversed", ALTITUDES[::-1]),
    ("transposed", ALTITUDES.reshape(2, 11).T),
    ("column of a Fortran-order array", np.asfortranarray(ALTITUDES.reshape(11, 2))[:, 1]),
    ("strided 2-d view", np.repeat(ALTITUDES, 3).reshape(6, 11)[::3, ::1]),
    ("int64", np.array([-5000, 0, 11000, 86000, 1000000])),
    ("float32", ALTITUDES.astype(np.float32)),
    ("big-endian", ALTITUDES.astype(">f8")),
]


@pytest.mark.parametrize("name, values", LAYOUTS, ids=[row[0] for row in LAYOUTS])
def test_array_layouts_give_the_scalar_results(name, values):
    assert_matches_scalars(ussa76.at_geometric(values), values)


def test_zero_dimensional_array_gives_zero_dimensional_arrays():
    result = ussa76.at_geometric(np.array(11000.0))
    assert isinstance(result, ussa76.StateArray)
    assert result.temperature.shape == () and result.status.shape == ()
    assert same(float(result.density), ussa76.at_geometric(11000.0).density)


def test_empty_input_gives_empty_arrays():
    result = ussa76.at_geometric(np.zeros((0, 3)))
    assert result.shape == (0, 3) and result.pressure.shape == (0, 3)


@pytest.mark.parametrize("scalar", [11000.0, 11000, np.float64(11000.0), np.float32(11000.0),
                                    np.int32(11000), Fraction(11000), Decimal("11000")],
                         ids=repr)
def test_scalars_give_a_state_of_floats(scalar):
    state = ussa76.at_geometric(scalar)
    assert isinstance(state, ussa76.State)
    assert state.status == ussa76.Status.ok and isinstance(state.status, ussa76.Status)
    for name in SHORT_NAMES:
        assert type(state[name]) is float, name
    assert state.pressure == ussa76.at_geometric(np.array([11000.0])).pressure[0]


def test_other_functions_take_arrays_alike():
    # Inside the range: the ends, converted, may round to just outside it.
    metres = ALTITUDES[1:-1].reshape(4, 5)
    feet = metres / 0.3048
    pressures = ussa76.at_geometric(metres).pressure
    densities = ussa76.at_geometric(metres).density
    geopotential = ussa76.at_geometric(metres).geopotential_altitude
    rows = [
        (ussa76.at_geopotential, geopotential),
        (ussa76.at_geometric_feet, feet),
        (ussa76.at_geopotential_feet, geopotential / 0.3048),
        (ussa76.from_pressure, pressures),
        (ussa76.from_density, densities),
    ]
    for function, values in rows:
        result = function(values)
        assert result.shape == values.shape, function.__name__
        for index in np.ndindex(values.shape):
            state = function(float(values[index]))
            for name in SHORT_NAMES:
                assert same(result[name][index], state[name]), (function.__name__, index, name)


def test_offset_applies_to_every_element():
    values = np.array([0.0, 5000.0, 85000.0])
    result = ussa76.at_geometric(values, offset=15.0)
    for z, t in zip(values, result.temperature):
        assert t == ussa76.at_geometric(z, 15.0).temperature


def test_results_are_read_only_and_inputs_untouched():
    values = ALTITUDES.copy()
    result = ussa76.at_geometric(values)
    with pytest.raises(ValueError):
        result.temperature[0] = 0.0
    with pytest.raises(ValueError):
        result.status[0] = 0
    assert_same_arrays(values, ALTITUDES)

"""Inputs the standard does not cover, under the one error policy: by
default an element out of range or with an invalid offset raises ValueError
naming the range and how many elements, for scalars and arrays alike; with
errors="nan" such elements get NaN quantities and their status beside the
good ones. A NaN input or offset is missing data: not_a_number, never an
error."""

import math
import re

import numpy as np
import pytest

import ussa76
from conftest import SHORT_NAMES, same

OK = ussa76.Status.ok
OUT = ussa76.Status.out_of_range
NAN = ussa76.Status.not_a_number
OFFSET = ussa76.Status.invalid_offset

below = np.nextafter(-5000.0, -math.inf)
above = np.nextafter(1e6, math.inf)

# (function, input, offset, expected status)
ROWS = [
    (ussa76.at_geometric, 0.0, 0.0, OK),
    (ussa76.at_geometric, math.nan, 0.0, NAN),
    (ussa76.at_geometric, below, 0.0, OUT),
    (ussa76.at_geometric, -5000.0, 0.0, OK),
    (ussa76.at_geometric, 1e6, 0.0, OK),
    (ussa76.at_geometric, above, 0.0, OUT),
    (ussa76.at_geometric, math.inf, 0.0, OUT),
    (ussa76.at_geometric, -math.inf, 0.0, OUT),
    (ussa76.at_geometric, 5000.0, 10.0, OK),
    (ussa76.at_geometric, 90000.0, 10.0, OFFSET),
    (ussa76.at_geometric, 5000.0, -400.0, OFFSET),
    (ussa76.at_geometric, 5000.0, math.nan, NAN),
    (ussa76.at_geometric, 5000.0, ussa76.max_temperature_offset, OK),
    (ussa76.at_geometric, 5000.0, -ussa76.max_temperature_offset, OFFSET),
    (ussa76.at_geometric, 5000.0, np.nextafter(ussa76.max_temperature_offset, 2e3), OFFSET),
    (ussa76.at_geometric, 5000.0, math.inf, OFFSET),
    (ussa76.at_geopotential, 2e6, 0.0, OUT),
    (ussa76.at_geometric_feet, 1e6 / 0.3048 * 1.001, 0.0, OUT),
    (ussa76.from_pressure, 0.0, None, OUT),
    (ussa76.from_pressure, -1.0, None, OUT),
    (ussa76.from_pressure, 1e6, None, OUT),
    (ussa76.from_pressure, math.inf, None, OUT),
    (ussa76.from_pressure, math.nan, None, NAN),
    (ussa76.from_density, 0.0, None, OUT),
    (ussa76.from_density, 10.0, None, OUT),
    (ussa76.from_density, math.nan, None, NAN),
]


def call(function, values, offset, **keywords):
    return function(values, **keywords) if offset is None else function(values, offset,
                                                                         **keywords)


def good_input(function):
    return {ussa76.from_pressure: 5000.0, ussa76.from_density: 0.1}.get(function, 1000.0)


@pytest.mark.parametrize("function, value, offset, status", ROWS)
def test_bad_elements_beside_good_ones(function, value, offset, status):
    good = good_input(function)
    result = call(function, np.array([good, value, good]), offset, errors="nan")
    alone = call(function, np.array([good]), offset, errors="nan")
    assert result.status.tolist() == [alone.status[0], status, alone.status[0]]
    for name in SHORT_NAMES:
        if status != OK:
            assert math.isnan(result[name][1]), name
        assert same(result[name][0], alone[name][0]), name
        assert same(result[name][2], alone[name][0]), name


@pytest.mark.parametrize("function, value, offset, status",
                         [row for row in ROWS if row[3] in (OUT, OFFSET)])
def test_scalar_out_of_range_or_bad_offset_raises(function, value, offset, status):
    with pytest.raises(ValueError) as error:
        call(function, value, offset)
    message = str(error.value)
    if status == OUT:
        assert "outside the standard's range" in message
    else:
        assert message.startswith(f"temperature offset {offset!r} K is invalid at "), message


@pytest.mark.parametrize("function, value, offset, status",
                         [row for row in ROWS if row[3] in (OUT, OFFSET)])
def test_array_out_of_range_or_bad_offset_raises_with_the_count(function, value, offset,
                                                                status):
    good = good_input(function)
    values = np.array([[good, value, value], [good, good, value]])
    bad = np.array([[False, True, True], [False, False, True]])
    if status == OFFSET:  # the offset at the bad elements only
        offset = np.where(bad, offset, 0.0)
    with pytest.raises(ValueError) as error:
        call(function, values, offset)
    message = str(error.value)
    if status == OUT:
        assert message.startswith("3 of 6 elements are outside the standard's range "), message
    else:
        first = float(offset[0, 1])
        assert message.startswith("3 of 6 elements have an invalid temperature offset; "
                                  f"the first, at index (0, 1), is {first!r} K at "), message
    assert "at index (0, 1)" in message and "errors='nan'" in message, message


def test_the_count_and_first_index_of_a_large_array_with_bad_elements_far_in():
    # Bad elements only after several thousand good ones, in blocks the
    # summary of statuses otherwise counts whole.
    values = np.full((100, 100), 1000.0)
    values.flat[5000] = 2e6
    values.flat[9999] = -1e5
    with pytest.raises(ValueError) as error:
        ussa76.at_geometric(values)
    message = str(error.value)
    assert message.startswith("2 of 10000 elements are outside the standard's range "), message
    assert "at index (50, 0)" in message, message


@pytest.mark.parametrize("function, value, offset, status",
                         [row for row in ROWS if row[3] in (OUT, OFFSET)])
def test_errors_nan_gives_a_scalar_its_status(function, value, offset, status):
    state = call(function, value, offset, errors="nan")
    assert isinstance(state, ussa76.State) and state.status == status
    assert all(math.isnan(state[name]) for name in SHORT_NAMES)


@pytest.mark.parametrize("errors", ["raise", "nan"])
@pytest.mark.parametrize("function", [ussa76.at_geometric, ussa76.at_geopotential,
                                      ussa76.from_pressure, ussa76.from_density])
def test_nan_input_or_offset_is_missing_data_never_an_error(function, errors):
    for state in (function(math.nan, errors=errors),
                  function(good_input(function), math.nan, errors=errors)):
        assert state.status == NAN
        assert all(math.isnan(state[name]) for name in SHORT_NAMES)
    result = function([good_input(function), math.nan], [0.0, 0.0], errors=errors)
    assert result.status.tolist() == [OK, NAN]
    result = function([good_input(function)] * 2, [math.nan, 0.0], errors=errors)
    assert result.status.tolist() == [NAN, OK]


def test_out_of_range_is_reported_before_a_bad_offset():
    with pytest.raises(ValueError, match="1 of 2 elements are outside"):
        ussa76.at_geometric([2e6, 90000.0], 5.0)


def test_errors_must_be_raise_or_nan():
    for bad in ("ignore", None, "NaN", 1):
        with pytest.raises(ValueError, match="errors must be 'raise' or 'nan'"):
            ussa76.at_geometric(0.0, errors=bad)


# The message names the range: (function, input, its start, the range's ends).
MESSAGES = [
    (ussa76.at_geometric, 2e6, "geometric altitude 2000000.0 m", -5000.0, 1e6, "m"),
    (ussa76.at_geometric_feet, -20000.0, "geometric altitude -20000.0 ft",
     -5000.0 / 0.3048, 1e6 / 0.3048, "ft"),
    (ussa76.at_geopotential, -6000.0, "geopotential altitude -6000.0 m'",
     6356766.0 * -5000.0 / (6356766.0 - 5000.0), 6356766.0 * 1e6 / (6356766.0 + 1e6), "m'"),
]


@pytest.mark.parametrize("function, value, start, low, high, unit", MESSAGES)
def test_scalar_error_names_the_range(function, value, start, low, high, unit):
    with pytest.raises(ValueError) as error:
        function(value)
    match = re.fullmatch(re.escape(start) + r" is outside the standard's range (\S+) to (\S+) "
                         + re.escape(unit), str(error.value))
    assert match, str(error.value)
    assert float(match.group(1)) == pytest.approx(low, rel=1e-12)
    assert float(match.group(2)) == pytest.approx(high, rel=1e-12)


def test_range_of_the_inverse_functions_comes_from_the_ends_of_the_range():
    top, bottom = ussa76.at_geometric(1e6), ussa76.at_geometric(-5000.0)
    with pytest.raises(ValueError) as error:
        ussa76.from_pressure(-1.0)
    assert f"range {top.pressure!r} to {bottom.pressure!r} Pa" in str(error.value)
    with pytest.raises(ValueError) as error:
        ussa76.from_density(1e3)
    assert f"range {top.density!r} to {bottom.density!r} kg/m^3" in str(error.value)


def test_an_array_with_every_kind_of_bad_element_does_not_raise_with_errors_nan():
    values = np.array([[math.nan, -1e9], [math.inf, 1e9]])
    result = ussa76.at_geometric(values, 5.0, errors="nan")
    assert result.status.tolist() == [[NAN, OUT], [OUT, OUT]]
    assert np.isnan(result.pressure).all()


def test_an_integer_too_large_for_a_float_is_an_overflow_error():
    with pytest.raises(OverflowError):
        ussa76.at_geometric(10 ** 400)

"""Results behave like numpy's: len, indexing (a State for one element, a
StateArray for slices, masks and index arrays), iteration, a readable repr,
both names of a quantity, units, Status names, pickle and deepcopy (across
a real process pool too)."""

import concurrent.futures
import copy
import inspect
import math
import multiprocessing
import pickle

import numpy as np
import pytest

import ussa76
from conftest import ALTITUDES, SHORT_NAMES, assert_same_arrays, same

GRID = ALTITUDES.reshape(2, 11)


def assert_same_result(a, b, what=""):
    assert type(a) is type(b) and a.units == b.units, what
    if isinstance(a, ussa76.State):
        assert a.status == b.status, what
        assert all(same(a[n], b[n]) for n in SHORT_NAMES), what
        return
    assert a.shape == b.shape, what
    assert_same_arrays(a.status, b.status, f"{what}: status")
    for name in SHORT_NAMES:
        assert_same_arrays(a[name], b[name], f"{what}: {name}")


def states_of(values):
    return [ussa76.at_geometric(float(v)) for v in np.ravel(values)]


def test_len_and_integer_index_give_states():
    s = ussa76.at_geometric(ALTITUDES)
    assert len(s) == len(ALTITUDES) and s.size == len(ALTITUDES) and s.ndim == 1
    for i in (0, 5, -1):
        assert_same_result(s[i], ussa76.at_geometric(float(ALTITUDES[i])), i)
        assert_same_result(s[np.int64(i)], s[i], i)
    with pytest.raises(IndexError):
        s[len(ALTITUDES)]


# (key, what numpy indexing of the altitudes gives for it)
KEYS = [
    ("slice", slice(1, 3)),
    ("stepped slice", slice(None, None, -3)),
    ("mask", ALTITUDES > 86000.0),
    ("index array", np.array([3, 0, 3, -1])),
    ("index list", [2, 4]),
    ("empty mask", np.zeros(len(ALTITUDES), dtype=bool)),
    ("new axis", (None, slice(0, 4))),
]


@pytest.mark.parametrize("name, key", KEYS, ids=[k[0] for k in KEYS])
def test_slices_masks_and_index_arrays_give_state_arrays(name, key):
    part = ussa76.at_geometric(ALTITUDES)[key]
    assert isinstance(part, ussa76.StateArray)
    assert_same_result(part, ussa76.at_geometric(ALTITUDES[key]), name)
    with pytest.raises(ValueError):
        part.pressure[...] = 0.0  # still read-only


def test_two_dimensional_results_index_like_numpy():
    s = ussa76.at_geometric(GRID)
    assert len(s) == 2 and s.shape == (2, 11)
    assert_same_result(s[1], ussa76.at_geometric(GRID[1]), "row")
    assert_same_result(s[:, 3], ussa76.at_geometric(GRID[:, 3]), "column")
    assert_same_result(s[1, 3], ussa76.at_geometric(float(GRID[1, 3])), "element")
    assert_same_result(s[GRID > 0.0], ussa76.at_geometric(GRID[GRID > 0.0]), "mask")
    assert_same_result(s[..., -1], ussa76.at_geometric(GRID[..., -1]), "ellipsis")


def test_iteration_gives_states_and_rows():
    states = list(ussa76.at_geometric(ALTITUDES))
    assert len(states) == len(ALTITUDES)
    for state, expected in zip(states, states_of(ALTITUDES)):
        assert_same_result(state, expected)
    rows = list(ussa76.at_geometric(GRID))
    assert [r.shape for r in rows] == [(11,), (11,)]
    zero = ussa76.at_geometric(np.array(0.0))
    with pytest.raises(TypeError):
        len(zero)
    with pytest.raises(TypeError):
        iter(zero)


def test_quantities_by_short_name_and_by_attribute():
    for result in (ussa76.at_geometric(11000.0), ussa76.at_geometric(GRID)):
        for q in ussa76.quantities():
            by_short, by_field = result[q.short_name], result[q.field_name]
            assert_same_arrays(by_short, getattr(result, q.field_name), q.short_name)
            assert_same_arrays(by_field, by_short, q.field_name)


def test_repr_shows_a_few_values_of_every_quantity_with_its_unit():
    s = ussa76.at_geometric(np.linspace(0.0, 80000.0, 1001))
    text = repr(s)
    lines = text.splitlines()
    assert text.endswith(")") and len(lines) == 2 + len(SHORT_NAMES)
    assert lines[0] == "StateArray(shape=(1001,), units='si', ok=1001,"
    assert lines[1].split()[:2] == ["status", "[ok"]
    for q, line in zip(ussa76.quantities(), lines[2:]):
        words = line.split()
        assert words[0] == q.short_name and line.endswith((f" {q.si_unit}", f" {q.si_unit})")), line
        assert "..." in line, line  # summarised, as numpy does
    assert "288.15" in lines[4] and "1.013250e+05" in lines[6]  # T and p at sea level
    state = repr(ussa76.at_geometric(0.0))
    assert state.startswith("State(status=ok, units='si', Z=0.0, T=288.15, p=101325.0, ")
    bad = repr(ussa76.at_geometric([0.0, 2e6, math.nan], errors="nan"))
    assert bad.startswith("StateArray(shape=(3,), units='si', ok=1, out_of_range=1, "
                          "not_a_number=1,")


def test_status_names():
    s = ussa76.at_geometric([0.0, 2e6, math.nan, 90000.0], 5.0, errors="nan")
    assert s.status_names.tolist() == ["ok", "out_of_range", "not_a_number", "invalid_offset"]
    assert [ussa76.Status(v).name for v in s.status] == s.status_names.tolist()
    assert str(s[0].status) == "ok" and s[3].status is ussa76.Status.invalid_offset
    assert [int(m) for m in ussa76.Status] == [0, 1, 2, 3]


def test_us_results_know_their_units():
    si = ussa76.at_geometric(GRID)
    us = si.to_us_customary()
    assert si.units == "si" and us.units == "us" and us[0, 0].units == "us"
    assert us.temperature[0, 2] == 288.15 * 1.8
    for result in (us, us[0, 2], ussa76.from_pressure(2000.0, units="us")):
        with pytest.raises(ValueError, match="already in US customary units"):
            result.to_us_customary()
        with pytest.raises(ValueError, match="already in US customary units"):
            ussa76.to_us_customary(result)
    with pytest.raises(TypeError):
        ussa76.to_us_customary(GRID)
    assert any(line.endswith(" ft") for line in repr(us).splitlines())


RESULTS = [
    ("state", lambda: ussa76.at_geometric(11000.0)),
    ("bad state", lambda: ussa76.at_geometric(2e6, errors="nan")),
    ("US state", lambda: ussa76.at_geometric(400e3).to_us_customary()),
    ("1-d", lambda: ussa76.at_geometric(ALTITUDES)),
    ("2-d US", lambda: ussa76.at_geometric(GRID, 5.0, errors="nan").to_us_customary()),
    ("0-d", lambda: ussa76.at_geometric(np.array(100.0))),
]


@pytest.mark.parametrize("name, make", RESULTS, ids=[r[0] for r in RESULTS])
def test_pickle_and_deepcopy(name, make):
    result = make()
    for protocol in range(pickle.HIGHEST_PROTOCOL + 1):
        assert_same_result(pickle.loads(pickle.dumps(result, protocol)), result, protocol)
    for copied in (copy.deepcopy(result), copy.copy(result)):
        assert_same_result(copied, result, name)
    if isinstance(result, ussa76.StateArray):
        back = pickle.loads(pickle.dumps(result))
        with pytest.raises(ValueError):
            back.temperature[...] = 0.0  # read-only again after the trip
        assert not np.shares_memory(copy.deepcopy(result).pressure, result.pressure)


def profile(z):
    """Run in a worker process; the result travels back pickled."""
    return ussa76.at_geometric(z, errors="nan", threads=1)


def test_results_cross_a_real_process_pool():
    chunks = np.array_split(np.concatenate([ALTITUDES, [2e6, math.nan]]), 3)
    # A fresh interpreter per worker: the classes must import there by name.
    context = multiprocessing.get_context("spawn")
    with concurrent.futures.ProcessPoolExecutor(2, mp_context=context) as pool:
        results = list(pool.map(profile, chunks))
        state = pool.submit(ussa76.at_geometric, 11000.0).result()
    for chunk, result in zip(chunks, results):
        assert_same_result(result, profile(chunk))
    assert_same_result(state, ussa76.at_geometric(11000.0))


def test_version_and_help_show_functions_with_signatures():
    assert isinstance(ussa76.__version__, str) and ussa76.__version__[0].isdigit()
    for function in (ussa76.at_geometric, ussa76.at_geopotential, ussa76.at_geometric_feet,
                     ussa76.at_geopotential_feet, ussa76.from_pressure, ussa76.from_density,
                     ussa76.to_us_customary):
        assert inspect.isfunction(function), function
        assert "threads" in inspect.signature(function).parameters
        assert "PyCapsule" not in function.__doc__
    signature = str(inspect.signature(ussa76.from_pressure))
    assert signature == ("(p, offset=0.0, *, units='si', quantities=None, errors='raise', "
                         "threads=None)")
    for doc in (ussa76.at_geometric.__doc__, ussa76.from_density.__doc__):
        for word in ("not_a_number", "invalid_offset", "out_of_range", "errors", "kg/m^3"):
            assert word in doc, word


# Statuses no result holds, in a pickle's state: refused when it is loaded.
FORGED = [
    ("StateArray 99", lambda: ussa76.at_geometric(ALTITUDES[:2]), 99),
    ("StateArray -5", lambda: ussa76.at_geometric(ALTITUDES[:2]), -5),
    ("Airspeeds 99", lambda: ussa76.airdata.airspeeds([90000.0, 80000.0], 280.0, cas=100.0), 99),
    ("Airspeeds -5", lambda: ussa76.airdata.airspeeds([90000.0, 80000.0], 280.0, cas=100.0), -5),
]


@pytest.mark.parametrize("name, make, code", FORGED, ids=[f[0] for f in FORGED])
def test_a_pickle_with_an_unknown_status_is_refused_when_loaded(name, make, code):
    rebuild, args = make().__reduce__()
    status = np.array(args[1])
    status[1] = code

    class Forged:
        def __reduce__(self):
            return rebuild, args[:1] + (status,) + args[2:]

    forged = pickle.dumps(Forged())
    with pytest.raises(ValueError, match=f"statuses are 0 to 3 .*, not {code}"):
        pickle.loads(forged)
    with pytest.raises(ValueError, match="is not a valid Status"):
        ussa76.State(ussa76.at_geometric(0.0)._values, code)

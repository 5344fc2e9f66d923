"""quantities=: a result of the quantities named alone.

Every value is compared to the last bit with the single call at the same
element (a Python float through the function, which runs the library's
one-altitude call), every status with its status: the altitude functions
run on the library's batch path when quantities= is given, the others
copy what is asked for out of whole States, and neither may change a bit.
The result then behaves as a whole one does for what it holds, and refuses
the rest with a KeyError naming what it holds."""

import copy
import functools
import math
import pickle

import numpy as np
import pytest

import ussa76
from conftest import ALTITUDES, SHORT_NAMES, assert_same_arrays, same
from memory_peak import peak_bytes

# Selections that visit each group of the batch's loop (the basis, the
# kinetic quantities, the transport ones, all of them) and the upper
# atmosphere's species, by short name and by attribute.
SELECTIONS = {
    "T p rho": ("T", "p", "rho"),
    "every quantity": tuple(SHORT_NAMES),
    "kinetic": ("Hp", "sw", "V", "nu", "L"),
    "transport": ("a", "mu", "eta", "k"),
    "species and Z": ("Z", "nN2", "nH"),
    "attributes, out of order": ("density", "temperature", "geopotential_altitude"),
}


def elements(values, count, seed):
    """`count` elements drawn from `values`, each nudged a little (so that
    the batch's blocks and chunks see mixed bands), with NaN among them."""
    rng = np.random.default_rng(seed)
    out = rng.choice(values, count) * (1.0 + rng.uniform(-1e-3, 1e-3, count))
    out[::53] = np.nan
    return out


# Each function with inputs visiting every band of the standard, out of
# range on both sides and NaN; more elements than one block of the batch.
ALTITUDE_INPUTS = np.concatenate([ALTITUDES, [-5001.0, 1000001.0, -1e9, np.inf]])
FEET_INPUTS = ALTITUDE_INPUTS / 0.3048
PRESSURES = ussa76.at_geometric(ALTITUDES).pressure
DENSITIES = ussa76.at_geometric(ALTITUDES).density
FUNCTIONS = {
    "at_geometric": (ussa76.at_geometric, ALTITUDE_INPUTS, {}),
    "at_geopotential": (ussa76.at_geopotential, ALTITUDE_INPUTS, {}),
    "at_geometric_feet": (ussa76.at_geometric_feet, FEET_INPUTS, {}),
    "at_geopotential_feet": (ussa76.at_geopotential_feet, FEET_INPUTS, {}),
    "from_pressure": (ussa76.from_pressure, np.append(PRESSURES, [0.0, 2e5]), {}),
    "from_density": (ussa76.from_density, np.append(DENSITIES, [-1.0, 3.0]), {}),
    "from_pressure us": (ussa76.from_pressure, np.append(PRESSURES, 1.0) * 0.0208854,
                         {"units": "us"}),
}

# Offsets: none, all zero (negative zero too), and zero but for a run of
# nonzero, invalid and NaN ones, so that blocks of the batch and blocks of
# single calls alternate within one call.
COUNT = 3 * 1024 + 17


def mixed_offsets():
    offsets = np.zeros(COUNT)
    offsets[1000:1400] = 15.0
    offsets[2000] = np.nan
    offsets[2500] = 2000.0
    offsets[3000:] = -0.0
    return offsets


OFFSETS = {"none": lambda: 0.0, "negative zero": lambda: -0.0, "mixed": mixed_offsets}


@functools.lru_cache(maxsize=None)
def single_calls(function_name, offset):
    """The inputs, offsets and the single call's State at each element."""
    function, values, keywords = FUNCTIONS[function_name]
    inputs = elements(values, COUNT, seed=len(function_name))
    offsets = np.broadcast_to(OFFSETS[offset](), inputs.shape)
    states = [function(float(x), float(dt), errors="nan", **keywords)
              for x, dt in zip(inputs, offsets)]
    return inputs, OFFSETS[offset](), states


@pytest.mark.parametrize("selection", SELECTIONS)
@pytest.mark.parametrize("offset", OFFSETS)
@pytest.mark.parametrize("function_name", FUNCTIONS)
def test_each_element_is_the_single_call(function_name, offset, selection):
    function, _, keywords = FUNCTIONS[function_name]
    inputs, offsets, states = single_calls(function_name, offset)
    names = SELECTIONS[selection]
    result = function(inputs, offsets, quantities=names, errors="nan", threads=3, **keywords)
    assert result.held == tuple(q.short_name for q in ussa76.quantities()
                                if q.short_name in names or q.field_name in names)
    assert_same_arrays(result.status, [int(s.status) for s in states], "status")
    for name in result.held:
        assert_same_arrays(result[name], [s[name] for s in states], name)


@pytest.mark.parametrize("function_name", ["at_geometric", "at_geopotential", "from_density"])
def test_any_number_of_threads_gives_the_whole_results_bits(function_name):
    # The whole result (no quantities=) is computed by whole States, a
    # path of its own: the held quantities must be its values.
    function, values, _ = FUNCTIONS[function_name]
    inputs = elements(values, 3 * 65536 + 77, seed=7)
    whole = function(inputs, errors="nan", threads=1)
    for threads in (1, 2, 5, None):
        part = function(inputs, quantities=("T", "p", "rho", "a"), errors="nan",
                        threads=threads)
        assert_same_arrays(part.status, whole.status, f"{threads}: status")
        for name in ("T", "p", "rho", "a"):
            assert_same_arrays(part[name], whole[name], f"{threads}: {name}")


def test_default_holds_every_quantity():
    assert ussa76.at_geometric([0.0]).held == tuple(SHORT_NAMES)
    assert ussa76.at_geometric(0.0).held == tuple(SHORT_NAMES)


@pytest.fixture
def tpr():
    """A result of T, p and rho over a few altitudes, one of them NaN."""
    return ussa76.at_geometric(np.array([0.0, 11000.0, np.nan, 90000.0]),
                               quantities=("T", "p", "rho"))


# What a T, p, rho result is asked for that it does not hold.
MISSING = [("a", lambda s: s["a"]), ("speed_of_sound", lambda s: s["speed_of_sound"]),
           ("speed_of_sound", lambda s: s.speed_of_sound), ("n_H", lambda s: s.n_H)]


@pytest.mark.parametrize("name, ask", MISSING, ids=[m[0] + str(k) for k, m in enumerate(MISSING)])
@pytest.mark.parametrize("part", ["array", "element", "slice", "scalar call"])
def test_another_quantity_is_a_key_error_naming_what_it_holds(tpr, part, name, ask):
    result = {"array": tpr, "element": tpr[1], "slice": tpr[1:],
              "scalar call": ussa76.at_geometric(11000.0, quantities=("p", "T", "rho"))}[part]
    with pytest.raises(KeyError) as raised:
        ask(result)
    message = str(raised.value)
    assert repr(name) in message and "T, p, rho" in message, message
    assert not hasattr(result, "speed_of_sound")
    assert getattr(result, "speed_of_sound", None) is None
    assert hasattr(result, "density")


def test_it_holds_what_it_was_asked_for(tpr):
    whole = ussa76.at_geometric(np.array([0.0, 11000.0, np.nan, 90000.0]))
    assert tpr.held == ("T", "p", "rho")
    for name, attribute in (("T", "temperature"), ("p", "pressure"), ("rho", "density")):
        assert_same_arrays(tpr[name], whole[name], name)
        assert_same_arrays(getattr(tpr, attribute), whole[name], attribute)
        assert not tpr[name].flags.writeable
    assert_same_arrays(tpr.status, whole.status, "status")
    assert tpr[0] == ussa76.at_geometric(0.0, quantities=["rho", "T", "p", "T"])
    assert tpr[0] != whole[0]  # a State of three quantities is not one of all
    assert "rho=" in repr(tpr[0]) and "a=" not in repr(tpr[0])
    assert "rho" in repr(tpr) and " a " not in repr(tpr)


UNKNOWN = ["Temp", "t", "", "status", 5, None]


@pytest.mark.parametrize("name", UNKNOWN)
def test_unknown_names_are_refused_as_the_core_refuses_them(name):
    # The core's sentence, as a whole result's s[name] gives it.
    with pytest.raises(KeyError) as whole:
        ussa76.at_geometric(0.0)[name]
    with pytest.raises(KeyError) as refused:
        ussa76.at_geometric([0.0, 1.0], quantities=("T", name))
    assert str(refused.value) == str(whole.value)
    assert repr(name) in str(refused.value)
    for q in ussa76.quantities():
        assert q.short_name in str(refused.value)
    with pytest.raises(KeyError):
        ussa76.at_geometric(0.0, quantities=(name,))  # the scalar path refuses alike


@pytest.mark.parametrize("bad", ["T", b"rho", 3, 2.5])
def test_quantities_is_a_sequence_of_names(bad):
    with pytest.raises(TypeError, match="quantities: a sequence of names"):
        ussa76.at_geometric([0.0], quantities=bad)


def test_only_the_quantities_asked_for_are_allocated():
    count = 100_000
    z = np.linspace(-5000.0, 86000.0, count)
    peak = peak_bytes(lambda: ussa76.at_geometric(z, quantities=("T", "p", "rho")))
    outputs = count * (3 * 8 + 1)
    assert outputs <= peak <= outputs + 64 * 1024, peak
    p = np.full(count, 5e4)
    peak = peak_bytes(lambda: ussa76.from_pressure(p, quantities=("Z",)))
    outputs = count * (8 + 1)
    assert outputs <= peak <= outputs + 64 * 1024, peak


def test_no_quantity_is_the_status_alone():
    result = ussa76.at_geometric([0.0, np.nan, 2e6], quantities=(), errors="nan")
    assert result.held == ()
    assert list(result.status) == [0, 2, 1]
    assert list(result.to_pandas().columns) == ["status"]
    with pytest.raises(KeyError, match="no quantity"):
        result["T"]


def test_frames_hold_what_it_holds(tpr):
    frame = tpr.to_pandas()
    assert list(frame.columns) == ["T", "p", "rho", "status"]
    assert frame.attrs["units"] == {"T": "K", "p": "Pa", "rho": "kg/m^3"}
    assert_same_arrays(frame["p"], tpr.pressure, "frame p")
    dataset = tpr.to_xarray()
    assert set(dataset.data_vars) == {"T", "p", "rho", "status"}
    assert dataset["rho"].attrs["units"] == "kg/m^3"
    assert_same_arrays(dataset.coords["Z"], [0.0, 11000.0, np.nan, 90000.0], "coordinate")
    assert_same_arrays(dataset["T"], tpr.temperature, "dataset T")


def test_copies_pickles_and_us_units_keep_what_it_holds(tpr):
    for other in (pickle.loads(pickle.dumps(tpr)), copy.deepcopy(tpr)):
        assert other.held == tpr.held
        for name in tpr.held:
            assert_same_arrays(other[name], tpr[name], name)
        with pytest.raises(KeyError):
            other["a"]
    state = pickle.loads(pickle.dumps(tpr[1]))
    assert state == tpr[1] and state.held == ("T", "p", "rho")
    us = tpr.to_us_customary()
    whole_us = ussa76.at_geometric(np.array([0.0, 11000.0, np.nan, 90000.0])).to_us_customary()
    assert us.units == "us" and us.held == tpr.held
    for name in tpr.held:
        assert_same_arrays(us[name], whole_us[name], name)
    assert tpr[1].to_us_customary() == us[1]
    assert tpr[1]._asdict() == {n: tpr[1][n] for n in ("T", "p", "rho")}


def test_labels_pint_and_dask_hold_what_it_holds():
    pd = pytest.importorskip("pandas")
    xr = pytest.importorskip("xarray")
    da = pytest.importorskip("dask.array")
    z = np.array([0.0, 5000.0, 11000.0, 20000.0, 90000.0])
    whole = ussa76.at_geometric(z)
    series = ussa76.at_geometric(pd.Series(z, index=list("abcde")), quantities=("rho",))
    assert list(series.to_pandas().index) == list("abcde")
    assert list(series.to_pandas().columns) == ["rho", "status"]
    array = ussa76.at_geometric(xr.DataArray(z, dims="x", coords={"x": np.arange(5)}),
                                quantities=("T", "a"))
    assert set(array.to_xarray().data_vars) == {"T", "a", "status"}
    assert list(array.to_xarray()["x"].values) == list(range(5))
    lazy = ussa76.at_geometric(da.from_array(z, chunks=2), quantities=("T",))
    assert lazy.lazy and lazy.held == ("T",)
    assert_same_arrays(lazy.compute().temperature, whole.temperature, "dask T")
    assert_same_arrays(lazy.to_us_customary().compute()["T"],
                       whole.to_us_customary().temperature, "dask US T")
    lazy_array = ussa76.at_geometric(xr.DataArray(da.from_array(z, chunks=2), dims="x"),
                                     quantities=("p", "rho"))
    assert_same_arrays(lazy_array.compute().density, whole.density, "lazy DataArray rho")
    nothing = ussa76.at_geometric(da.from_array(z, chunks=2), quantities=()).compute()
    assert_same_arrays(nothing.status, whole.status, "dask status alone")
    pint = pytest.importorskip("pint")
    registry = pint.UnitRegistry()
    quantity = ussa76.at_geometric(z * registry.km / 1000, quantities=("T",))
    assert str(quantity.temperature.units) == "kelvin"
    assert math.isclose(quantity.temperature.magnitude[0], 288.15)
    with pytest.raises(KeyError):
        quantity.pressure

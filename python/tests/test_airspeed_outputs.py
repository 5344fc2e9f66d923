"""outputs=: airspeeds of the outputs named alone.

The airspeeds run on airdata's loops over arrays, which compute only the
outputs asked for; each value of a result of outputs= is compared to the
last bit with the same element of the whole result, and with the library's
one-element answer (a Python float through the function), over every given
speed, below and above Mach 1, at a pressure and temperature, at a
pressure altitude and a geometric one with an offset or an OAT, and with
failing elements. The result then behaves as a whole one does for what it
holds, and refuses the rest with a KeyError naming what it holds."""

import math
import pickle

import numpy as np
import pytest

import ussa76
from ussa76 import _core, airdata
from memory_peak import peak_bytes

FIELDS = tuple(r["name"] for f in _core.functions() if f["name"] == "airspeeds"
               for r in f["results"])
SPEEDS = ("cas", "eas", "tas", "mach")
SELECTIONS = [("tas",), ("cas",), ("mach", "eas"), ("impact_pressure",),
              ("dynamic_pressure", "tas", "cas"), FIELDS, ()]


def flight(count, seed):
    """Altitudes over -5..86 km, offsets, OATs and Mach numbers 0..6 (runs
    of subsonic flight among them), with failing elements."""
    rng = np.random.default_rng(seed)
    z = rng.uniform(-5000.0, 86000.0, count)
    mach = np.where(np.arange(count) % 700 < 400, rng.uniform(0.0, 0.99, count),
                    rng.uniform(0.0, 6.0, count))
    offset = rng.uniform(-50.0, 50.0, count)
    z[::97] = np.nan
    z[5::101] = 90000.0
    mach[7::89] = -1.0
    state = ussa76.at_geometric(np.nan_to_num(z), offset, errors="nan")
    return z, mach, offset, state


COUNT = 3000
Z, MACH, OFFSET, STATE = flight(COUNT, 25)
H = STATE.geopotential_altitude
P, T = STATE.pressure, STATE.molecular_temperature
OAT = T + 1.5
SPEED_OF = {s: airdata.airspeeds(P, T, mach=MACH, errors="nan")[s] if s != "mach" else MACH
            for s in SPEEDS}

# name: (function, positional arguments, keywords, one element's arguments)
FORMS = {
    "p, T": (airdata.airspeeds, (P, T), {}),
    "H, offset": (airdata.airspeeds_at_pressure_altitude, (H, OFFSET), {}),
    "H, oat": (airdata.airspeeds_at_pressure_altitude, (H,), {"oat": OAT}),
    "Z, offset": (airdata.airspeeds_at_geometric, (Z, OFFSET), {}),
    "Z, oat": (airdata.airspeeds_at_geometric, (Z,), {"oat": OAT}),
}


def same(a, b):
    """Equal to the bit: floats by their bits (NaNs alike), statuses as they are."""
    a, b = np.asarray(a), np.asarray(b)
    if a.dtype == np.float64 and b.dtype == np.float64:
        return a.shape == b.shape and np.array_equal(a.view(np.uint64), b.view(np.uint64))
    return a.dtype == b.dtype and np.array_equal(a, b)


def test_the_fields_are_the_library_description_s_results():
    assert airdata.Airspeeds.FIELDS == FIELDS


@pytest.mark.parametrize("form", FORMS)
@pytest.mark.parametrize("given", SPEEDS)
@pytest.mark.parametrize("outputs", SELECTIONS, ids=lambda o: ",".join(o) or "none")
def test_a_selection_equals_the_whole_result_to_the_bit(form, given, outputs):
    function, args, keywords = FORMS[form]
    speed = {given: SPEED_OF[given]}
    whole = function(*args, **keywords, **speed, errors="nan", threads=1)
    part = function(*args, **keywords, **speed, errors="nan", threads=3, outputs=outputs)
    assert part.held == tuple(f for f in FIELDS if f in outputs)
    assert same(part.status, whole.status)
    assert {0, 1, 2, 3} >= set(np.unique(part.status)) and 0 in part.status
    for name in part.held:
        assert same(part[name], whole[name]), name
        assert same(getattr(part, name), whole[name]), name
    # Element by element, the library's one-element answer.
    for i in range(0, COUNT, 149):
        one_args = [float(a[i]) for a in args]
        one_keywords = {k: float(v[i]) for k, v in keywords.items()}
        one = function(*one_args, **one_keywords, **{given: float(SPEED_OF[given][i])},
                       errors="nan", outputs=outputs)
        assert one.status == part.status[i]
        assert one.held == part.held
        for name in part.held:
            assert same(one[name], part[name][i]), (name, i)


def test_numbers_and_broadcast_scalars_take_outputs_too():
    a = airdata.airspeeds(26500.0, 223.15, cas=150.0, outputs=("tas",))
    assert isinstance(a.tas, float) and a.held == ("tas",)
    whole = airdata.airspeeds(26500.0, 223.15, cas=150.0)
    assert a.tas == whole.tas
    cas = np.linspace(10.0, 400.0, 1000)
    arrays = airdata.airspeeds(26500.0, 223.15, cas=cas, outputs=("tas", "mach"))
    assert same(arrays.tas, airdata.airspeeds(26500.0, 223.15, cas=cas).tas)


def test_another_output_is_a_key_error_naming_what_is_held():
    a = airdata.airspeeds(P[:10], T[:10], cas=SPEED_OF["cas"][:10], outputs=("tas",),
                          errors="nan")
    with pytest.raises(KeyError, match=r"'cas' is not in this result: it holds only tas"):
        a["cas"]
    with pytest.raises(airdata.MissingOutput, match="only tas"):
        a.cas
    assert not hasattr(a, "mach") and hasattr(a, "tas")
    with pytest.raises(KeyError, match="unknown airspeed 'speed'; there are cas, eas"):
        a["speed"]
    none = airdata.airspeeds(P[:3], T[:3], tas=100.0, outputs=(), errors="nan")
    assert none.held == () and list(none.to_pandas().columns) == ["status"]
    with pytest.raises(KeyError, match="no output, only the status"):
        none.tas


def test_unknown_names_are_refused_by_the_core():
    with pytest.raises(KeyError, match="unknown airspeed 'TAS'"):
        airdata.airspeeds(P0, T0, cas=100.0, outputs=("TAS",))
    with pytest.raises(TypeError, match="outputs: a sequence of names"):
        airdata.airspeeds(P0, T0, cas=100.0, outputs="tas")
    with pytest.raises(TypeError, match="outputs: a sequence of names"):
        airdata.airspeeds(P0, T0, cas=100.0, outputs=3)


P0, T0 = 101325.0, 288.15


def test_only_the_outputs_asked_for_are_allocated():
    count = 100_000
    cas = np.linspace(30.0, 140.0, count)
    p = np.full(count, 70000.0)
    t = np.full(count, 270.0)
    peak = peak_bytes(lambda: airdata.airspeeds(p, t, cas=cas, outputs=("tas",)))
    outputs = count * (8 + 1)
    assert outputs <= peak <= outputs + 64 * 1024, peak
    peak = peak_bytes(lambda: airdata.airspeeds(p, t, cas=cas, outputs=("tas", "mach")))
    outputs = count * (2 * 8 + 1)
    assert outputs <= peak <= outputs + 64 * 1024, peak


def test_a_selection_behaves_as_a_whole_result_for_what_it_holds():
    a = airdata.airspeeds_at_pressure_altitude(H[:50], OFFSET[:50], mach=MACH[:50],
                                               outputs=("mach", "tas"), errors="nan",
                                               units="aviation")
    whole = airdata.airspeeds_at_pressure_altitude(H[:50], OFFSET[:50], mach=MACH[:50],
                                                   errors="nan", units="aviation")
    assert a.units == {"tas": whole.units["tas"], "mach": whole.units["mach"]}
    sliced = a[3:9]
    assert sliced.held == ("tas", "mach") and same(sliced.tas, whole.tas[3:9])
    one = a[4]
    assert one.held == ("tas", "mach") and same(one.tas, whole.tas[4])
    assert "tas=" in repr(one) and "cas=" not in repr(one)
    back = pickle.loads(pickle.dumps(a))
    assert back.held == a.held and same(back.tas, a.tas) and same(back.status, a.status)
    frame = a.to_pandas()
    assert list(frame.columns) == ["tas", "mach", "status"]
    assert same(frame["tas"].to_numpy(), whole.tas)
    dataset = a.to_xarray()
    assert set(dataset.data_vars) == {"tas", "mach", "status"}
    assert dataset["tas"].attrs["units"] == whole.units["tas"]


def test_labels_dask_and_pint_take_outputs():
    pd = pytest.importorskip("pandas")
    series = pd.Series(SPEED_OF["tas"][:20], index=np.arange(20) * 2)
    a = airdata.airspeeds(P[:20], T[:20], tas=series, outputs=("cas",), errors="nan")
    frame = a.to_pandas()
    assert list(frame.index) == list(series.index) and list(frame.columns) == ["cas", "status"]
    da = pytest.importorskip("dask.array")
    lazy = airdata.airspeeds(da.from_array(P[:100], chunks=30), T[:100],
                             tas=SPEED_OF["tas"][:100], outputs=("eas",), errors="nan")
    assert lazy.lazy and lazy.held == ("eas",)
    computed = lazy.compute()
    assert same(computed.eas, airdata.airspeeds(P[:100], T[:100], tas=SPEED_OF["tas"][:100],
                                                errors="nan").eas)
    pint = pytest.importorskip("pint")
    u = pint.UnitRegistry()
    q = airdata.airspeeds(70000.0 * u.Pa, 270.0 * u.K, cas=100.0 * u.m / u.s, outputs=("tas",))
    assert math.isclose(q.tas.to("m/s").magnitude,
                        airdata.airspeeds(70000.0, 270.0, cas=100.0).tas)

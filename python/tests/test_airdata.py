"""ussa76.airdata against cases worked from the air data relations alone
(the standard's layer table and constants, the pitot formulas), written
out here independently of the library: altimetry, density altitude and
airspeeds, with broadcasting, the error policy and the document's checks."""

import math
import pickle

import numpy as np
import pytest

import ussa76
from ussa76 import airdata

# The standard's constants and lower layers (geopotential m', K, K/m').
G0, M0, R_STAR, GAMMA = 9.80665, 28.9644, 8314.32, 1.4
P0, T0 = 101325.0, 288.15
GMR = G0 * M0 / R_STAR
H_BASE = [0.0, 11000.0, 20000.0, 32000.0, 47000.0, 51000.0, 71000.0, 84852.0]
LAPSE = [-0.0065, 0.0, 0.0010, 0.0028, 0.0, -0.0028, -0.0020]
RHO0 = P0 * M0 / (R_STAR * T0)
A0 = math.sqrt(GAMMA * R_STAR * T0 / M0)
KT = 1852.0 / 3600.0  # m/s
FT = 0.3048


def layer_bases():
    t, p = [T0], [P0]
    for b, lapse in enumerate(LAPSE[:-1]):
        dh = H_BASE[b + 1] - H_BASE[b]
        t.append(t[b] + lapse * dh)
        p.append(p[b] * math.exp(-GMR * dh / t[b]) if lapse == 0.0
                 else p[b] * (t[b] / t[b + 1]) ** (GMR / lapse))
    return t, p


T_BASE, P_BASE = layer_bases()


def layer_of_altitude(h):
    return max(b for b in range(len(LAPSE)) if b == 0 or h >= H_BASE[b])


def std_temperature(h):
    b = layer_of_altitude(h)
    return T_BASE[b] + LAPSE[b] * (h - H_BASE[b])


def std_pressure(h):
    b = layer_of_altitude(h)
    if LAPSE[b] == 0.0:
        return P_BASE[b] * math.exp(-GMR * (h - H_BASE[b]) / T_BASE[b])
    return P_BASE[b] * (T_BASE[b] / std_temperature(h)) ** (GMR / LAPSE[b])


def pressure_altitude(p):
    b = max(b for b in range(len(LAPSE)) if b == 0 or p <= P_BASE[b])
    if LAPSE[b] == 0.0:
        return H_BASE[b] - (R_STAR * T_BASE[b] / (G0 * M0)) * math.log(p / P_BASE[b])
    return H_BASE[b] + (T_BASE[b] / LAPSE[b]) * ((p / P_BASE[b]) ** (-LAPSE[b] / GMR) - 1)


def std_density(h):
    return std_pressure(h) * M0 / (R_STAR * std_temperature(h))


def density_altitude(rho):
    # The standard's density falls with altitude: bisect on it.
    low, high = -5000.0, 84000.0
    for _ in range(200):
        mid = (low + high) / 2
        low, high = (mid, high) if std_density(mid) > rho else (low, mid)
    return (low + high) / 2


def f_pitot(m):
    # (1 + x)^k - 1 as expm1(k log1p(x)), so that low speeds keep their digits.
    if m <= 1.0:
        return math.expm1(3.5 * math.log1p(0.2 * m * m))
    return (1.2 * m * m) ** 3.5 * (6 / (7 * m * m - 1)) ** 2.5 - 1


def mach_of_impact(qc_over_p):
    if qc_over_p <= f_pitot(1.0):  # closed form below Mach 1
        return math.sqrt(5 * math.expm1(math.log1p(qc_over_p) / 3.5))
    low, high = 1.0, 6.0
    for _ in range(200):
        mid = (low + high) / 2
        low, high = (mid, high) if f_pitot(mid) < qc_over_p else (low, mid)
    return (low + high) / 2


def speeds_from_tas(tas, p, t):
    """(cas, eas, tas, mach, impact pressure, dynamic pressure) worked by hand."""
    a = math.sqrt(GAMMA * R_STAR * t / M0)
    mach = tas / a
    rho = p * M0 / (R_STAR * t)
    qc = p * f_pitot(mach)
    cas = A0 * mach_of_impact(qc / P0)
    return cas, tas * math.sqrt(rho / RHO0), tas, mach, qc, 0.7 * p * mach * mach


PRESSURES = [177000.0, 101325.0, 95000.0, 50000.0, 22632.0, 5474.89, 868.0, 110.9, 1.0, 0.4]


@pytest.mark.parametrize("p", PRESSURES)
def test_pressure_altitude_is_the_standards_altitude_of_that_pressure(p):
    assert airdata.pressure_altitude(p) == pytest.approx(pressure_altitude(p), rel=1e-11,
                                                         abs=1e-8)
    assert type(airdata.pressure_altitude(p)) is float


# (station pressure Pa, elevation m'): QNH = p_std(H_p(p_s) - h_s).
STATIONS = [(101325.0, 0.0), (95000.0, 500.0), (84000.0, 1600.0), (100000.0, -30.0),
            (70000.0, 3000.0)]


@pytest.mark.parametrize("station_pressure, elevation", STATIONS)
def test_altimeter_setting_and_indicated_altitude(station_pressure, elevation):
    setting = std_pressure(pressure_altitude(station_pressure) - elevation)
    assert airdata.altimeter_setting(station_pressure, elevation) == pytest.approx(setting,
                                                                                  rel=1e-12)
    # At the station, the altimeter set to QNH reads the station's elevation.
    assert airdata.indicated_altitude(station_pressure, setting) == pytest.approx(elevation,
                                                                                 abs=1e-6)
    aloft = 60000.0
    assert airdata.indicated_altitude(aloft, setting) == pytest.approx(
        pressure_altitude(aloft) - pressure_altitude(setting), rel=1e-11)


@pytest.mark.parametrize("h", [-4000.0, 0.0, 1524.0, 10668.0, 25000.0, 60000.0])
def test_density_altitude_on_a_standard_day_is_the_pressure_altitude(h):
    assert airdata.density_altitude(std_pressure(h), std_temperature(h)) == pytest.approx(
        h, abs=1e-6)


# (pressure altitude m', offset K, dew point below T K or None)
DAYS = [(1524.0, 20.0, None), (0.0, 15.0, 10.0), (3000.0, -10.0, 2.0), (600.0, 30.0, 0.0),
        (9000.0, 0.0, 30.0)]


@pytest.mark.parametrize("h, offset, below", DAYS)
def test_density_altitude_of_hot_cold_and_moist_air(h, offset, below):
    p, t = std_pressure(h), std_temperature(h) + offset
    if below is None:
        rho = p * M0 / (R_STAR * t)
        got = airdata.density_altitude(p, t)
    else:
        td = t - below
        e = 610.94 * math.exp(17.625 * (td - 273.15) / (td - 273.15 + 243.04))
        tv = t / (1 - (e / p) * (1 - 18.01528 / M0))
        rho = p * M0 / (R_STAR * tv)
        got = airdata.density_altitude(p, t, td)
    assert got == pytest.approx(density_altitude(rho), abs=1e-6)


def test_density_altitude_rule_of_thumb():
    # 5 000 ft at ISA+20 gives about 7 270 ft.
    h = 5000 * FT
    got = airdata.density_altitude(std_pressure(h), std_temperature(h) + 20.0) / FT
    assert got == pytest.approx(7270.0, abs=60.0)


# (pressure altitude m', offset K, TAS m/s): subsonic, transonic, supersonic.
FLIGHTS = [(0.0, 0.0, 1.0), (0.0, 0.0, 100.0), (3048.0, 0.0, 148.6), (10668.0, 0.0, 237.0),
           (10668.0, 0.0, 600.0), (0.0, 10.0, 340.0), (20000.0, -5.0, 900.0),
           (70000.0, 0.0, 1.0), (-4000.0, 20.0, 50.0)]


@pytest.mark.parametrize("h, offset, tas", FLIGHTS)
def test_airspeeds_from_each_speed_match_the_worked_values(h, offset, tas):
    p, t = std_pressure(h), std_temperature(h) + offset
    expected = speeds_from_tas(tas, p, t)
    for given, value in zip(("cas", "eas", "tas", "mach"), expected[:4]):
        result = airdata.airspeeds(p, t, **{given: value})
        assert result.status == airdata.Status.ok
        for name, want in zip(airdata.Airspeeds.FIELDS, expected):
            assert type(result[name]) is float
            assert result[name] == pytest.approx(want, rel=1e-12), (given, name)


def test_the_documents_checks():
    sea = airdata.airspeeds(P0, T0, mach=1.0)
    assert sea.cas == sea.eas == sea.tas == pytest.approx(A0, rel=1e-15)
    assert sea.tas / KT == pytest.approx(661.4788, abs=1e-4)
    fl100 = 10000 * FT
    tas = airdata.airspeeds(std_pressure(fl100), std_temperature(fl100), cas=250 * KT).tas
    assert tas / KT == pytest.approx(289.0, abs=1.0)
    fl350 = 35000 * FT
    m08 = airdata.airspeeds(std_pressure(fl350), std_temperature(fl350), mach=0.8)
    assert m08.tas / KT == pytest.approx(461.0, abs=1.0)
    assert m08.cas / KT == pytest.approx(272.0, abs=1.0)


def test_round_trips_subsonic_and_supersonic():
    h = np.linspace(-5000.0, 80000.0, 41)
    p = np.array([std_pressure(x) for x in h])
    t = np.array([std_temperature(x) for x in h])
    for mach in (0.05, 0.7, 1.0, 1.6, 4.0):
        first = airdata.airspeeds(p, t, mach=mach)
        for given in ("cas", "eas", "tas"):
            back = airdata.airspeeds(p, t, **{given: first[given]})
            np.testing.assert_allclose(back.mach, first.mach, rtol=1e-12, atol=0)


# (argument shapes, result shape)
SHAPES = [
    (((), ()), None),
    (((5,), ()), (5,)),
    (((), (5,)), (5,)),
    (((4, 1), (3,)), (4, 3)),
    (((2, 3), (2, 3)), (2, 3)),
    (((0,), ()), (0,)),
]


@pytest.mark.parametrize("shapes, shape", SHAPES, ids=str)
def test_every_function_broadcasts_its_arguments(shapes, shape):
    rng = np.random.default_rng(19)
    p = rng.uniform(30000.0, 100000.0, shapes[0])
    x = rng.uniform(220.0, 300.0, shapes[1])
    p = float(p) if shapes[0] == () else p
    x = float(x) if shapes[1] == () else x
    calls = [
        (lambda a, b: airdata.altimeter_setting(a, b - 250.0), lambda r: r),
        (lambda a, b: airdata.indicated_altitude(a, 1000.0 * b / 3), lambda r: r),
        (lambda a, b: airdata.density_altitude(a, b), lambda r: r),
        (lambda a, b: airdata.density_altitude(a, b, b - 5.0), lambda r: r),
        (lambda a, b: airdata.airspeeds(a, b, cas=b / 2), lambda r: r.tas),
        (lambda a, b: airdata.pressure_altitude(a * b / 300.0), lambda r: r),
    ]
    for call, value in calls:
        result = value(call(p, x))
        if shape is None:
            assert type(result) is float
            continue
        assert isinstance(result, np.ndarray) and result.shape == shape
        assert result.dtype == np.float64
        ps, xs = np.broadcast_arrays(p, x)
        for index in np.ndindex(shape):
            assert result[index] == value(call(float(ps[index]), float(xs[index])))


def test_error_policy():
    with pytest.raises(ValueError, match=r"^2 of 3 elements are outside the relations' range "
                       r"\(allowed: values the standard reaches below 86 km \(static pressures "
                       r".* Pa.*; the first, at index 0, is p 1000000000.0 Pa"):
        airdata.pressure_altitude([1e9, 5000.0, 1e-3])
    with pytest.raises(ValueError, match="not air"):
        airdata.pressure_altitude(-5.0)
    with pytest.raises(ValueError, match="not air"):
        airdata.density_altitude(90000.0, 280.0, 285.0)  # dew point above T
    with pytest.raises(ValueError, match="outside"):
        airdata.airspeeds(P0, T0, mach=6.0)
    values, status = airdata.pressure_altitude([1e9, -1.0, math.nan, P0], errors="nan",
                                               return_status=True)
    assert status.tolist() == [1, 3, 2, 0] and np.isnan(values[:3]).all() and values[3] == 0
    value, status = airdata.pressure_altitude(math.nan, return_status=True)
    assert math.isnan(value) and status is airdata.Status.not_a_number
    speeds = airdata.airspeeds([P0, -1.0], T0, tas=[-3.0, 10.0], errors="nan")
    assert speeds.status_names.tolist() == ["invalid_input", "invalid_input"]
    assert math.isnan(airdata.airspeeds(P0, T0, cas=math.nan).tas)
    with pytest.raises(TypeError):
        airdata.pressure_altitude("1013 hPa")
    with pytest.raises(TypeError, match="exactly one of cas, eas, tas and mach"):
        airdata.airspeeds(P0, T0, cas=1.0, tas=1.0)
    with pytest.raises(TypeError):
        airdata.airspeeds(P0, T0)


def test_threads_give_the_same_bits_and_results_pickle():
    cas = np.linspace(0.0, 600.0, 100_003)
    alone = airdata.airspeeds(50000.0, 250.0, cas=cas, threads=1)
    many = airdata.airspeeds(50000.0, 250.0, cas=cas, threads=7)
    for name in airdata.Airspeeds.FIELDS:
        assert np.array_equal(alone[name], many[name]), name
    back = pickle.loads(pickle.dumps(alone))
    assert np.array_equal(back.cas, alone.cas) and np.array_equal(back.status, alone.status)
    with pytest.raises(ValueError):
        alone.tas[0] = 1.0
    assert ussa76.airdata is airdata and "pressure_altitude" in airdata.__doc__


def test_floats_give_what_one_element_arrays_give():
    # Python floats take a path of their own, without arrays.
    cases = [
        (airdata.pressure_altitude, (50000.0,)),
        (airdata.pressure_altitude, (math.nan,)),
        (airdata.altimeter_setting, (95000.0, 500)),
        (airdata.indicated_altitude, (70000.0, 101800.0)),
        (airdata.density_altitude, (84307.0, 303.15)),
        (airdata.density_altitude, (84307.0, 303.15, 290.0)),
    ]
    for function, args in cases:
        value, status = function(*args, return_status=True)
        element, statuses = function(*[np.array([a], float) for a in args], return_status=True)
        assert type(value) is float and (value == element[0] or math.isnan(element[0]))
        assert status == statuses[0] and isinstance(status, airdata.Status)
    one = airdata.airspeeds(26500.0, 223.15, cas=150.0)
    array = airdata.airspeeds(np.array([26500.0]), 223.15, cas=150.0)
    assert one.status is airdata.Status.ok
    for name in airdata.Airspeeds.FIELDS:
        assert type(one[name]) is float and one[name] == array[name][0], name
    with pytest.raises(ValueError, match="^p -1.0 Pa: not air"):
        airdata.pressure_altitude(-1.0)
    assert airdata.pressure_altitude(-1.0, errors="nan", return_status=True)[1] == 3


# Pressure altitudes in every layer of the lower atmosphere, m'.
LEVELS = [-5000.0, 0.0, 5000.0, 11000.0, 15000.0, 25000.0, 40000.0, 50000.0, 60000.0, 80000.0]


@pytest.mark.parametrize("h", LEVELS)
def test_standard_pressure_and_temperature_of_a_pressure_altitude(h):
    assert airdata.standard_pressure(h) == pytest.approx(std_pressure(h), rel=1e-12)
    assert airdata.standard_temperature(h) == pytest.approx(std_temperature(h), rel=1e-13)
    assert airdata.pressure_altitude_from_indicated(h - 120.0, std_pressure(120.0)) == \
        pytest.approx(h, abs=1e-7)


@pytest.mark.parametrize("h, offset, below", DAYS)
def test_air_and_humid_air_density_and_the_density_altitude_of_a_density(h, offset, below):
    p, t = std_pressure(h), std_temperature(h) + offset
    dry = p * M0 / (R_STAR * t)
    assert airdata.air_density(p, t) == pytest.approx(dry, rel=1e-14)
    assert airdata.density_altitude(density=dry) == pytest.approx(density_altitude(dry),
                                                                  abs=1e-6)
    td = t - (below or 0.0)
    e = 610.94 * math.exp(17.625 * (td - 273.15) / (td - 273.15 + 243.04))
    humid = p * M0 / (R_STAR * (t / (1 - (e / p) * (1 - 18.01528 / M0))))
    assert airdata.humid_air_density(p, t, td) == pytest.approx(humid, rel=1e-13)


def test_density_altitude_takes_a_density_or_p_and_t():
    with pytest.raises(TypeError, match="not both"):
        airdata.density_altitude(90000.0, 280.0, density=1.0)
    with pytest.raises(TypeError, match="density="):
        airdata.density_altitude(90000.0)
    with pytest.raises(ValueError, match="not air"):
        airdata.density_altitude(density=-1.0)


@pytest.mark.parametrize("h, offset, tas", FLIGHTS)
def test_airspeeds_at_a_pressure_altitude_and_a_geometric_one(h, offset, tas):
    p, t = std_pressure(h), std_temperature(h) + offset
    expected = speeds_from_tas(tas, p, t)
    result = airdata.airspeeds_at_pressure_altitude(h, offset, tas=tas)
    for name, want in zip(airdata.Airspeeds.FIELDS, expected):
        assert result[name] == pytest.approx(want, rel=1e-12), name
    # At a geometric altitude, Z = r0 H/(r0 - H) of the same day.
    z = 6356766.0 * h / (6356766.0 - h)
    if z < 86000.0:
        result = airdata.airspeeds_at_geometric(z, offset, mach=expected[3])
        assert result.tas == pytest.approx(tas, rel=1e-10)
    with pytest.raises(TypeError, match="exactly one of cas, eas, tas and mach"):
        airdata.airspeeds_at_geometric(z, offset)


def test_airspeeds_index_and_become_frames_with_units():
    speeds = airdata.airspeeds_at_pressure_altitude(np.array([0.0, 3000.0, 6000.0]), 0.0,
                                                    cas=100.0)
    assert speeds[1].tas == airdata.airspeeds_at_pressure_altitude(3000.0, cas=100.0).tas
    assert speeds[1:].shape == (2,) and len(list(speeds)) == 3
    frame = speeds.to_pandas()
    assert list(frame.columns) == list(airdata.Airspeeds.FIELDS) + ["status"]
    assert frame.attrs["units"] == dict(zip(airdata.Airspeeds.FIELDS, airdata.Airspeeds.UNITS))
    ds = speeds.to_xarray()
    assert ds["H"].values.tolist() == [0.0, 3000.0, 6000.0] and ds["H"].attrs["units"] == "m'"
    assert ds["tas"].attrs == {"units": "m/s", "long_name": "true airspeed"}
    assert ds["status"].attrs["flag_meanings"] == "ok out_of_range not_a_number invalid_input"

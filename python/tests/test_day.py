"""ussa76.Day: days built from the standard, an offset or a profile, their
queries over arrays, the altimeter on them, and the one error policy."""

import math
import pickle

import numpy as np
import pandas as pd
import pytest

import ussa76
from ussa76 import Day

# The standard's constants, as it states them, for the closed forms.
K = 9.80665 * 28.9644 / 8314.32
LAYER_H = [0.0, 11000.0, 20000.0, 32000.0, 47000.0, 51000.0, 71000.0, 84852.0]
LAYER_T = [288.15, 216.65, 216.65, 228.65, 270.65, 270.65, 214.65, 186.946]


def test_hot_day_lifts_the_five_hundred_hectopascal_level():
    # ISA+15 from 101325 Pa: T = 303.15 - 0.0065 H, so 500 hPa lies where
    # (T/303.15)^(K/0.0065) = 50000/101325.
    hot = Day.offset(15.0, hydrostatic=True)
    expected = 303.15 / 0.0065 * (1.0 - (50000.0 / 101325.0) ** (0.0065 / K))
    h = hot.at_pressure(50000.0).geopotential_altitude
    assert h == pytest.approx(expected, abs=1e-8)
    assert round(h, 2) == 5864.62
    assert round(Day.standard().at_pressure(50000.0).geopotential_altitude, 2) == 5574.44


def test_held_offset_is_the_offset_of_at_geopotential():
    h = np.linspace(-5000.0, 84000.0, 37)
    day = Day.offset(-12.5).at_geopotential(h)
    plain = ussa76.at_geopotential(h, -12.5)
    for name in ("pressure", "temperature", "density", "speed_of_sound"):
        np.testing.assert_array_equal(day[name], plain[name])


def test_profile_through_the_layer_points_is_the_standard():
    day = Day.profile(LAYER_H, LAYER_T)
    h = np.linspace(0.0, 79000.0, 113)
    a, b = day.at_geopotential(h), ussa76.at_geopotential(h)
    for name in ("pressure", "temperature", "density", "mean_free_path", "dynamic_viscosity"):
        np.testing.assert_allclose(a[name], b[name], rtol=1e-12, atol=0)


def test_isothermal_geometric_profile_with_an_anchor():
    # T constant: p = p_a exp(-K (H - H_a)/T), the points and the anchor in
    # geometric metres turned into geopotential.
    r0 = 6356766.0
    day = Day.profile([0.0, 15000.0], [250.0, 250.0], kind="geometric", pressure=60000.0,
                      at=4000.0)
    z = np.array([0.0, 4000.0, 9000.0, 15000.0])
    h = r0 * z / (r0 + z)
    ha = r0 * 4000.0 / (r0 + 4000.0)
    np.testing.assert_allclose(day.at_geometric(z).pressure,
                               60000.0 * np.exp(-K * (h - ha) / 250.0), rtol=1e-13)


def test_frame_with_units_is_the_same_profile():
    frame = pd.DataFrame({"H (ft)": [0.0, 10000.0, 30000.0], "T (degC)": [15.0, -5.0, -45.0],
                          "Td (degC)": [10.0, -12.0, -50.0], "p (hPa)": [1020.0, 0.0, 0.0]})
    a = Day.profile(frame)
    b = Day.profile([0.0, 3048.0, 9144.0], [288.15, 268.15, 228.15],
                    dewpoint=[283.15, 261.15, 223.15], pressure=102000.0, at=0.0)
    assert a.humid and b.humid
    h = np.array([0.0, 1234.0, 9000.0])
    np.testing.assert_allclose(a.at_geopotential(h).pressure, b.at_geopotential(h).pressure,
                               rtol=1e-13)
    with pytest.raises(ValueError, match="column H \\(furlong\\)"):
        Day.profile(pd.DataFrame({"H (furlong)": [0.0, 1.0], "T": [280.0, 270.0]}))
    with pytest.raises(ValueError, match="an altitude column"):
        Day.profile(pd.DataFrame({"T": [280.0, 270.0]}))


@pytest.mark.parametrize("altitude, temperature, dewpoint, name", [
    ([0.0], [288.0], None, "too_few_points"),
    ([0.0, 0.0], [288.0, 280.0], None, "altitudes_not_increasing"),
    ([0.0, 1000.0], [288.0, -3.0], None, "invalid_temperature"),
    ([0.0, 1000.0], [288.0, 280.0], [289.0, 270.0], "invalid_dewpoint"),
    ([0.0, 90000.0], [288.0, 280.0], None, "out_of_range"),
    ([500.0, 1000.0], [288.0, 280.0], None, "anchor_outside"),
])
def test_refused_profiles_say_why(altitude, temperature, dewpoint, name):
    with pytest.raises(ValueError, match=f"\\({name}\\): it needs "):
        Day.profile(altitude, temperature, dewpoint=dewpoint)


def test_queries_broadcast_keep_labels_and_follow_the_error_policy():
    day = Day.profile([0.0, 5000.0], [290.0, 260.0])
    series = pd.Series([0.0, 2500.0, 5000.0], index=["a", "b", "c"])
    frame = day.at_geopotential(series).to_pandas()
    assert list(frame.index) == ["a", "b", "c"]
    grid = day.at_geopotential(np.array([[0.0], [1000.0]]) + np.array([0.0, 10.0, 20.0]))
    assert grid.shape == (2, 3)
    with pytest.raises(ValueError, match="1 of 2 elements are outside the day"):
        day.at_geopotential([100.0, 6000.0])
    nan = day.at_geopotential([100.0, 6000.0, math.nan], errors="nan")
    assert list(nan.status_names) == ["ok", "out_of_range", "not_a_number"]
    assert math.isnan(nan.pressure[1])


def test_true_altitude_on_days():
    # Standard day, standard setting, station at sea level: true is read.
    standard = Day.standard()
    h = np.array([0.0, 300.0, 3000.0, 10000.0])
    np.testing.assert_allclose(standard.true_altitude(h, 101325.0, 0.0), h, atol=1e-7)
    # A cold day: lower by about 3.5 % of the height per 10 K.
    cold = Day.offset(-10.0)
    drop = (1000.0 - cold.true_altitude(1000.0, 101325.0, 0.0)) / 1000.0
    assert 0.034 < drop < 0.037
    # And back.
    humid = Day.profile([0.0, 12000.0], [280.0, 210.0], dewpoint=[275.0, 200.0])
    t = humid.true_altitude(h, 99000.0, 200.0)
    np.testing.assert_allclose(humid.indicated_altitude(t, 99000.0, 200.0), h, atol=1e-7)
    value, status = humid.true_altitude(20000.0, 99000.0, 200.0, errors="nan",
                                        return_status=True)
    assert math.isnan(value) and status.name == "out_of_range"


def test_us_units_and_pickles():
    day = Day.offset(10.0, hydrostatic=True, sea_level_pressure=100000.0)
    us = day.at_geopotential(3280.84, units="us")
    si = day.at_geopotential(3280.84 * 0.3048)
    assert us == si.to_us_customary()
    for d in (day, Day.standard(), Day.profile(LAYER_H, LAYER_T),
              Day.profile([0.0, 1000.0], [280.0, 275.0], dewpoint=[270.0, 265.0])):
        again = pickle.loads(pickle.dumps(d))
        assert again.at_geopotential(500.0) == d.at_geopotential(500.0)
        assert repr(again) == repr(d)

"""Short names, the quantity table, units in the docstrings, and the US
customary view against factors worked out by hand."""

import math

import numpy as np
import pytest

import ussa76
from conftest import ALTITUDES, SHORT_NAMES, assert_same_arrays, same

# The short names and attributes of every quantity, in table order.
NAMES = [
    ("Z", "geometric_altitude"), ("H", "geopotential_altitude"), ("T", "temperature"),
    ("TM", "molecular_temperature"), ("p", "pressure"), ("rho", "density"), ("g", "gravity"),
    ("M", "molar_mass"), ("Hp", "scale_height"), ("sw", "specific_weight"),
    ("n", "number_density"), ("V", "mean_particle_speed"), ("nu", "collision_frequency"),
    ("L", "mean_free_path"), ("a", "speed_of_sound"), ("mu", "dynamic_viscosity"),
    ("eta", "kinematic_viscosity"), ("k", "thermal_conductivity"), ("nN2", "n_N2"),
    ("nO", "n_O"), ("nO2", "n_O2"), ("nAr", "n_Ar"), ("nHe", "n_He"), ("nH", "n_H"),
]


def test_the_table_has_every_quantity_in_order():
    table = ussa76.quantities()
    assert [(q.short_name, q.field_name) for q in table] == NAMES
    assert [q.index for q in table] == list(range(len(NAMES))) == list(range(ussa76.quantity_count))


@pytest.mark.parametrize("z", [1000.0, 86000.0, 400000.0])
def test_short_names_index_the_same_values_as_attributes(z):
    state = ussa76.at_geometric(z)
    array = ussa76.at_geometric(np.array([[z]]))
    for short, attribute in NAMES:
        assert same(state[short], getattr(state, attribute)), short
        assert array[short].shape == (1, 1)
        assert_same_arrays(array[short], getattr(array, attribute), short)
        assert same(array[short][0, 0], state[short]), short


def test_unknown_short_name_is_a_key_error_listing_the_names():
    for result in (ussa76.at_geometric(0.0), ussa76.at_geometric([0.0])):
        with pytest.raises(KeyError, match="rho"):
            result["densty"]
        with pytest.raises(KeyError, match="rho"):
            result["Rho"]


def test_docstrings_give_every_quantity_with_its_unit():
    for doc in (ussa76.__doc__, ussa76.at_geometric.__doc__, ussa76.at_geopotential.__doc__,
                ussa76.from_pressure.__doc__, ussa76.from_density.__doc__):
        lines = doc.splitlines()
        for q in ussa76.quantities():
            row = [line.split() for line in lines if line.split()[:2] == [q.short_name,
                                                                          q.field_name]]
            assert row and q.si_unit.split()[0] in row[0], (q.short_name, doc[:40])


# US customary factors from the exact definitions: 1 ft = 0.3048 m,
# 1 lb = 0.45359237 kg, 1 lbf = 1 lb * 9.80665 m/s^2, 1 slug = 1 lbf s^2/ft,
# 1 K = 1.8 degrees R.
FT = 0.3048
LBF = 0.45359237 * 9.80665
SLUG = LBF / FT
US_PER_SI = {
    "Z": 1 / FT, "H": 1 / FT, "T": 1.8, "TM": 1.8, "p": FT ** 2 / LBF, "rho": FT ** 3 / SLUG,
    "g": 1 / FT, "M": 1.0, "Hp": 1 / FT, "sw": FT ** 3 / LBF, "n": FT ** 3, "V": 1 / FT,
    "nu": 1.0, "L": 1 / FT, "a": 1 / FT, "mu": FT ** 2 / LBF, "eta": 1 / FT ** 2,
    "k": 1 / (LBF * 1.8),
    "nN2": FT ** 3, "nO": FT ** 3, "nO2": FT ** 3, "nAr": FT ** 3, "nHe": FT ** 3, "nH": FT ** 3,
}


def test_the_table_factors_are_the_exact_ones():
    for q in ussa76.quantities():
        assert q.us_per_si == pytest.approx(US_PER_SI[q.short_name], rel=1e-15), q.short_name


@pytest.mark.parametrize("z", [-5000.0, 11000.0, 85000.0, 86000.0, 250000.0])
def test_us_customary_view(z):
    si = ussa76.at_geometric(z)
    for us in (si.to_us_customary(), ussa76.to_us_customary(si)):
        assert us.status == si.status
        for name in SHORT_NAMES:
            if math.isnan(si[name]):
                assert math.isnan(us[name]), name
            else:
                assert us[name] == pytest.approx(si[name] * US_PER_SI[name], rel=1e-15), name


def test_us_customary_view_of_arrays_is_the_scalar_view():
    values = np.concatenate([ALTITUDES, [math.nan, 2e6]]).reshape(4, 6)
    si = ussa76.at_geometric(values, errors="nan")
    us = ussa76.to_us_customary(si)
    assert us.shape == values.shape
    assert_same_arrays(us.status, si.status)
    for index in np.ndindex(values.shape):
        state = ussa76.at_geometric(float(values[index])) if si.status[index] != 1 else None
        if state is None:
            assert all(math.isnan(us[name][index]) for name in SHORT_NAMES)
            continue
        expected = state.to_us_customary()
        for name in SHORT_NAMES:
            assert same(us[name][index], expected[name]), (index, name)


def test_feet_input_is_exactly_0_3048_m():
    for feet in (0.0, 1000.0, 36089.0, 282152.0, 2800000.0):
        assert same(ussa76.at_geometric_feet(feet).pressure,
                    ussa76.at_geometric(feet * 0.3048).pressure)
        assert same(ussa76.at_geopotential_feet(feet).pressure,
                    ussa76.at_geopotential(feet * 0.3048).pressure)

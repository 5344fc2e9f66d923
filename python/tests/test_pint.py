"""pint Quantities in and out, and the units= systems of the air-data
functions: values converted through the units table, so that a Quantity in
feet or hPa gives the bits the SI call on the table's conversion gives, and
results in the system's units. Expected values from the units' definitions
(1 ft = 0.3048 m, 1 hPa = 100 Pa, 1 kt = 1852/3600 m/s, 0 degC = 273.15 K)."""

import subprocess
import sys

import numpy as np
import pytest

import ussa76
from ussa76 import airdata

pint = pytest.importorskip("pint")
U = pint.UnitRegistry()
KT = 1852.0 / 3600.0


def test_quantities_in_give_quantities_out():
    h = airdata.pressure_altitude(U.Quantity(1013.25, "hPa"))
    assert isinstance(h, U.Quantity) and h.magnitude == 0.0 and h.units == U.meter
    t = airdata.standard_temperature(np.array([0.0, 10000.0]) * U.ft)
    assert t.units == U.kelvin
    assert t.magnitude.tolist() == airdata.standard_temperature(np.array([0.0, 3048.0])).tolist()
    rho = airdata.air_density(U.Quantity(101325.0, "Pa"), U.Quantity(15.0, "degC"))
    assert rho.to("kg/m**3").magnitude == pytest.approx(101325.0 * 28.9644 / (8314.32 * 288.15),
                                                        rel=1e-14)
    # A Quantity beside plain numbers: the numbers are SI.
    assert airdata.indicated_altitude(U.Quantity(1013.25, "hPa"), 101325.0).magnitude == 0.0


def test_airspeeds_of_quantities():
    a = airdata.airspeeds_at_pressure_altitude(U.Quantity(10000.0, "ft"), cas=250 * U.knot)
    plain = airdata.airspeeds_at_pressure_altitude(3048.0, cas=250 * KT)
    assert a.tas.units == U.meter / U.second and a.tas.magnitude == plain.tas
    assert a.mach.magnitude == plain.mach
    assert a.impact_pressure.to("Pa").magnitude == plain.impact_pressure
    grid = airdata.airspeeds(np.array([90000.0, 80000.0]) * U.Pa, U.Quantity(280.0, "K"),
                             mach=0.5)
    assert grid.tas.units == U.meter / U.second and grid.to_pandas()["tas"].dtype == np.float64


def test_the_state_of_quantities():
    s = ussa76.at_geometric(np.array([0.0, 10000.0]) * U.ft, U.Quantity(10.0, "delta_degC"))
    assert s.temperature.units == U.kelvin and s.temperature.magnitude[0] == 298.15
    assert s["p"].to("hPa").magnitude[1] == pytest.approx(
        ussa76.at_geometric(3048.0).pressure / 100.0, rel=1e-15)
    assert s[1].density.units == U.kilogram / U.meter ** 3
    assert ussa76.from_pressure(U.Quantity(1013.25, "hPa")).geometric_altitude.magnitude == 0.0
    us = ussa76.at_geometric(U.Quantity(1.0, "km")).to_us_customary()
    assert us.temperature.units == U.degR
    # Frames hold numbers, with the units in attrs.
    assert s.to_pandas()["T"].dtype == np.float64


def test_a_quantity_of_another_dimension_is_refused():
    with pytest.raises(ValueError, match="not a pressure"):
        airdata.pressure_altitude(U.Quantity(3.0, "ft"))
    with pytest.raises(ValueError, match="not a length"):
        ussa76.at_geometric(U.Quantity(3.0, "hPa"))


def test_pint_is_imported_only_when_a_quantity_arrives():
    code = ("import sys, ussa76; ussa76.airdata.pressure_altitude(90000.0); "
            "ussa76.at_geometric([0.0]); assert 'pint' not in sys.modules")
    subprocess.run([sys.executable, "-c", code], check=True)


# (function, SI arguments, the same in the system, system, what the result is in SI,
#  the result's unit in the system's terms as a factor of SI)
SYSTEMS = [
    (airdata.pressure_altitude, (101325.0,), (1013.25,), "aviation", 0.3048),
    (airdata.pressure_altitude, (50000.0,), (500.0,), "aviation", 0.3048),
    (airdata.standard_pressure, (3048.0,), (10000.0,), "aviation", 100.0),
]


@pytest.mark.parametrize("function, si, typed, system, factor", SYSTEMS)
def test_units_systems(function, si, typed, system, factor):
    assert function(*typed, units=system) == pytest.approx(function(*si) / factor, rel=1e-14)


def test_the_aviation_and_us_systems():
    # 250 kt CAS at 10000 ft on a standard day, in aviation units, is the SI call's.
    a = airdata.airspeeds_at_pressure_altitude(10000.0, 0.0, cas=250.0, units="aviation")
    si = airdata.airspeeds_at_pressure_altitude(3048.0, cas=250.0 * KT)
    assert a.units["tas"] == "kt" and a.tas == pytest.approx(si.tas / KT, rel=1e-14)
    assert a.impact_pressure == pytest.approx(si.impact_pressure / 100.0, rel=1e-14)
    many = airdata.airspeeds_at_pressure_altitude(np.array([0.0, 10000.0]), cas=250.0,
                                                  units="aviation")
    assert many.to_pandas().attrs["units"]["tas"] == "kt"
    assert many.to_xarray()["H"].attrs["units"] == "ft"
    assert many.to_xarray()["H"].values.tolist() == [0.0, 10000.0]
    # 15 degC is 288.15 K, 59 degF; 30 degC of offset is 30 K.
    assert airdata.air_density(1013.25, 15.0, units="aviation") == pytest.approx(
        airdata.air_density(101325.0, 288.15), rel=1e-14)
    us = airdata.air_density(2116.2166236739367, 518.67, units="us")  # slug/ft^3
    assert us == pytest.approx(airdata.air_density(101325.0, 288.15) / 515.3788183931961,
                               rel=1e-12)
    hot = airdata.airspeeds_at_geometric(0.0, 54.0, tas=100.0, units="us")
    assert hot.mach == airdata.airspeeds_at_geometric(0.0, 30.0, tas=30.48).mach
    with pytest.raises(ValueError, match="units must be 'si' or 'us' or 'aviation'"):
        airdata.pressure_altitude(101325.0, units="imperial")

"""The package's docstrings. The quantity table in them is made from the
library's own table of quantities, so names and units cannot drift apart."""

import textwrap

from . import _core
from ._table import QUANTITIES


def quantity_table():
    """One line per quantity: short name, attribute, SI unit, US unit, meaning."""
    heads = ("short", "attribute", "SI unit", "US unit", "quantity")
    rows = [(q.short_name, q.field_name, q.si_unit, q.us_unit, q.description)
            for q in QUANTITIES]
    widths = [max(len(r[i]) for r in [heads] + rows) for i in range(4)]
    return "".join("    " + "".join(c.ljust(w + 2) for c, w in zip(r[:4], widths)) + r[4] + "\n"
                   for r in [heads] + rows)


RESULT = """\
Returns
-------
For a scalar input (a Python or numpy number) with a scalar offset, a State:
every quantity an attribute holding a float, ``status`` a Status. For an
array, a StateArray: every quantity a read-only float64 array of the shape
the input and offset broadcast to, ``status`` an int8 array of Status values.
Both are indexed by short name or attribute: ``s["rho"]``, ``s["density"]``.

Statuses
--------
ok (0); out_of_range (1); not_a_number (2), the input or its offset was NaN;
invalid_offset (3). Every status but ok comes with every quantity NaN. Speed
of sound, viscosities and thermal conductivity are NaN above 86 km, the
species' number densities NaN below 86 km (nH is 0 below 150 km), with
status ok.
"""

ERRORS = """\
errors : "raise" or "nan", keyword only, default "raise"
    "raise": an element outside the standard's range, or with an invalid
    offset, raises ValueError naming the range and how many elements are
    outside, for a scalar and an array alike. "nan": such elements get NaN
    quantities and their status instead. A NaN input or offset is missing
    data: status not_a_number, never an error.
"""

THREADS = f"""\
threads : int or None, keyword only, default None
    the most threads the loop over an array may use: None for one per
    processor this process may run on (at most {_core.default_threads}), 1 for the calling
    thread alone. Arrays under {2 * _core.min_part_size} elements use one thread. The
    results are the same to the bit whatever the number.
"""

OFFSET = f"""\
offset : float or array-like, default 0.0
    temperature offset in K (ISA +/- dT), broadcast with the input by
    numpy's rules. Below 86 km the pressure stays the standard's and the
    temperature is offset; density and every temperature-dependent quantity
    follow from the offset temperature. At or above 86 km a nonzero offset
    is invalid_offset, as is one larger than max_temperature_offset
    ({_core.max_temperature_offset} K) in size.
"""

QUANTITIES_ARGUMENT = """\
quantities : sequence of str or None, keyword only, default None
    the quantities the result holds, by short name or attribute
    (``("T", "p", "rho")``); only those are computed and allocated, for an
    array in a fraction of the time of every quantity (the altitude
    functions then run on the library's batch path, to the same bits).
    The result holds them in the table's order (``s.held``) and behaves as
    a whole one does for them; asking it for another raises
    MissingQuantity, a KeyError naming what it holds. An unknown name is a
    KeyError listing the names. None: every quantity.
"""

RAISES = """\
Raises
------
ValueError
    an element out of range or with an invalid offset (errors="raise"), an
    offset that does not broadcast with the input, a bad keyword value.
TypeError
    an input that is not real numbers: None, str, bytes, datetime64,
    timedelta64, complex, Python objects, structured or masked arrays (fill
    a masked array with NaN first: ``z.filled(np.nan)``).
"""


def altitude(param, kind, unit, feet=False):
    return (f"The standard atmosphere at {kind} altitudes{' given in feet' if feet else ''}, "
            "results in SI units.\n\n"
            f"Parameters\n----------\n{param} : float or array-like\n"
            f"    {kind} altitude in {unit}; the standard covers -5 km to 1000 km "
            f"geometric{' (1 ft = 0.3048 m)' if feet else ''}.\n"
            f"{OFFSET}{QUANTITIES_ARGUMENT}{ERRORS}{THREADS}\n{RESULT}\n{RAISES}\n"
            f"Quantities\n----------\n{quantity_table()}")


def inverse(param, what, si_unit, us_unit, offset_text):
    return (f"The standard atmosphere where its {what} equals the argument: the "
            f"{what} altitude.\n\n"
            f"Parameters\n----------\n{param} : float or array-like\n    {what} in {si_unit} "
            f"(in {us_unit} with units=\"us\").\n"
            f"offset : float or array-like, default 0.0\n{offset_text}"
            "units : \"si\" or \"us\", keyword only, default \"si\"\n"
            f"    \"us\": the input in {us_unit} and the result in US customary units\n"
            "    (its ``units`` is \"us\").\n"
            f"{QUANTITIES_ARGUMENT}{ERRORS}{THREADS}\n"
            "The altitude is looked for within -5..1000 km geometric. Near 86 km the\n"
            f"standard's {what} rises by about 1e-5 relative, so a value in that sliver\n"
            "has two altitudes about 6 cm apart: the lower one is returned (always the\n"
            f"lowest altitude with that {what}). Zero, negative and infinite values are\n"
            "out_of_range.\n\n"
            f"{RESULT}\n{RAISES}\nQuantities\n----------\n{quantity_table()}")


PRESSURE_OFFSET = """\
    temperature offset in K, broadcast with p: the pressure altitude is the
    standard's, and the state there is the day's with that offset (whose
    pressure is the standard's below 86 km), as atmtable's --pressure
    --offset. Nonzero at or above 86 km: invalid_offset.
"""

DENSITY_OFFSET = """\
    temperature offset in K, broadcast with rho: the result is the geometric
    altitude below 86 km where the day with that offset has the density
    rho (its pressure the standard's, its temperature offset), as the
    library's from_density(rho, offset) finds it, to adjacent doubles. A
    density that day reaches only at or above 86 km is invalid_offset.
"""


MODULE = f"""\
The U.S. Standard Atmosphere 1976, -5 km to 1000 km geometric altitude:
every quantity its tables give and the number densities of the upper
atmosphere's six species, for floats, numpy arrays, pandas Series and
xarray DataArrays; air data (altimetry, density altitude, airspeeds) in
ussa76.airdata.

A binding of the C++ library ussa76: each call runs the library's
function on every element in a C++ loop, with the GIL released; a large
array's loop is split over threads (the `threads` keyword).

    at_geometric(z, offset=0.0)       geometric altitude z in m
    at_geopotential(h, offset=0.0)    geopotential altitude h in m'
    at_geometric_feet(z, offset=0.0)  the same in ft
    at_geopotential_feet(h, offset=0.0)
    from_pressure(p, offset=0.0)      pressure altitude, p in Pa (units="us": lbf/ft^2)
    from_density(rho, offset=0.0)     density altitude, rho in kg/m^3 (slug/ft^3)
    to_us_customary(s)                the result in US customary units
    quantities()                      the table below, as QuantityInfo

Every function takes errors="raise" or "nan" and threads=; offsets are in
kelvin (hot and cold days) and broadcast with the input: numpy's rules for
arrays, pandas Series aligned by index, xarray DataArrays by dimension name,
dask arrays lazily. pint Quantities are taken in any unit of their dimension
and give Quantities back; ussa76.units reads and converts units through the
library's one table. A State or
StateArray indexes, pickles, and becomes a DataFrame (to_pandas()) or a
Dataset (to_xarray()). Inputs and results are SI unless a name or `units`
says otherwise; US customary units use exact factors (1 ft = 0.3048 m,
1 lb = 0.45359237 kg, 1 lbf = 0.45359237 kg * 9.80665 m/s^2,
1 K = 1.8 degrees R).

Quantities
----------
{quantity_table()}
{RESULT}"""


# Air data: the same layout, from one table of the functions' words.
AIR_KEYWORDS = """\
units : "si", "us" or "aviation", keyword only, default "si"
    the unit system of bare numbers in and of the results out, as atmtable's
    -u: "us" ft, ft/s, lbf/ft^2, degrees R, slug/ft^3; "aviation" ft, kt,
    hPa, degrees C, kg/m^3 (ussa76.units.systems()). pint Quantities are
    taken in any unit of their dimension, converted through the units
    table, and give Quantities back.
errors : "raise" or "nan", keyword only, default "raise"
    "raise": an element outside the relations' range, or an input no air
    can have, raises ValueError naming the range and how many elements.
    "nan": such elements get NaN and their status instead. A NaN input is
    missing data: status not_a_number, never an error.
"""

RETURN_STATUS = """\
return_status : bool, keyword only, default False
    True: return (value, status), the status a Status for numbers, an int8
    array (Series, DataArray) of Status values otherwise.
"""

def _statuses(names, sentences):
    """A Statuses section from the library's names and sentences."""
    lines = []
    for k, (name, sentence) in enumerate(zip(names, sentences)):
        text = f"{name} ({k}): " + (sentence if k == 0 else f"allowed: {sentence}") + "."
        lines.append(textwrap.fill(text, 76, subsequent_indent="    "))
    return ("Statuses\n--------\n" + "\n".join(lines)
            + "\nA NaN input is not_a_number, never an error; a value that is not ok is NaN.\n")


AIR_STATUSES = _statuses(_core.airdata_status_names, _core.airdata_status_messages)

LABELS = """\
Arguments broadcast by numpy's rules; pandas Series are aligned by index
(pandas' outer join: a label one lacks is NaN there), xarray DataArrays
broadcast by dimension name with coords kept, dask arrays stay lazy.
"""

SPEEDS = """\
cas, eas, tas : float or array-like, keyword only
    calibrated, equivalent or true airspeed, m/s; or
mach : float or array-like, keyword only
    the Mach number. Exactly one of the four.
"""

_AIRSPEED_OUTPUTS = ", ".join(f'"{r["name"]}"' for f in _core.functions()
                              if f["name"] == "airspeeds" for r in f["results"])

OUTPUTS = textwrap.indent(textwrap.fill(
    f"the outputs to compute, by name ({_AIRSPEED_OUTPUTS}): only those are computed and "
    "allocated, and the Airspeeds holds them alone (asking it for another raises "
    "MissingOutput, a KeyError naming what it holds). None: all six.", 72), "    ")
OUTPUTS = f"outputs : sequence of str or None, keyword only, default None\n{OUTPUTS}\n"

AIRSPEEDS_RESULT = """\
Returns
-------
An Airspeeds: .cas .eas .tas (m/s), .mach, .impact_pressure and
.dynamic_pressure (Pa), and .status; floats for numbers, arrays otherwise,
to_pandas() and to_xarray() with units. TAS = M*a, a = sqrt(gamma*R*T/M0);
q_c = p*f(M), isentropic to Mach 1, Rayleigh pitot beyond; CAS = a0*M_c with
p0*f(M_c) = q_c; EAS = TAS*sqrt(rho/rho0); q = 0.7*p*M^2. A Mach beyond
max_mach (5) is out_of_range.
"""

OFFSET_DAY = """\
offset : float or array-like, default 0.0
    temperature offset of the day, K (ISA +/- dT): the standard's pressure
    there, its temperature offset.
oat : float, array-like or None, keyword only, default None
    instead of an offset: the air's own temperature there (an OAT), K, with
    the standard's pressure there, as atmtable's --oat. Not with a nonzero
    offset (TypeError).
"""

# name: (summary, parameters, what it returns); parameters as "name : type\n    text".
AIR_FUNCTIONS = {
    "pressure_altitude": (
        "The pressure altitude of a static pressure.",
        "pressure : float or array-like\n    static pressure p, Pa.\n",
        "H_p, m': the geopotential altitude where the standard's pressure is p\n"
        "(closed form in each layer)."),
    "standard_pressure": (
        "The standard's pressure at a pressure altitude.",
        "pressure_altitude : float or array-like\n    H, m' (geopotential).\n",
        "p_std(H), Pa; the inverse of pressure_altitude."),
    "standard_temperature": (
        "The standard's temperature at a pressure altitude.",
        "pressure_altitude : float or array-like\n    H, m' (geopotential).\n",
        "T_std(H), K (molecular-scale, the kinetic temperature below 80 km)."),
    "altimeter_setting": (
        "The altimeter setting (QNH) of a station.",
        "station_pressure : float or array-like\n    the station's static pressure, Pa.\n"
        "station_elevation : float or array-like\n    the station's elevation, m' (geopotential; "
        "within 0.5 m of metres\n    below 9 km).\n",
        "p_set = p_std(H_p(station_pressure) - elevation), Pa: the setting with\n"
        "which the station's altimeter reads its elevation."),
    "indicated_altitude": (
        "What an altimeter set to `altimeter_setting` reads at static pressure p.",
        "pressure : float or array-like\n    static pressure p, Pa.\n"
        "altimeter_setting : float or array-like\n    altimeter setting, Pa.\n",
        "h_i = H_p(p) - H_p(setting), m'."),
    "pressure_altitude_from_indicated": (
        "The pressure altitude where an altimeter set to `altimeter_setting` reads\n"
        "`indicated_altitude`.",
        "indicated_altitude : float or array-like\n    indicated altitude, m'.\n"
        "altimeter_setting : float or array-like\n    altimeter setting, Pa.\n",
        "H_p = indicated + H_p(setting), m'; the static pressure there is\n"
        "standard_pressure(H_p)."),
    "air_density": (
        "The density of dry air.",
        "pressure : float or array-like\n    static pressure p, Pa.\n"
        "temperature : float or array-like\n    air temperature T, K.\n",
        "rho = p*M0/(R*T), kg/m^3."),
    "humid_air_density": (
        "The density of moist air from its dew point.",
        "pressure : float or array-like\n    static pressure p, Pa.\n"
        "temperature : float or array-like\n    air temperature T, K.\n"
        "dewpoint : float or array-like\n    dew point, K; above T is invalid_input.\n",
        "rho = p*M0/(R*T_v), kg/m^3, with the Magnus form's vapour pressure and\n"
        "the virtual temperature T_v."),
    "density_altitude": (
        "The density altitude of air at static pressure p and temperature T, or of a density.",
        "pressure : float or array-like\n    static pressure p, Pa.\n"
        "temperature : float or array-like\n    air temperature T, K.\n"
        "dewpoint : float, array-like or None, default None\n    dew point, K; None for dry "
        "air. With a dew point the density is the\n    moist air's (humid_air_density); a dew "
        "point above T is invalid_input.\n"
        "density : float or array-like, keyword only\n    instead of pressure and "
        "temperature: the air's density, kg/m^3.\n",
        "The geopotential altitude (m') where the standard's density is the\n"
        "air's; on a standard day it is the pressure altitude."),
}

AIRSPEED_FUNCTIONS = {
    "airspeeds": (
        "The four airspeeds and the pressures of a flight condition, from one of them.",
        "pressure : float or array-like\n    static pressure p, Pa.\n"
        "temperature : float or array-like\n    the air's static temperature T, K.\n"),
    "airspeeds_at_pressure_altitude": (
        "The airspeeds at a pressure altitude on an offset day or at an OAT, from one of them.",
        "h : float or array-like\n    pressure altitude, m' (p = p_std(h), "
        "T = T_std(h) + offset, or T = oat).\n" + OFFSET_DAY),
    "airspeeds_at_geometric": (
        "The airspeeds at a geometric altitude on an offset day or at an OAT, from one of them.",
        "z : float or array-like\n    geometric altitude, m, -5 km up to (not including) "
        "86 km; the day's\n    state as ussa76.at_geometric(z, offset) gives it (with an "
        "oat, the\n    standard's pressure at z and T = oat).\n"
        + OFFSET_DAY),
}


def air_data(namespace):
    """Sets the docstring (and module) of every air-data function in
    `namespace`, the module ussa76.airdata's globals."""
    for name, (summary, params, returns) in AIR_FUNCTIONS.items():
        function = namespace[name]
        function.__doc__ = (f"{summary}\n\n{LABELS}\nParameters\n----------\n{params}"
                            f"{AIR_KEYWORDS}{RETURN_STATUS}{THREADS}\nReturns\n-------\n"
                            f"{returns}\n\n{AIR_STATUSES}\n{RAISES_AIR}")
        function.__module__ = "ussa76.airdata"
    for name, (summary, params) in AIRSPEED_FUNCTIONS.items():
        function = namespace[name]
        function.__doc__ = (f"{summary}\n\n{LABELS}\nParameters\n----------\n{params}"
                            f"{SPEEDS}{AIR_KEYWORDS}{THREADS}{OUTPUTS}\n{AIRSPEEDS_RESULT}\n"
                            f"{AIR_STATUSES}\n{RAISES_AIR}")
        function.__module__ = "ussa76.airdata"


RAISES_AIR = """\
Raises
------
ValueError
    an element outside the range or not air (errors="raise"), arguments
    that do not broadcast, a bad keyword value.
TypeError
    an argument that is not real numbers, as in ussa76.
"""

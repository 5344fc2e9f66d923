"""Air data on the 1976 standard's lower atmosphere (-5 km to 86 km):
altimetry, density altitude and airspeeds, from the C++ library airdata.

Everything SI: pressures in Pa, temperatures in K, speeds in m/s,
altitudes in geopotential metres (m'), as an altimeter's scale is.

    pressure_altitude(p)                          m'
    altimeter_setting(station_pressure, elevation)  Pa (QNH)
    indicated_altitude(p, setting)                m'
    density_altitude(p, T, dewpoint=None)         m'
    airspeeds(p, T, *, cas=, eas=, tas=, mach=)   Airspeeds

Every argument broadcasts with the others by numpy's rules; floats give
floats, arrays float64 arrays. Every function takes ``errors`` and
``threads`` as ussa76's functions do:

errors="raise" (the default): an element outside what the relations cover
(a static pressure the standard does not reach below 86 km, an altitude
leaving -5..86 km, a Mach beyond max_mach) or an input no air can have (a
pressure or temperature at or below zero, a negative speed, a dew point
above the temperature) raises ValueError naming the range and how many
elements. errors="nan": such elements get NaN, and with
``return_status=True`` (or an Airspeeds' ``status``) their Status. A NaN
input is missing data: NaN with status not_a_number, never an error.
Inputs that are not real numbers are a TypeError, as in ussa76.
"""

import enum

import numpy as np

from . import _core, _inputs, _policy

max_mach = _core.airdata_max_mach
min_pressure_altitude = _core.airdata_min_pressure_altitude
max_pressure_altitude = _core.airdata_max_pressure_altitude
min_static_pressure = _core.airdata_min_static_pressure
max_static_pressure = _core.airdata_max_static_pressure


class Status(enum.IntEnum):
    """What an air data element holds: ok (0); out_of_range (1), beyond what
    the standard reaches below 86 km or a Mach beyond max_mach; not_a_number
    (2), an input was NaN; invalid_input (3), an input no air can have. Every
    status but ok comes with every value NaN."""

    ok = 0
    out_of_range = 1
    not_a_number = 2
    invalid_input = 3

    def __str__(self):
        return self.name


Status.__module__ = "ussa76.airdata"
assert len(Status) == len(_core.airdata_status_phrases)
_STATUS_NAMES = np.array([s.name for s in Status])

_RANGE = (f"static pressures {min_static_pressure!r} to {max_static_pressure!r} Pa, pressure "
          f"altitudes {min_pressure_altitude!r} to {max_pressure_altitude!r} m' and Mach "
          f"numbers up to {max_mach!r}")
_INVALID = ("no air has a pressure or temperature at or below zero, a negative speed, or a "
            "dew point above its temperature")


# The unit of each argument, for messages.
_UNITS = {"p": "Pa", "station_pressure": "Pa", "setting": "Pa", "elevation": "m'", "T": "K",
          "dewpoint": "K", "cas": "m/s", "eas": "m/s", "tas": "m/s", "mach": ""}


def _elements(names, arrays, i):
    return ", ".join(f"{n} {float(a.reshape(-1)[i if a.size > 1 else 0])!r}"
                     + (f" {_UNITS[n]}" if _UNITS[n] else "") for n, a in zip(names, arrays))


def _check(names, arrays, status, shape, scalar):
    counts, first = _core.status_summary(status)
    for failed, what, rule in ((Status.out_of_range, "outside the relations' range", _RANGE),
                               (Status.invalid_input, "not air", _INVALID)):
        if counts[failed] == 0:
            continue
        i = first[failed]
        element = _elements(names, arrays, i)
        if scalar:
            raise ValueError(f"{element}: {what} ({rule})")
        raise ValueError(f"{counts[failed]} of {status.size} elements are {what} ({rule}); "
                         f"the first, at index {_policy.where(i, shape)}, is {element} "
                         f"(errors='nan' gives them NaN and status {failed.name})")


_PLAIN = (float, int)
_FAILED = (int(Status.out_of_range), int(Status.invalid_input))


def _run(function, named, errors, threads):
    """(values, status, scalar) of `function` over the broadcast inputs
    `named`, a list of (name, argument)."""
    _inputs.choice(errors, "errors", _policy.ERRORS)
    if threads is None and all(type(value) in _PLAIN for _, value in named):
        # Python numbers: no arrays. A failure under errors="raise" takes the
        # general path, which words the message.
        values, status = _core.airdata_evaluate_one(function, [float(v) for _, v in named])
        if status not in _FAILED or errors == "nan":
            return np.array(values), np.int8(status), True
    inputs = [_inputs.real_input(value, name) for name, value in named]
    arrays, shape = _inputs.broadcast_all([i.data for i in inputs],
                                          [name for name, _ in named])
    values, status = _core.airdata_evaluate(function, arrays, list(shape), threads)
    scalar = all(i.scalar for i in inputs)
    if errors == "raise":
        _check([name for name, _ in named], arrays, status, shape, scalar)
    return values, status, scalar


def _one_value(values, status, scalar, return_status):
    value = float(values[0]) if scalar else values[0, ...]
    if not return_status:
        return value
    return value, (Status(int(status)) if scalar else status)


_COMMON = """
errors : "raise" or "nan", keyword only, default "raise"
    as in the module's docstring: out-of-range and invalid elements raise
    ValueError, or with "nan" give NaN (and their status).
return_status : bool, keyword only, default False
    True: return (value, status), the status a Status for floats, an int8
    array of Status values for arrays.
threads : int or None, keyword only, default None
    the most threads the loop over an array may use, as in ussa76.

Statuses: ok; out_of_range; not_a_number (a NaN input, never an error);
invalid_input. A value that is not ok is NaN.
"""


def pressure_altitude(p, *, errors="raise", return_status=False, threads=None):
    values, status, scalar = _run("pressure_altitude", [("p", p)], errors, threads)
    return _one_value(values, status, scalar, return_status)


def altimeter_setting(station_pressure, elevation, *, errors="raise", return_status=False,
                      threads=None):
    values, status, scalar = _run(
        "altimeter_setting",
        [("station_pressure", station_pressure), ("elevation", elevation)], errors, threads)
    return _one_value(values, status, scalar, return_status)


def indicated_altitude(p, setting, *, errors="raise", return_status=False, threads=None):
    values, status, scalar = _run("indicated_altitude", [("p", p), ("setting", setting)],
                                  errors, threads)
    return _one_value(values, status, scalar, return_status)


def density_altitude(p, T, dewpoint=None, *, errors="raise", return_status=False,
                     threads=None):
    if dewpoint is None:
        values, status, scalar = _run("density_altitude", [("p", p), ("T", T)], errors,
                                      threads)
    else:
        values, status, scalar = _run("density_altitude_dewpoint",
                                      [("p", p), ("T", T), ("dewpoint", dewpoint)], errors,
                                      threads)
    return _one_value(values, status, scalar, return_status)


pressure_altitude.__doc__ = """The pressure altitude of a static pressure.

p : float or array-like
    static pressure, Pa.

Returns H_p, m': the geopotential altitude where the standard's pressure is
p (closed form in each layer).
""" + _COMMON

altimeter_setting.__doc__ = """The altimeter setting (QNH) of a station.

station_pressure : float or array-like
    the station's static pressure, Pa.
elevation : float or array-like
    the station's elevation, m' (geopotential; within 0.5 m of metres
    below 9 km).

Returns p_set = p_std(H_p(station_pressure) - elevation), Pa: the setting
with which the station's altimeter reads its elevation.
""" + _COMMON

indicated_altitude.__doc__ = """What an altimeter set to `setting` reads at static pressure p.

p : float or array-like
    static pressure, Pa.
setting : float or array-like
    altimeter setting, Pa.

Returns h_i = H_p(p) - H_p(setting), m'.
""" + _COMMON

density_altitude.__doc__ = """The density altitude of air at static pressure p and temperature T.

p : float or array-like
    static pressure, Pa.
T : float or array-like
    air temperature, K.
dewpoint : float, array-like or None, default None
    dew point, K; None for dry air. With a dew point the density is the
    moist air's (Magnus form vapour pressure, virtual temperature); a dew
    point above T is invalid_input.

Returns the geopotential altitude (m') where the standard's density is the
air's; on a standard day it is the pressure altitude.
""" + _COMMON


class Airspeeds:
    """All four airspeeds of one flight condition (or of every element) and
    its pressures: ``cas``, ``eas``, ``tas`` (m/s), ``mach``,
    ``impact_pressure`` q_c and ``dynamic_pressure`` q (Pa), floats for
    float inputs and read-only float64 arrays otherwise; ``status`` a Status
    or an int8 array of Status values, ``status_names`` the names."""

    __slots__ = ("_values", "_status")
    FIELDS = ("cas", "eas", "tas", "mach", "impact_pressure", "dynamic_pressure")
    UNITS = ("m/s", "m/s", "m/s", "1", "Pa", "Pa")

    def __init__(self, values, status):
        values = np.asarray(values, dtype=np.float64)
        status = np.asarray(status, dtype=np.int8)
        if values.shape != (len(self.FIELDS),) + status.shape:
            raise ValueError("Airspeeds holds one array per speed, each of the status' shape")
        self._values = values.view()
        self._values.flags.writeable = False
        self._status = status.view()
        self._status.flags.writeable = False

    @property
    def shape(self):
        return self._status.shape

    @property
    def status(self):
        """A Status for one flight condition, an int8 array otherwise."""
        return Status(int(self._status)) if self._status.ndim == 0 else self._status

    @property
    def status_names(self):
        return _STATUS_NAMES[self._status]

    def __getitem__(self, name):
        """a["tas"] is a.tas."""
        try:
            return getattr(self, self.FIELDS[self.FIELDS.index(name)])
        except ValueError:
            raise KeyError(f"unknown airspeed {name!r}; there are {', '.join(self.FIELDS)}")

    def __repr__(self):
        parts = ", ".join(f"{f}={np.array2string(self._values[k], precision=6, threshold=6)}"
                          for k, f in enumerate(self.FIELDS))
        status = (Status(int(self._status)).name if self._status.ndim == 0
                  else np.array2string(self.status_names, threshold=6))
        return f"Airspeeds(status={status}, {parts})"

    def __reduce__(self):
        return (Airspeeds, (self._values, self._status))


def _speed_value(k):
    def get(self):
        v = self._values[k, ...]
        return float(v) if self._status.ndim == 0 else v
    get.__doc__ = f"{Airspeeds.FIELDS[k]}, {Airspeeds.UNITS[k]}"
    return property(get)


for _k, _f in enumerate(Airspeeds.FIELDS):
    setattr(Airspeeds, _f, _speed_value(_k))
del _k, _f
Airspeeds.__module__ = "ussa76.airdata"


def airspeeds(p, T, *, cas=None, eas=None, tas=None, mach=None, errors="raise", threads=None):
    given = [(n, v) for n, v in (("cas", cas), ("eas", eas), ("tas", tas), ("mach", mach))
             if v is not None]
    if len(given) != 1:
        raise TypeError("airspeeds takes exactly one of cas, eas, tas and mach, "
                        f"not {len(given)}")
    name, speed = given[0]
    values, status, scalar = _run("airspeeds_" + name, [(name, speed), ("p", p), ("T", T)],
                                  errors, threads)
    return Airspeeds(values, status)


airspeeds.__doc__ = """The four airspeeds and the pressures of a flight condition, from one of them.

p : float or array-like
    static pressure, Pa.
T : float or array-like
    the air's static temperature, K.
cas, eas, tas : float or array-like, keyword only
    calibrated, equivalent or true airspeed, m/s; or
mach : float or array-like, keyword only
    the Mach number. Exactly one of the four.

Returns an Airspeeds with .cas .eas .tas (m/s), .mach, .impact_pressure
and .dynamic_pressure (Pa), and .status. TAS = M*a, a = sqrt(gamma*R*T/M0);
q_c = p*f(M), isentropic to Mach 1, Rayleigh pitot beyond; CAS = a0*M_c with
p0*f(M_c) = q_c; EAS = TAS*sqrt(rho/rho0); q = 0.7*p*M^2. A Mach beyond
max_mach (5) is out_of_range.

errors : "raise" or "nan", keyword only, default "raise"
    as in the module's docstring.
threads : int or None, keyword only, default None
    the most threads the loop over an array may use, as in ussa76.

Statuses: ok; out_of_range; not_a_number (a NaN input, never an error);
invalid_input (a negative speed, a pressure or temperature at or below zero).
"""

for _f in (pressure_altitude, altimeter_setting, indicated_altitude, density_altitude,
           airspeeds):
    _f.__module__ = "ussa76.airdata"
del _f

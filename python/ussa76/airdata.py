"""Air data on the 1976 standard's lower atmosphere (-5 km to 86 km):
altimetry, density altitude and airspeeds, from the C++ library airdata,
named as its one description of functions names them.

SI by default: pressures in Pa, temperatures in K, speeds in m/s, altitudes
in geopotential metres (m'), as an altimeter's scale is; units="us" or
"aviation" (as atmtable's -u) takes and gives the system's units, and pint
Quantities are taken in any unit of their dimension.

    pressure_altitude(pressure)                                  m'
    standard_pressure(pressure_altitude)                         Pa
    standard_temperature(pressure_altitude)                      K
    altimeter_setting(station_pressure, station_elevation)       Pa (QNH)
    indicated_altitude(pressure, altimeter_setting)              m'
    pressure_altitude_from_indicated(indicated_altitude, altimeter_setting)  m'
    air_density(pressure, temperature)                           kg/m^3
    humid_air_density(pressure, temperature, dewpoint)           kg/m^3
    density_altitude(pressure, temperature, dewpoint=None)       m'
    density_altitude(density=rho)                                m'
    airspeeds(pressure, temperature, *, cas=, eas=, tas=, mach=, outputs=) Airspeeds
    airspeeds_at_pressure_altitude(h, offset=0.0, *, oat=, cas=, ..., outputs=)  Airspeeds
    airspeeds_at_geometric(z, offset=0.0, *, oat=, cas=, ..., outputs=)          Airspeeds

Every argument broadcasts with the others as ussa76's do: numpy's rules for
arrays, pandas Series aligned by index, xarray DataArrays by dimension
name, dask arrays lazily. Floats give floats, arrays float64 arrays, a
Series a Series and a DataArray a DataArray (with units attrs), Quantities
Quantities. Every function takes ``errors`` and ``threads`` as ussa76's
functions do:

errors="raise" (the default): an element outside what the relations cover
(a static pressure the standard does not reach below 86 km, an altitude
leaving -5..86 km, a Mach beyond max_mach) or an input no air can have (a
pressure or temperature at or below zero, a negative speed, a dew point
above the temperature) raises ValueError with the library's sentence of
what is allowed and how many elements fail. errors="nan": such elements get
NaN, and with ``return_status=True`` (or an Airspeeds' ``status``) their
Status. A NaN input is missing data: NaN with status not_a_number, never an
error. Inputs that are not real numbers are a TypeError, as in ussa76.

The airspeeds functions take ``outputs=``, the names of the outputs wanted
(``outputs=("tas",)``): only those are computed and allocated, and the
Airspeeds holds them alone; asking it for another raises MissingOutput, a
KeyError naming what it holds.
"""

import numpy as np

from . import _core, _docs, _frames, _labels, _outputs, _policy, _runner, _table, _units_io
from . import units as _units

max_mach = _core.airdata_max_mach
min_pressure_altitude = _core.airdata_min_pressure_altitude
max_pressure_altitude = _core.airdata_max_pressure_altitude
min_static_pressure = _core.airdata_min_static_pressure
max_static_pressure = _core.airdata_max_static_pressure


Status = _table.status_enum(
    "Status", "ussa76.airdata", _core.airdata_status_names, _core.airdata_status_messages,
    "What an air data element holds, as the library names it. A NaN input is\n"
    "not_a_number, missing data.")
# What each failing status asks of the input: the library's sentences.
_RANGE = _core.airdata_status_messages[Status.out_of_range]
_INVALID = _core.airdata_status_messages[Status.invalid_input]


def _failure(status, what, rule):
    return _policy.Failure(
        status, lambda e: f"{e.inputs()}: {what} (allowed: {rule})",
        lambda e: (f"{e.count} of {e.size} elements are {what} (allowed: {rule}); the first, "
                   f"at index {e.index}, is {e.inputs()} "
                   f"{_policy.nan_hint(Status(status).name)}"))


FAMILY = _policy.Family(Status, [
    _failure(Status.out_of_range, "outside the relations' range", _RANGE),
    _failure(Status.invalid_input, "not air", _INVALID),
])

def _specs():
    """Each argument's (dimension or None, SI unit) by name: the library's
    description of its functions, and the Python face's own further names."""
    specs = {"h": ("length", "m'"), "z": ("length", "m"),
             "offset": ("temperature_difference", "K"), "oat": ("temperature", "K")}
    for f in _core.functions():
        for a in f["arguments"]:
            specs[a["name"]] = (a["dimension"], a["unit"])
    return specs


_SPECS = _specs()

# What each argument is called in messages: the short symbols of the
# relations for the two every function takes.
_LABELS = {"pressure": "p", "temperature": "T"}


def _run(kernel, named, errors, threads, system, first=0, outputs=None):
    """(Outcome, Edge) of `kernel` over `named` taken in `system`'s units or
    as Quantities; `outputs` (indices) computes those outputs alone."""
    edge, named = _units_io.arguments(named, _SPECS, system)
    labels = [(_LABELS.get(n, n), v) for n, v in named]
    outcome = _runner.run(kernel, FAMILY, labels, [_SPECS[n][1] for n, _ in named], errors,
                          threads, first, outputs=outputs)
    return outcome, edge


def _labelled(outcome, data, name, unit):
    """One output (or the status) as the result gives it: a float or a
    Status for numbers, a Series or DataArray for labelled inputs (writable,
    with the units in attrs), an array otherwise."""
    if outcome.scalar:
        return Status(int(data)) if name is None else float(data)
    labels = outcome.labels
    if labels is None:
        return data
    if isinstance(data, np.ndarray):
        data = data.copy()  # a Series' or DataArray's own, writable
    attrs = {} if name is None else {"units": unit}
    if labels[0] == "pandas":
        series = _labels._module("pandas").Series(data, index=labels[1], name=name or "status")
        series.attrs = attrs
        return series
    template = labels[1]
    return _labels._module("xarray").DataArray(data, dims=template.dims,
                                               coords=template.coords,
                                               name=name or "status", attrs=attrs)


def _one_value(run, name, dimension, si_unit, return_status):
    outcome, edge = run
    unit = edge.unit(dimension, si_unit)
    values = _units_io.result(edge, outcome.values[0], dimension, si_unit)
    value = _labelled(outcome, values, name, unit)
    if outcome.labels is None and not outcome.lazy:
        value = _units_io.quantity(edge, value, unit)
    if not return_status:
        return value
    return value, _labelled(outcome, outcome.status, None, None)


def pressure_altitude(pressure, *, units="si", errors="raise", return_status=False,
                      threads=None):
    return _one_value(_run(_core.pressure_altitude, [("pressure", pressure)], errors, threads,
                           units), "pressure_altitude", "length", "m'", return_status)


def standard_pressure(pressure_altitude, *, units="si", errors="raise", return_status=False,
                      threads=None):
    return _one_value(_run(_core.standard_pressure, [("pressure_altitude", pressure_altitude)],
                           errors, threads, units), "pressure", "pressure", "Pa", return_status)


def standard_temperature(pressure_altitude, *, units="si", errors="raise", return_status=False,
                         threads=None):
    return _one_value(_run(_core.standard_temperature,
                           [("pressure_altitude", pressure_altitude)], errors, threads, units),
                      "temperature", "temperature", "K", return_status)


def altimeter_setting(station_pressure, station_elevation, *, units="si", errors="raise",
                      return_status=False, threads=None):
    return _one_value(_run(_core.altimeter_setting,
                           [("station_pressure", station_pressure),
                            ("station_elevation", station_elevation)], errors, threads, units),
                      "altimeter_setting", "pressure", "Pa", return_status)


def indicated_altitude(pressure, altimeter_setting, *, units="si", errors="raise",
                       return_status=False, threads=None):
    return _one_value(_run(_core.indicated_altitude, [("pressure", pressure),
                                                      ("altimeter_setting", altimeter_setting)],
                           errors, threads, units),
                      "indicated_altitude", "length", "m'", return_status)


def pressure_altitude_from_indicated(indicated_altitude, altimeter_setting, *, units="si",
                                     errors="raise", return_status=False, threads=None):
    return _one_value(_run(_core.pressure_altitude_from_indicated,
                           [("indicated_altitude", indicated_altitude),
                            ("altimeter_setting", altimeter_setting)], errors, threads, units),
                      "pressure_altitude", "length", "m'", return_status)


def air_density(pressure, temperature, *, units="si", errors="raise", return_status=False,
                threads=None):
    return _one_value(_run(_core.air_density, [("pressure", pressure),
                                               ("temperature", temperature)],
                           errors, threads, units), "density", "density", "kg/m^3",
                      return_status)


def humid_air_density(pressure, temperature, dewpoint, *, units="si", errors="raise",
                      return_status=False, threads=None):
    return _one_value(_run(_core.humid_air_density,
                           [("pressure", pressure), ("temperature", temperature),
                            ("dewpoint", dewpoint)], errors, threads, units),
                      "density", "density", "kg/m^3", return_status)


def density_altitude(pressure=None, temperature=None, dewpoint=None, *, density=None,
                     units="si", errors="raise", return_status=False, threads=None):
    if density is not None:
        if pressure is not None or temperature is not None or dewpoint is not None:
            raise TypeError("density_altitude takes a density, or a pressure and a temperature "
                            "(and a dewpoint), not both")
        run = _run(_core.density_altitude, [("density", density)], errors, threads, units)
    elif pressure is None or temperature is None:
        raise TypeError("density_altitude takes a pressure and a temperature (and a "
                        "dewpoint), or density=")
    elif dewpoint is None:
        run = _run(_core.density_altitude_of_air,
                   [("pressure", pressure), ("temperature", temperature)], errors, threads,
                   units)
    else:
        run = _run(_core.density_altitude_of_humid_air,
                   [("pressure", pressure), ("temperature", temperature),
                    ("dewpoint", dewpoint)], errors, threads, units)
    return _one_value(run, "density_altitude", "length", "m'", return_status)


class MissingOutput(KeyError, AttributeError):
    """An airspeed output the result does not hold: it was computed with
    outputs= naming others. A KeyError, as for a["cas"]; an AttributeError
    too, so that hasattr() and getattr() with a default answer for a.cas as
    for any missing attribute."""


MissingOutput.__module__ = "ussa76.airdata"

# The airspeeds' outputs as the library's description names them, in the
# order its kernels give them.
_RESULTS = next(f for f in _core.functions() if f["name"] == "airspeeds")["results"]


def _held_indices(outputs):
    """The indices of outputs= (names), in the outputs' order, or None for
    every output; the core refuses unknown names."""
    return None if outputs is None else _core.airspeed_output_indices(outputs)


class Airspeeds(_outputs.Outputs):
    """All four airspeeds of one flight condition (or of every element) and
    its pressures: ``cas``, ``eas``, ``tas``, ``mach``, ``impact_pressure``
    q_c and ``dynamic_pressure`` q, in m/s and Pa (or the units= system's,
    ``units`` names them), floats for float inputs and read-only float64
    arrays otherwise (pint Quantities when Quantities came in); ``status`` a
    Status or an int8 array of Status values, ``status_names`` the names.
    Of a call with outputs= it holds those alone (``held``), and asking it
    for another raises MissingOutput, a KeyError naming them.

    Indexes, iterates and pickles as a StateArray does; ``to_pandas()`` and
    ``to_xarray()`` give a frame and a Dataset with units, keeping a Series'
    index or a DataArray's coords. Of dask inputs it is lazy until
    ``compute()``."""

    __slots__ = ("_units", "_registry", "_held")
    FIELDS = tuple(r["name"] for r in _RESULTS)
    OUTPUTS = FIELDS
    UNITS = ("m/s", "m/s", "m/s", "1", "Pa", "Pa")
    DIMENSIONS = ("speed", "speed", "speed", None, "pressure", "pressure")
    LONG_NAMES = ("calibrated airspeed", "equivalent airspeed", "true airspeed", "Mach number",
                  "impact pressure", "dynamic pressure")
    STATUS = Status

    def __init__(self, values, status, labels=None, first=None, units=UNITS, outputs=None):
        """`values` one per output (of outputs=, if given, in FIELDS order);
        `units` one per field, all six."""
        self._units = tuple(units)
        self._registry = None
        self._held = _held_indices(outputs)
        super().__init__(values, status, labels, first)

    def _count(self):
        return len(self.FIELDS) if self._held is None else len(self._held)

    def _extra(self):
        return {"_units": self._units, "_registry": None, "_held": self._held}

    @classmethod
    def _rebuild(cls, values, status, labels=None, first=None, units=UNITS, registry=None,
                 outputs=None):
        return cls(values, status, labels, first, units, outputs)

    def _held_fields(self):
        """The indices of the fields held, in FIELDS order."""
        return range(len(self.FIELDS)) if self._held is None else self._held

    @property
    def held(self):
        """The names of the outputs this result holds, in FIELDS order: all
        of them unless computed with outputs=."""
        return tuple(self.FIELDS[k] for k in self._held_fields())

    @property
    def units(self):
        """The unit of each field held, in FIELDS order."""
        return {self.FIELDS[k]: self._units[k] for k in self._held_fields()}

    @property
    def status(self):
        """A Status for one flight condition, an int8 array otherwise."""
        if not self.lazy and self._status.ndim == 0:
            return Status(int(self._status))
        return self._status

    def _field(self, k, name):
        """Field k's values, asked for as `name`; MissingOutput when this
        result does not hold it."""
        if self._held is None:
            return self._values[k]
        if k in self._held:
            return self._values[self._held.index(k)]
        raise MissingOutput(_core.airspeed_output_not_held(name, list(self._held)))

    def __getitem__(self, key):
        """a["tas"] is a.tas; anything else indexes the elements as numpy
        does (an Airspeeds of one element for an integer)."""
        if isinstance(key, str):
            if key not in self.FIELDS:
                raise KeyError(_core.unknown_airspeed_output(key))
            return getattr(self, key)
        values, status, labels, first = self._indexed(key)
        return Airspeeds._make(values, status, labels, first, **self._extra())

    def columns(self):
        return [(self.FIELDS[k], v, self._units[k], self.LONG_NAMES[k])
                for k, v in zip(self._held_fields(), self._values)]

    def dataset_attrs(self):
        return {"title": "Airspeeds on the U.S. Standard Atmosphere 1976"}

    def __repr__(self):
        if self.lazy or self._status.ndim > 0:
            return _frames.array_repr(self, f"Airspeeds(shape={self.shape}")
        parts = ", ".join(f"{self.FIELDS[k]}={float(v)!r}"
                          for k, v in zip(self._held_fields(), self._values))
        return (f"Airspeeds(status={Status(int(self._status)).name}"
                + (f", {parts}" if parts else "") + ")")

    def __reduce__(self):
        outputs = None if self._held is None else self.held
        return (Airspeeds._rebuild, (self._values, self._status, self._labels, self._first,
                                     self._units, None, outputs))


def _speed_value(k, name):
    def get(self):
        v = self._field(k, name)
        if not self.lazy and self._status.ndim == 0:
            v = float(v)
        if self._registry is not None:
            return _units.to_quantity(self._registry, v, self._units[k])
        return v
    get.__doc__ = f"{Airspeeds.LONG_NAMES[k]}, {Airspeeds.UNITS[k]} (or the units= system's)"
    return property(get)


for _k, _f in enumerate(Airspeeds.FIELDS):
    setattr(Airspeeds, _f, _speed_value(_k, _f))
del _k, _f
Airspeeds.__module__ = "ussa76.airdata"

_SPEEDS = ("cas", "eas", "tas", "mach")


def _given_speed(function, cas, eas, tas, mach):
    given = [(n, v) for n, v in zip(_SPEEDS, (cas, eas, tas, mach)) if v is not None]
    if len(given) != 1:
        raise TypeError(f"{function} takes exactly one of cas, eas, tas and mach, "
                        f"not {len(given)}")
    return given[0]


def _airspeeds(kernels, speed, where, kind, errors, threads, system, outputs):
    """An Airspeeds of kernels[name of the speed] over (speed, *where), the
    first of `where` its coordinate, of `kind` (kind, unit, long name),
    holding the outputs named by `outputs` (None: all)."""
    held = _held_indices(outputs)
    outcome, edge = _run(kernels[_SPEEDS.index(speed[0])], [speed] + where, errors, threads,
                         system, first=1, outputs=held)
    fields = range(len(Airspeeds.FIELDS)) if held is None else held
    values = [_units_io.result(edge, v, Airspeeds.DIMENSIONS[k], Airspeeds.UNITS[k])
              for v, k in zip(outcome.values, fields)]
    units = [edge.unit(d, u) for d, u in zip(Airspeeds.DIMENSIONS, Airspeeds.UNITS)]
    registry = None if outcome.labels is not None or outcome.lazy else edge.registry
    if outcome.scalar:
        return Airspeeds._make([np.asarray(v, dtype=float) for v in values],
                               np.asarray(outcome.status, "int8"), _units=tuple(units),
                               _registry=registry, _held=held)
    first = None
    if outcome.first is not None:
        dimension, si_unit = _SPECS[where[0][0]]
        first = (kind[0], edge.unit(dimension, si_unit), kind[2],
                 _units_io.result(edge, outcome.first, dimension, si_unit))
    return Airspeeds._make(values, outcome.status, outcome.labels, first, _units=tuple(units),
                           _registry=registry, _held=held)


_AT_PRESSURE = (_core.airspeeds_cas, _core.airspeeds_eas, _core.airspeeds_tas,
                _core.airspeeds_mach)
def _kernels(form):
    """The kernels of one airspeeds function, one per given speed, in
    _SPEEDS order."""
    return tuple(getattr(_core, f"{form}_{speed}") for speed in _SPEEDS)


_AT_PRESSURE = _kernels("airspeeds")
_AT_PRESSURE_ALTITUDE = _kernels("airspeeds_at_pressure_altitude")
_AT_PRESSURE_ALTITUDE_OAT = _kernels("airspeeds_at_pressure_altitude_oat")
_AT_GEOMETRIC = _kernels("airspeeds_at_geometric")
_AT_GEOMETRIC_OAT = _kernels("airspeeds_at_geometric_oat")


def _day(function, offset, oat, kernels, oat_kernels):
    """(kernels, (name, value)) of the day's temperature: the offset's, or
    the OAT's (the air's own temperature, with the standard's pressure)."""
    if oat is None:
        return kernels, ("offset", offset)
    if not (type(offset) in (int, float) and offset == 0):
        raise TypeError(f"{function} takes an offset or an oat, not both: an OAT is the air's "
                        f"own temperature, an offset the day's from the standard's")
    return oat_kernels, ("oat", oat)


def airspeeds(pressure, temperature, *, cas=None, eas=None, tas=None, mach=None, units="si",
              errors="raise", threads=None, outputs=None):
    speed = _given_speed("airspeeds", cas, eas, tas, mach)
    return _airspeeds(_AT_PRESSURE, speed, [("pressure", pressure), ("temperature", temperature)],
                      ("p", "Pa", "pressure"), errors, threads, units, outputs)


def airspeeds_at_pressure_altitude(h, offset=0.0, *, oat=None, cas=None, eas=None, tas=None,
                                   mach=None, units="si", errors="raise", threads=None,
                                   outputs=None):
    function = "airspeeds_at_pressure_altitude"
    speed = _given_speed(function, cas, eas, tas, mach)
    kernels, day = _day(function, offset, oat, _AT_PRESSURE_ALTITUDE, _AT_PRESSURE_ALTITUDE_OAT)
    return _airspeeds(kernels, speed, [("h", h), day], ("H", "m'", "pressure altitude"), errors,
                      threads, units, outputs)


def airspeeds_at_geometric(z, offset=0.0, *, oat=None, cas=None, eas=None, tas=None, mach=None,
                           units="si", errors="raise", threads=None, outputs=None):
    function = "airspeeds_at_geometric"
    speed = _given_speed(function, cas, eas, tas, mach)
    kernels, day = _day(function, offset, oat, _AT_GEOMETRIC, _AT_GEOMETRIC_OAT)
    return _airspeeds(kernels, speed, [("z", z), day], ("Z", "m", "geometric altitude"), errors,
                      threads, units, outputs)


_docs.air_data(globals())

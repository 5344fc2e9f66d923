"""Days that are not standard: ussa76.Day.

A Day is built once (in the C++ library) from the standard, an offset
ISA ± dT (the pressure held at the standard's, or carried hydrostatically
from a sea-level pressure), or a profile of temperatures (and dew points)
against altitude; its queries then run over arrays as every function of the
package does: they broadcast, take Series, DataArrays and dask arrays, follow
the one error policy (errors="raise" or "nan"), and keep labels. A Day
pickles (it is rebuilt from what it was built from).
"""

import numbers

import numpy as np

from . import _core, _policy, _runner, _units_io, airdata as _airdata
from . import units as _units
from ._results import State, StateArray
from ._table import Status, quantity_named

_KINDS = {"geopotential": 0, "geometric": 1}
# The queries, numbered as the core numbers them.
_AT_GEOPOTENTIAL, _AT_GEOMETRIC, _AT_PRESSURE, _TRUE_ALTITUDE, _INDICATED_ALTITUDE = range(5)


def _refused(status):
    name = _core.day_status_names[status]
    return ValueError(f"the day cannot be built ({name}): it needs "
                      f"{_core.day_status_sentences[status]}")


class _Query:
    """A day's query as the package's runner runs a kernel: called with the
    broadcast inputs, their shape and threads; `one` for Python numbers."""

    __slots__ = ("day", "which", "name", "outputs", "input_range")

    def __init__(self, day, which, name, outputs, input_range=None):
        self.day = day
        self.which = which
        self.name = name
        self.outputs = outputs
        self.input_range = input_range

    def __call__(self, inputs, shape, threads):
        return self.day._core.run(self.which, inputs, shape, threads)

    def one(self, inputs):
        return self.day._core.one(self.which, inputs)

    def __reduce__(self):
        return (_Query, (self.day, self.which, self.name, self.outputs, self.input_range))


def _outside_one(e):
    name, unit, low, high = e.kernel.input_range
    return f"{name} {e.values[0]!r} {unit} is outside the day, {low!r} to {high!r} {unit}"


def _outside_many(e):
    name, unit, low, high = e.kernel.input_range
    return (f"{e.count} of {e.size} elements are outside the day, {low!r} to {high!r} {unit}; "
            f"the first, at index {e.index}, is {name} {e.values[0]!r} {unit} "
            f"{_policy.nan_hint('out_of_range')}")


# The altimetry queries' arguments: (dimension, SI unit) by name.
_ALTIMETRY = {"indicated_altitude": ("length", "m'"), "true_altitude": ("length", "m'"),
              "altimeter_setting": ("pressure", "Pa"), "station_elevation": ("length", "m'")}

FAMILY = _policy.Family(Status, [_policy.Failure(Status.out_of_range, _outside_one,
                                                 _outside_many)])


def _array(x, what):
    a = np.asarray(x, dtype=np.float64)
    if a.ndim != 1:
        raise ValueError(f"{what}: one value per point of the profile (a 1-d sequence)")
    return a


def _us(x, quantity):
    """An input in its US customary unit, as SI (the factor is the table's)."""
    factor = quantity_named(quantity).us_per_si
    if isinstance(x, (list, tuple)):
        x = np.asarray(x, dtype=np.float64)
    return x / factor


class Day:
    """A day: the standard's air below 86 km with its own temperatures.

    Build one with Day.standard(), Day.offset(dT, hydrostatic=False,
    sea_level_pressure=101325.0) or Day.profile(altitude, temperature, *,
    dewpoint=None, kind="geopotential", pressure=101325.0, at=0.0); query it
    with at_geopotential(h), at_geometric(z), at_pressure(p) (States with
    every quantity, H and Z among them), true_altitude(indicated, setting,
    elevation) and indicated_altitude(true_altitude, setting, elevation).
    Altitudes are metres (geopotential, m', for H and altimetry); pressures
    Pa; temperatures K.
    """

    __slots__ = ("_core", "_recipe", "__weakref__")

    def __init__(self):
        raise TypeError("build a Day with Day.standard(), Day.offset() or Day.profile()")

    @classmethod
    def _built(cls, recipe):
        kind = recipe[0]
        if kind == "standard":
            core = _core.Day.standard()
        elif kind == "offset":
            core = _core.Day.offset(*recipe[1:])
        else:
            h, t, td, k, p, at = recipe[1:]
            core = _core.Day.profile(np.asarray(h), np.asarray(t),
                                     None if td is None else np.asarray(td), k, p, at)
        if core.status != 0:
            raise _refused(core.status)
        day = object.__new__(cls)
        day._core = core
        day._recipe = recipe
        return day

    @classmethod
    def standard(cls):
        """The standard day: every query gives what ussa76's functions give."""
        return cls._built(("standard",))

    @classmethod
    def offset(cls, dT, hydrostatic=False, sea_level_pressure=101325.0):
        """ISA ± dT (K) at every altitude. Pressure held (hydrostatic=False,
        the aircraft-performance convention of at_geopotential(h, dT)): the
        standard's pressure at each altitude. Hydrostatic: the pressure
        carried from sea_level_pressure (Pa) at sea level through the day's
        temperatures, as on a real hot or cold day. ValueError for an offset
        the library refuses."""
        for name, v in (("dT", dT), ("sea_level_pressure", sea_level_pressure)):
            if not isinstance(v, numbers.Real) or isinstance(v, bool):
                raise TypeError(f"{name} must be a real number, not {type(v).__name__}")
        return cls._built(("offset", float(dT), bool(hydrostatic), float(sea_level_pressure)))

    @classmethod
    def profile(cls, altitude, temperature=None, *, dewpoint=None, kind="geopotential",
                pressure=101325.0, at=0.0):
        """A day of its own temperature profile: points of `altitude` (m' or
        m, as `kind` says: "geopotential" or "geometric") in increasing order
        and `temperature` (K), optionally `dewpoint` (K), joined linearly in
        geopotential altitude; the pressure is `pressure` (Pa) at `at` (of
        the same kind), which lies within the profile.

        `altitude` may instead be a pandas DataFrame (with no other
        argument) whose column headings name each column and its unit, as
        atmtable's --day file does: "H (ft)" or "Z (m)", "T (degC)",
        optionally "Td (degC)" and "p (hPa)", whose first row then gives the
        pressure at the first point. ValueError for a profile the library
        refuses, with its reason."""
        if kind not in _KINDS:
            raise ValueError(f"kind must be 'geopotential' or 'geometric', not {kind!r}")
        if temperature is None and hasattr(altitude, "columns"):
            return cls._of_frame(altitude)
        if temperature is None:
            raise TypeError("Day.profile takes altitudes and temperatures, or a DataFrame")
        h = _array(altitude, "altitude")
        t = _array(temperature, "temperature")
        td = None if dewpoint is None else _array(dewpoint, "dewpoint")
        if len(t) != len(h) or (td is not None and len(td) != len(h)):
            raise ValueError("a profile has one temperature (and dew point) per altitude")
        return cls._built(("profile", tuple(h.tolist()), tuple(t.tolist()),
                           None if td is None else tuple(td.tolist()), _KINDS[kind],
                           float(pressure), float(at)))

    @classmethod
    def _of_frame(cls, frame):
        columns = {}
        for heading in frame.columns:
            name, factor, offset = _core.profile_heading(str(heading))
            if name in columns:
                raise ValueError(f"column {heading}: the profile has its {name} twice")
            values = np.asarray(frame[heading], dtype=np.float64)
            columns[name] = (values + offset) * factor
        if ("H" in columns) == ("Z" in columns) or "T" not in columns:
            raise ValueError("a profile's frame has an altitude column (H or Z, not both) and "
                             "a T column")
        kind = "geopotential" if "H" in columns else "geometric"
        altitude = columns["H" if "H" in columns else "Z"]
        if "p" in columns:
            return cls.profile(altitude, columns["T"], dewpoint=columns.get("Td"), kind=kind,
                               pressure=float(columns["p"][0]), at=float(altitude[0]))
        return cls.profile(altitude, columns["T"], dewpoint=columns.get("Td"), kind=kind)

    @property
    def humid(self):
        """Whether the day has dew points (its density is humid air's)."""
        return self._core.humid

    @property
    def bottom(self):
        """The lowest geopotential altitude of the day, m'."""
        return self._core.bottom

    @property
    def top(self):
        """The highest geopotential altitude of the day, m'."""
        return self._core.top

    def _states(self, which, param, x, quantity, coordinate, name, unit, dimension, units,
                errors, threads):
        if units not in ("si", "us"):
            raise ValueError(f"units must be 'si' or 'us', not {units!r}")
        us = units == "us"
        named = [(param, x)]
        registry = None
        if type(x) not in (float, int) and _units.is_quantity(x):
            # A pint Quantity, in any unit of its kind, through the units table.
            edge, named = _units_io.arguments(named, {param: (dimension, unit)}, "si")
            registry = edge.registry
        elif us:
            named = [(param, _us(x, quantity))]
        low, high = self._range(which)
        kernel = _Query(self, which, param, _core.quantity_count, (name, unit, low, high))
        outcome = _runner.run(kernel, FAMILY, named, (unit,), errors, threads)
        if outcome.scalar:
            if isinstance(outcome.status, int):
                state = State._make(outcome.values, outcome.status, "si")
            else:
                state = State([float(v) for v in outcome.values], int(outcome.status), "si")
            state = state.to_us_customary() if us else state
            state._registry = registry
            return state
        first = None if outcome.first is None else (coordinate, unit, name, outcome.first)
        if outcome.labels is not None or outcome.lazy:
            registry = None
        result = StateArray._make(outcome.values, outcome.status, outcome.labels, first,
                                  _units="si", _registry=registry)
        return result.to_us_customary(threads=threads) if us else result

    def _range(self, which):
        if which == _AT_PRESSURE:
            return (self.at_geopotential(self.top).pressure,
                    self.at_geopotential(self.bottom).pressure)
        if which == _AT_GEOMETRIC:
            return (self.at_geopotential(self.bottom).geometric_altitude,
                    self.at_geopotential(self.top).geometric_altitude)
        return self.bottom, self.top

    def at_geopotential(self, h, *, units="si", errors="raise", threads=None):
        """The day at geopotential altitude h (m'; ft with units="us", and
        the State in US customary units): a State, or a StateArray for an
        array."""
        return self._states(_AT_GEOPOTENTIAL, "h", h, "H", "H", "geopotential altitude", "m'",
                            "length", units, errors, threads)

    def at_geometric(self, z, *, units="si", errors="raise", threads=None):
        """The day at geometric altitude z (m; ft with units="us")."""
        return self._states(_AT_GEOMETRIC, "z", z, "Z", "Z", "geometric altitude", "m",
                            "length", units, errors, threads)

    def at_pressure(self, p, *, units="si", errors="raise", threads=None):
        """The day at the lowest altitude where its pressure is p (Pa;
        lbf/ft^2 with units="us")."""
        return self._states(_AT_PRESSURE, "p", p, "p", "p", "pressure", "Pa", "pressure",
                            units, errors, threads)

    def _altimetry(self, which, named, result, units, errors, return_status, threads):
        kernel = _Query(self, which, result, 1)
        edge, named = _units_io.arguments(named, _ALTIMETRY, units)
        outcome = _runner.run(kernel, _airdata.FAMILY, named,
                              [_ALTIMETRY[n][1] for n, _ in named], errors, threads)
        return _airdata._one_value((outcome, edge), result, "length", "m'", return_status)

    def true_altitude(self, indicated, setting, elevation, *, units="si", errors="raise",
                      return_status=False, threads=None):
        """The true altitude (m') on this day of an altimeter's indication
        (m'), set to `setting` (Pa) at a station at `elevation` (m'): the
        station's pressure is the standard's at elevation + H_p(setting),
        and the day's temperatures carry it to the pressure the indication
        means. units, errors, return_status and threads as
        ussa76.airdata's functions take them."""
        return self._altimetry(_TRUE_ALTITUDE, [("indicated_altitude", indicated),
                                                ("altimeter_setting", setting),
                                                ("station_elevation", elevation)],
                               "true_altitude", units, errors, return_status, threads)

    def indicated_altitude(self, true_altitude, setting, elevation, *, units="si",
                           errors="raise", return_status=False, threads=None):
        """What the altimeter set to `setting` (Pa) at a station at
        `elevation` (m') reads at a true altitude (m') on this day: the
        inverse of true_altitude."""
        return self._altimetry(_INDICATED_ALTITUDE, [("true_altitude", true_altitude),
                                                     ("altimeter_setting", setting),
                                                     ("station_elevation", elevation)],
                               "indicated_altitude", units, errors, return_status, threads)

    def __reduce__(self):
        return (Day._built, (self._recipe,))

    def __repr__(self):
        kind = self._recipe[0]
        if kind == "standard":
            return "Day.standard()"
        if kind == "offset":
            _, dt, hydrostatic, p = self._recipe
            return f"Day.offset({dt!r}, hydrostatic={hydrostatic!r}, sea_level_pressure={p!r})"
        n = len(self._recipe[1])
        humid = ", humid" if self.humid else ""
        return f"Day.profile({n} points, {self.bottom!r} to {self.top!r} m'{humid})"


Day.__module__ = "ussa76"

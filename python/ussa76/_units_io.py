"""Units at a function's edges, through airdata's one table: arguments in a
unit system (units="us" or "aviation", as atmtable's -u) or as pint
Quantities become SI for the kernels, and results go back out in the
system's units, as Quantities when Quantities came in.

Every conversion is the table's (ussa76.units), element by element in C++,
so a value typed in feet gives the bits atmtable gives it. Labels stay:
a Series stays a Series, a DataArray a DataArray, a dask array lazy.
"""

import numpy as np

from . import _core, _inputs, _labels, units

SYSTEMS = units.SYSTEMS
_PLAIN = (float, int)


class Edge:
    """How one call's arguments come in and its results go out: the unit
    `system`, and the pint `registry` of the Quantities that came in (None:
    none did)."""

    __slots__ = ("system", "registry")

    def __init__(self, system, registry=None):
        self.system = system
        self.registry = registry

    @property
    def plain(self):
        """SI numbers in, SI numbers out: nothing to convert."""
        return self.system == "si" and self.registry is None

    def unit(self, dimension, si_unit):
        """The unit a value of `dimension` (SI unit `si_unit`) has at the edge."""
        if dimension is None or self.system == "si":
            return si_unit
        return units.system_unit(self.system, dimension)


def choose(system):
    if isinstance(system, str) and system in SYSTEMS:
        return system
    words = " or ".join(repr(s) for s in SYSTEMS)
    raise ValueError(f"units must be {words}, not {system!r}")


def _table_unit(si_unit):
    """The table's spelling of an SI unit a description writes (m' is the
    geopotential metre, converted as the metre is)."""
    return "m" if si_unit == "m'" else si_unit


def _converter(dimension, from_unit, to_unit):
    code = units.dimension_code(dimension)

    def convert(array):
        status, out, why = _core.convert_array(np.asarray(array, dtype=np.float64),
                                               _table_unit(from_unit), _table_unit(to_unit),
                                               code)
        if status != "ok":
            raise units.UnitError(f"cannot convert {from_unit!r} to {to_unit!r} ({status}); "
                                  f"allowed: {why}", status)
        return out
    return convert


def _map(x, name, convert):
    """`x` with its numbers converted, its kind kept (a number, an array, a
    Series, a DataArray, a dask array)."""
    if _labels.is_series(x):
        pd = _labels._module("pandas")
        data, _ = _labels.split(x)
        _inputs.real_input(data, name)
        return pd.Series(convert(data), index=x.index, name=x.name)
    if _labels.is_dataarray(x):
        _inputs.refuse_dtype(x, name)
        data = x.data
        if _labels.is_dask(x):
            return x.copy(data=data.map_blocks(convert, dtype=np.float64))
        return x.copy(data=convert(data))
    if _labels.is_dask(x):
        _inputs.refuse_dtype(x, name)
        return x.map_blocks(convert, dtype=np.float64)
    given = _inputs.real_input(x, name)
    out = convert(given.data)
    if given.data.ndim == 0 and not given.scalar:
        return out  # a 0-d array stays one
    if given.data.ndim == 0:
        return float(out) if not isinstance(x, np.generic) else np.float64(out)
    return out


def arguments(named, specs, system):
    """(Edge, named arguments in SI): `specs` gives each argument's
    (dimension or None, SI unit) by name."""
    edge = Edge(system if system == "si" else choose(system))
    for _, v in named:
        if type(v) not in _PLAIN and units.is_quantity(v):
            edge.registry = v._REGISTRY
            break
    if edge.plain:
        return edge, named
    converted = []
    for name, value in named:
        dimension, si_unit = specs[name]
        if units.is_quantity(value):
            value = units.from_quantity(value, dimension, _table_unit(si_unit))
        elif dimension is not None and edge.system != "si":
            value = _map(value, name, _converter(dimension, edge.unit(dimension, si_unit),
                                                 si_unit))
        converted.append((name, value))
    return edge, converted


def result(edge, values, dimension, si_unit):
    """An output (a float, an array, a dask array) at the edge: in the
    system's unit of its dimension."""
    if dimension is None or edge.system == "si":
        return values
    convert = _converter(dimension, si_unit, edge.unit(dimension, si_unit))
    if _labels.is_dask(values):
        return values.map_blocks(convert, dtype=np.float64)
    if isinstance(values, float):
        return float(convert(values))
    out = convert(values)
    out.flags.writeable = False
    return out


def quantity(edge, value, unit):
    """`value` as a Quantity of `unit` when Quantities came in."""
    if edge.registry is None:
        return value
    return units.to_quantity(edge.registry, value, unit)

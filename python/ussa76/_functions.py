"""The package's functions: arguments checked and broadcast here, the loop
in the compiled core, the error policy applied to what it returns."""

from . import _core, _docs, _inputs, _policy, _runner, _units_io
from . import units as _units
from ._results import State, StateArray, held_indices
from ._table import Status

# What an offset must be: the library's sentence.
_OFFSET_RULE = "allowed: " + _core.status_messages[Status.invalid_offset]


def _range(e):
    name, unit, low, high = e.kernel.input_range
    return f"{name} {e.values[0]!r} {unit}", f"{low!r} to {high!r} {unit}"


def _outside_one(e):
    element, limits = _range(e)
    return f"{element} is outside the standard's range {limits}"


def _outside_many(e):
    element, limits = _range(e)
    return (f"{e.count} of {e.size} elements are outside the standard's range {limits}; the "
            f"first, at index {e.index}, is {element} {_policy.nan_hint('out_of_range')}")


def _offset_one(e):
    element, _ = _range(e)
    return f"temperature offset {e.values[1]!r} K is invalid at {element}: {_OFFSET_RULE}"


def _offset_many(e):
    element, _ = _range(e)
    return (f"{e.count} of {e.size} elements have an invalid temperature offset; the first, "
            f"at index {e.index}, is {e.values[1]!r} K at {element}: {_OFFSET_RULE} "
            f"{_policy.nan_hint('invalid_offset')}")


FAMILY = _policy.Family(Status, [
    _policy.Failure(Status.out_of_range, _outside_one, _outside_many),
    _policy.Failure(Status.invalid_offset, _offset_one, _offset_many),
])

_PLAIN = (float, int)

# The kind of each function's input, as to_xarray names its coordinate.
_KIND = {"at_geometric": "Z", "at_geopotential": "H", "at_geometric_feet": "Z",
         "at_geopotential_feet": "H", "from_pressure": "p", "from_density": "rho"}


# The kernels of the altitude functions on the library's batch path, for
# results of some quantities alone (quantities=).
_COLUMNS = {"at_geometric": _core.at_geometric_columns,
            "at_geopotential": _core.at_geopotential_columns,
            "at_geometric_feet": _core.at_geometric_feet_columns,
            "at_geopotential_feet": _core.at_geopotential_feet_columns}


def _run(kernel, param, x, offset, errors, threads, units="si", quantities=None):
    held = held_indices(quantities)
    kind = _KIND[kernel.name.replace("_us", "")]
    if held is not None:
        kernel = _COLUMNS.get(kernel.name, kernel)
    named = [(param, x), ("offset", offset)]
    registry = None
    if (type(x) not in _PLAIN or type(offset) not in _PLAIN) and (
            _units.is_quantity(x) or _units.is_quantity(offset)):
        # pint Quantities in the kernel's own input unit (and the offset in
        # K), through the units table.
        unit = kernel.input_range[1]
        dimension = "density" if param == "rho" else "pressure" if param == "p" else "length"
        edge, named = _units_io.arguments(
            named, {param: (dimension, unit), "offset": ("temperature_difference", "K")}, "si")
        registry = edge.registry
    outcome = _runner.run(kernel, FAMILY, named, ("", "K"), errors, threads, outputs=held)
    if outcome.scalar:
        if isinstance(outcome.status, int):  # the path of Python numbers
            state = State._make(outcome.values, outcome.status, units, held)
        else:
            state = State._make(tuple(float(v) for v in outcome.values), int(outcome.status),
                                units, held)
        state._registry = registry
        return state
    first = None
    if outcome.first is not None:
        name, unit = kernel.input_range[:2]
        first = (kind, unit, name, outcome.first)
    if outcome.labels is not None or outcome.lazy:
        registry = None
    return StateArray._make(outcome.values, outcome.status, outcome.labels, first,
                            _units=units, _registry=registry, _held=held)


def at_geometric(z, offset=0.0, *, quantities=None, errors="raise", threads=None):
    return _run(_core.at_geometric, "z", z, offset, errors, threads, quantities=quantities)


def at_geopotential(h, offset=0.0, *, quantities=None, errors="raise", threads=None):
    return _run(_core.at_geopotential, "h", h, offset, errors, threads, quantities=quantities)


def at_geometric_feet(z, offset=0.0, *, quantities=None, errors="raise", threads=None):
    return _run(_core.at_geometric_feet, "z", z, offset, errors, threads,
                quantities=quantities)


def at_geopotential_feet(h, offset=0.0, *, quantities=None, errors="raise", threads=None):
    return _run(_core.at_geopotential_feet, "h", h, offset, errors, threads,
                quantities=quantities)


def from_pressure(p, offset=0.0, *, units="si", quantities=None, errors="raise", threads=None):
    us = _inputs.choice(units, "units", ("si", "us")) == "us"
    return _run(_core.from_pressure_us if us else _core.from_pressure, "p", p, offset, errors,
                threads, units, quantities)


def from_density(rho, offset=0.0, *, units="si", quantities=None, errors="raise",
                 threads=None):
    us = _inputs.choice(units, "units", ("si", "us")) == "us"
    return _run(_core.from_density_us if us else _core.from_density, "rho", rho, offset,
                errors, threads, units, quantities)


def to_us_customary(state, *, threads=None):
    """A State or StateArray with every quantity in its US customary unit (ft,
    degrees R, lbf/ft^2, slug/ft^3, ...: see quantities()); threads as for
    at_geometric (a State ignores it). ValueError for a result already in US
    customary units, TypeError for anything but a State or StateArray."""
    if isinstance(state, StateArray):
        return state.to_us_customary(threads=threads)
    if isinstance(state, State):
        return state.to_us_customary()
    raise TypeError(f"to_us_customary takes a State or StateArray, not {type(state).__name__}")


at_geometric.__doc__ = _docs.altitude("z", "geometric", "m")
at_geopotential.__doc__ = _docs.altitude("h", "geopotential", "m' (geopotential metres)")
at_geometric_feet.__doc__ = _docs.altitude("z", "geometric", "ft", feet=True)
at_geopotential_feet.__doc__ = _docs.altitude("h", "geopotential", "ft", feet=True)
from_pressure.__doc__ = _docs.inverse("p", "pressure", "Pa", "lbf/ft^2", _docs.PRESSURE_OFFSET)
from_density.__doc__ = _docs.inverse("rho", "density", "kg/m^3", "slug/ft^3",
                                     _docs.DENSITY_OFFSET)
for _f in (at_geometric, at_geopotential, at_geometric_feet, at_geopotential_feet,
           from_pressure, from_density, to_us_customary):
    _f.__module__ = "ussa76"
del _f

"""The package's functions: arguments checked and broadcast here, the loop
in the compiled core, the error policy applied to what it returns."""

from . import _core, _docs, _inputs, _labels, _policy
from ._results import State, StateArray
from ._table import Status

_PLAIN = (float, int)


# Statuses that raise under errors="raise".
_FAILED = (int(Status.out_of_range), int(Status.invalid_offset))


def _run(function, param, x, offset, errors, threads, us=False):
    _inputs.choice(errors, "errors", _policy.ERRORS)
    if type(x) in _PLAIN and type(offset) in _PLAIN and threads is None:
        # One Python number: no arrays. A failure under errors="raise" takes
        # the general path, which words the message.
        values, status = _core.evaluate_one(function, float(x), float(offset), us)
        if status not in _FAILED or errors == "nan":
            return State._make(values, status, "us" if us else "si")
    x = _inputs.real_input(x, param)
    off = _inputs.real_input(offset, "offset")
    data, off_data, shape = _inputs.broadcast(x, off)
    values, status = _core.evaluate(function, data, off_data, us, threads)
    scalar = x.scalar and off.scalar
    if errors == "raise":
        _policy.check(function, status, data, off_data, shape, scalar, us)
    units = "us" if us else "si"
    if scalar:
        return State(values, int(status), units)
    labels = (_labels.broadcast_to(x.labels, x.data.shape, shape)
              or _labels.broadcast_to(off.labels, off.data.shape, shape))
    return StateArray(values, status, units, labels)


def at_geometric(z, offset=0.0, *, errors="raise", threads=None):
    return _run("at_geometric", "z", z, offset, errors, threads)


def at_geopotential(h, offset=0.0, *, errors="raise", threads=None):
    return _run("at_geopotential", "h", h, offset, errors, threads)


def at_geometric_feet(z, offset=0.0, *, errors="raise", threads=None):
    return _run("at_geometric_feet", "z", z, offset, errors, threads)


def at_geopotential_feet(h, offset=0.0, *, errors="raise", threads=None):
    return _run("at_geopotential_feet", "h", h, offset, errors, threads)


def from_pressure(p, offset=0.0, *, units="si", errors="raise", threads=None):
    us = _inputs.choice(units, "units", ("si", "us")) == "us"
    return _run("from_pressure", "p", p, offset, errors, threads, us)


def from_density(rho, offset=0.0, *, units="si", errors="raise", threads=None):
    us = _inputs.choice(units, "units", ("si", "us")) == "us"
    return _run("from_density", "rho", rho, offset, errors, threads, us)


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

"""The results: a State for a scalar input, a StateArray for an array.

A StateArray behaves like a numpy array of States: len(), indexing (an
integer gives a State, slices, masks and index arrays a StateArray),
iteration, a repr showing a few values of each quantity, pickle and
deepcopy. Each quantity is a read-only float64 array of the input's shape.

A result computed with quantities= holds those quantities alone (`_held`,
their indices in the table, in its order; None: every quantity), its
values theirs in that order; asking it for another raises
MissingQuantity, a KeyError.
"""

import numpy as np

from . import _core, _frames, _outputs
from . import units as _units
from ._table import QUANTITIES, Status, quantity_named

UNITS = ("si", "us")
_STATUS_NAMES = np.array([s.name for s in Status])
_STATUSES = tuple(Status)
# The altitude and the quantities a State's repr shows.
_REPR_SHORT_NAMES = ("Z", "T", "p", "rho", "a")


class MissingQuantity(KeyError, AttributeError):
    """A quantity the result does not hold: it was computed with
    quantities= naming others. A KeyError, as for s["x"]; an AttributeError
    too, so that hasattr() and getattr() with a default answer for
    s.speed_of_sound as for any missing attribute."""


MissingQuantity.__module__ = "ussa76"


def held_indices(quantities):
    """The table's indices of quantities= (names), in the table's order, or
    None for every quantity; the core refuses unknown names."""
    return None if quantities is None else _core.quantity_indices(quantities)


def _held_names(held):
    """The short names of `held` (indices), or None for None."""
    return None if held is None else tuple(QUANTITIES[i].short_name for i in held)


def _held_count(held):
    return len(QUANTITIES) if held is None else len(held)


def _quantity_doc(q, kind):
    return (f"{q.description}: {kind} in {q.si_unit} (in {q.us_unit} for a result in US "
            f"customary units); short name {q.short_name!r}")


class State:
    """The standard atmosphere at one input.

    Every quantity is an attribute holding a float (``s.temperature``) and
    is found by short name or attribute as well (``s["T"]``,
    ``s["temperature"]``); ``status`` is a Status and ``units`` "si" or "us"
    (after to_us_customary()). ``ussa76.quantities()`` lists the quantities
    with their units. A State pickles and copies. Of a call with
    quantities= it holds those alone (``held``), in the table's order.
    """

    __slots__ = ("_values", "_status", "_units", "_registry", "_held")

    def __init__(self, values, status, units="si", quantities=None):
        held = held_indices(quantities)
        if len(values) != _held_count(held) or units not in UNITS:
            raise ValueError("a State holds one float per quantity (of quantities=, if given), "
                             "in units 'si' or 'us'")
        self._values = tuple(float(v) for v in values)
        self._status = Status(status)
        self._units = units
        self._registry = None  # pint's, when Quantities came in
        self._held = held

    @classmethod
    def _make(cls, values, status, units, held=None):
        """A State of a tuple of floats, an int status, units and the
        indices of the quantities held (None: all), unchecked."""
        state = object.__new__(cls)
        state._values = values
        state._status = _STATUSES[status]
        state._units = units
        state._registry = None
        state._held = held
        return state

    @property
    def status(self):
        """The Status of this state (every quantity NaN unless ok)."""
        return self._status

    @property
    def units(self):
        """"si", or "us" for US customary units (see quantities())."""
        return self._units

    @property
    def held(self):
        """The short names of the quantities this state holds, in the
        table's order: all of them unless computed with quantities=."""
        return _held_names(range(len(QUANTITIES)) if self._held is None else self._held)

    def __getitem__(self, name):
        """The quantity of a short name or attribute: s["rho"] is s.density."""
        return _quantity(self, quantity_named(name).index, name)

    def to_us_customary(self):
        """The same state with every quantity in its US customary unit
        (ft, degrees R, lbf/ft^2, slug/ft^3, ...: see quantities()).
        ValueError if it already is."""
        if self._units == "us":
            raise ValueError("this State is already in US customary units")
        values = _core.to_us_customary([np.array([v]) for v in self._values],
                                       np.array([self._status], np.int8), 1, self._held)
        values = tuple(float(v[0]) for v in values)
        state = State._make(values, int(self._status), "us", self._held)
        state._registry = self._registry
        return state

    def _asdict(self):
        return dict(zip(self.held, self._values))

    def __repr__(self):
        held = self.held
        shown = ", ".join(f"{n}={self[n]!r}" for n in _REPR_SHORT_NAMES if n in held)
        return (f"State(status={self._status.name}, units={self._units!r}"
                + (f", {shown}" if shown else "") + ", ...)")

    def __eq__(self, other):
        if not isinstance(other, State):
            return NotImplemented
        return (self._status == other._status and self._units == other._units
                and self._held == other._held
                and all(a == b or (a != a and b != b)
                        for a, b in zip(self._values, other._values)))

    __hash__ = None

    def __reduce__(self):
        if self._held is None:
            return (State, (self._values, int(self._status), self._units))
        return (State, (self._values, int(self._status), self._units, _held_names(self._held)))


class StateArray(_outputs.Outputs):
    """The standard atmosphere at every element of an array input.

    Every quantity is a read-only float64 array of the input's shape
    (``s.temperature``, ``s["T"]``, ``s["temperature"]``); ``status`` is an
    int8 array of that shape holding Status values and ``status_names`` the
    same as names. Like a numpy array: ``len(s)``, ``s[i]`` (a State for a
    one-dimensional result), ``s[a:b]``, ``s[mask]``, ``s[index_array]``
    (a StateArray), iteration; ``shape``, ``ndim``, ``size``. Of a call with
    quantities= it holds those alone (``held``), and asking it for another
    raises a KeyError naming them.

    ``to_pandas()`` gives a DataFrame, ``to_xarray()`` a Dataset with units;
    both keep a pandas index or xarray coords the input had. A StateArray
    pickles and deep-copies (ProcessPoolExecutor workers can return one).
    Of a dask input it is lazy: its quantities are dask arrays, and
    ``compute()`` gives the StateArray in memory.
    """

    __slots__ = ("_units", "_registry", "_held")
    OUTPUTS = tuple(q.field_name for q in QUANTITIES)
    STATUS = Status

    def __init__(self, values, status, units="si", labels=None, first=None, quantities=None):
        if units not in UNITS:
            raise ValueError("a StateArray's units are 'si' or 'us'")
        self._units = units
        self._registry = None
        self._held = held_indices(quantities)
        super().__init__(values, status, labels, first)

    @classmethod
    def _make(cls, values, status, labels=None, first=None, _held=None, **extra):
        """A StateArray of the runner's arrays, unchecked; every quantity
        unless `_held` says which."""
        return super()._make(values, status, labels, first, _held=_held, **extra)

    def _count(self):
        return _held_count(self._held)

    def _extra(self):
        return {"_units": self._units, "_registry": self._registry, "_held": self._held}

    def __reduce__(self):
        return (StateArray._rebuild, (self._values, self._status, self._labels, self._first,
                                      self._units, _held_names(self._held)))

    @classmethod
    def _rebuild(cls, values, status, labels, first, units, quantities=None):
        return cls(values, status, units, labels, first, quantities)

    @property
    def held(self):
        """The short names of the quantities this result holds, in the
        table's order: all of them unless computed with quantities=."""
        return _held_names(range(len(QUANTITIES)) if self._held is None else self._held)

    @property
    def status(self):
        """int8 array of the input's shape: 0 ok, 1 out_of_range, 2 not_a_number,
        3 invalid_offset (see Status)."""
        return self._status

    @property
    def units(self):
        """"si", or "us" for US customary units (see quantities())."""
        return self._units

    @property
    def shape(self):
        """The input's shape (after broadcasting with the offset)."""
        return tuple(self._status.shape)

    def __getitem__(self, key):
        """s["T"] or s["temperature"]: a quantity's array. Anything else
        indexes the elements as numpy does: a State where numpy gives one
        element, a StateArray otherwise."""
        if isinstance(key, str):
            return _quantity(self, quantity_named(key).index, key)
        values, status, labels, first = self._indexed(key)
        if np.ndim(status) == 0:
            state = State._make(tuple(float(v) for v in values), int(status), self._units,
                                self._held)
            state._registry = self._registry
            return state
        return StateArray._make(values, status, labels, first, **self._extra())

    def to_us_customary(self, *, threads=None):
        """The same states with every quantity in its US customary unit (threads:
        as for at_geometric). ValueError if they already are."""
        if self._units == "us":
            raise ValueError("this StateArray is already in US customary units")
        if self.lazy:
            values = _lazy_us_customary(self._values, self._status, threads, self._held)
        else:
            values = _core.to_us_customary(self._values, self._status, threads, self._held)
        return StateArray._make(values, self._status, self._labels, self._first, _units="us",
                                _registry=self._registry, _held=self._held)

    def columns(self):
        held = range(len(QUANTITIES)) if self._held is None else self._held
        return [(QUANTITIES[i].short_name, v, QUANTITIES[i].unit(self._units),
                 QUANTITIES[i].description) for i, v in zip(held, self._values)]

    def coordinate(self):
        """The input; of a result in US customary units, in the US unit of its
        quantity (by the factor of every quantity) when it was given in SI."""
        first = self._first
        if first is None or self._units != "us":
            return first
        kind, unit, long_name, values = first
        q = quantity_named(kind)
        if unit != q.si_unit:
            return first  # given in feet already
        return kind, q.us_unit, long_name, values * q.us_per_si

    def frame_attrs(self):
        return {"units_system": self._units}

    def dataset_attrs(self):
        return {"title": "U.S. Standard Atmosphere 1976", "units_system": self._units}

    def __repr__(self):
        return _frames.array_repr(self, f"StateArray(shape={self.shape}, units={self._units!r}")


def _lazy_us_customary(values, status, threads, held):
    if not values:
        return ()
    import dask.array as da
    signature = ",".join(["()"] * (len(values) + 1)) + "->" + ",".join(["()"] * len(values))
    converted = da.apply_gufunc(_us_block, signature, *values, status,
                                output_dtypes=[np.float64] * len(values), vectorize=False,
                                threads=1 if threads is None else threads, held=held)
    return (converted,) if len(values) == 1 else tuple(converted)


def _us_block(*arrays, threads, held):
    *values, status = arrays
    converted = _core.to_us_customary(values, np.ascontiguousarray(status, dtype=np.int8),
                                      threads, held)
    return converted[0] if len(converted) == 1 else converted


def _quantity(result, i, name):
    """Quantity i of a State or StateArray, asked for as `name`: a pint
    Quantity in its unit when Quantities came in; MissingQuantity when the
    result does not hold it."""
    held = result._held
    if held is None:
        value = result._values[i]
    elif i in held:
        value = result._values[held.index(i)]
    else:
        raise MissingQuantity(_core.quantity_not_held(name, list(held)))
    if result._registry is None:
        return value
    return _units.to_quantity(result._registry, value, QUANTITIES[i].unit(result._units))


for _q in QUANTITIES:
    setattr(State, _q.field_name,
            property(lambda self, i=_q.index, n=_q.field_name: _quantity(self, i, n),
                     doc=_quantity_doc(_q, "a float")))
    setattr(StateArray, _q.field_name,
            property(lambda self, i=_q.index, n=_q.field_name: _quantity(self, i, n),
                     doc=_quantity_doc(_q, "a read-only float64 array")))
del _q
State.__module__ = "ussa76"
StateArray.__module__ = "ussa76"

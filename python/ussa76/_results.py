"""The results: a State for a scalar input, a StateArray for an array.

A StateArray behaves like a numpy array of States: len(), indexing (an
integer gives a State, slices, masks and index arrays a StateArray),
iteration, a repr showing a few values of each quantity, pickle and
deepcopy. Each quantity is a read-only float64 array of the input's shape.
"""

import numpy as np

from . import _core, _frames, _labels
from ._table import QUANTITIES, Status, quantity_named

UNITS = ("si", "us")
_STATUS_NAMES = np.array([s.name for s in Status])
_STATUSES = tuple(Status)
# The altitude and the quantities a State's repr shows.
_REPR_SHORT_NAMES = ("Z", "T", "p", "rho", "a")


def _quantity_doc(q, kind):
    return (f"{q.description}: {kind} in {q.si_unit} (in {q.us_unit} for a result in US "
            f"customary units); short name {q.short_name!r}")


class State:
    """The standard atmosphere at one input.

    Every quantity is an attribute holding a float (``s.temperature``) and
    is found by short name or attribute as well (``s["T"]``,
    ``s["temperature"]``); ``status`` is a Status and ``units`` "si" or "us"
    (after to_us_customary()). ``ussa76.quantities()`` lists the quantities
    with their units. A State pickles and copies.
    """

    __slots__ = ("_values", "_status", "_units")

    def __init__(self, values, status, units="si"):
        if len(values) != len(QUANTITIES) or units not in UNITS:
            raise ValueError("a State holds one float per quantity, in units 'si' or 'us'")
        self._values = tuple(float(v) for v in values)
        self._status = Status(status)
        self._units = units

    @classmethod
    def _make(cls, values, status, units):
        """A State of a tuple of floats, an int status and units, unchecked."""
        state = object.__new__(cls)
        state._values = values
        state._status = _STATUSES[status]
        state._units = units
        return state

    @property
    def status(self):
        """The Status of this state (every quantity NaN unless ok)."""
        return self._status

    @property
    def units(self):
        """"si", or "us" for US customary units (see quantities())."""
        return self._units

    def __getitem__(self, name):
        """The quantity of a short name or attribute: s["rho"] is s.density."""
        return self._values[quantity_named(name).index]

    def to_us_customary(self):
        """The same state with every quantity in its US customary unit
        (ft, degrees R, lbf/ft^2, slug/ft^3, ...: see quantities()).
        ValueError if it already is."""
        if self._units == "us":
            raise ValueError("this State is already in US customary units")
        values = _core.to_us_customary(np.array(self._values), np.array(self._status, np.int8),
                                       1)
        return State(values, self._status, "us")

    def _asdict(self):
        return {q.short_name: self._values[q.index] for q in QUANTITIES}

    def __repr__(self):
        shown = ", ".join(f"{n}={self[n]!r}" for n in _REPR_SHORT_NAMES)
        return f"State(status={self._status.name}, units={self._units!r}, {shown}, ...)"

    def __eq__(self, other):
        if not isinstance(other, State):
            return NotImplemented
        return (self._status == other._status and self._units == other._units
                and all(a == b or (a != a and b != b)
                        for a, b in zip(self._values, other._values)))

    __hash__ = None

    def __reduce__(self):
        return (State, (self._values, int(self._status), self._units))


class StateArray:
    """The standard atmosphere at every element of an array input.

    Every quantity is a read-only float64 array of the input's shape
    (``s.temperature``, ``s["T"]``, ``s["temperature"]``); ``status`` is an
    int8 array of that shape holding Status values and ``status_names`` the
    same as names. Like a numpy array: ``len(s)``, ``s[i]`` (a State for a
    one-dimensional result), ``s[a:b]``, ``s[mask]``, ``s[index_array]``
    (a StateArray), iteration; ``shape``, ``ndim``, ``size``.

    ``to_pandas()`` gives a DataFrame, ``to_xarray()`` a Dataset with units;
    both keep a pandas index or xarray coords the input had. A StateArray
    pickles and deep-copies (ProcessPoolExecutor workers can return one).
    """

    __slots__ = ("_values", "_status", "_units", "_labels")

    def __init__(self, values, status, units="si", labels=None):
        values = np.asarray(values, dtype=np.float64)
        status = np.asarray(status, dtype=np.int8)
        if values.shape != (len(QUANTITIES),) + status.shape or units not in UNITS:
            raise ValueError("a StateArray holds one array per quantity, each of the status' "
                             "shape, in units 'si' or 'us'")
        self._values = _frozen(values)
        self._status = _frozen(status)
        self._units = units
        self._labels = labels

    @property
    def status(self):
        """int8 array of the input's shape: 0 ok, 1 out_of_range, 2 not_a_number,
        3 invalid_offset (see Status)."""
        return self._status

    @property
    def status_names(self):
        """The status of each element as its name ("ok", "out_of_range", ...)."""
        return _STATUS_NAMES[self._status]

    @property
    def units(self):
        """"si", or "us" for US customary units (see quantities())."""
        return self._units

    @property
    def shape(self):
        """The input's shape (after broadcasting with the offset)."""
        return self._status.shape

    @property
    def ndim(self):
        return self._status.ndim

    @property
    def size(self):
        return self._status.size

    def __len__(self):
        if self._status.ndim == 0:
            raise TypeError("len() of a 0-d StateArray")
        return self._status.shape[0]

    def __iter__(self):
        if self._status.ndim == 0:
            raise TypeError("iteration over a 0-d StateArray")
        return (self[i] for i in range(self._status.shape[0]))

    def __getitem__(self, key):
        """s["T"] or s["temperature"]: a quantity's array. Anything else
        indexes the elements as numpy does: a State where numpy gives one
        element, a StateArray otherwise."""
        if isinstance(key, str):
            return self._values[quantity_named(key).index, ...]
        status = self._status[key]
        values = self._values[(slice(None),) + (key if isinstance(key, tuple) else (key,))]
        if np.ndim(status) == 0:
            return State(values, int(status), self._units)
        return StateArray(values, status, self._units,
                          _labels.indexed(self._labels, key, status.shape))

    def to_us_customary(self, *, threads=None):
        """The same states with every quantity in its US customary unit (threads:
        as for at_geometric). ValueError if they already are."""
        if self._units == "us":
            raise ValueError("this StateArray is already in US customary units")
        values = _core.to_us_customary(self._values, self._status, threads)
        return StateArray(values, self._status, "us", self._labels)

    def to_pandas(self):
        """A pandas DataFrame: one float64 column per quantity named by short
        name, then ``status`` (int8), one row per element in C order. Its index
        is the input Series' index (or the input DataArray's coords), else a
        RangeIndex (a MultiIndex of dim_0, dim_1, ... for more dimensions).
        ``df.attrs`` holds the units and long names. The values are copied once,
        into one float64 block."""
        return _frames.to_pandas(self)

    def to_xarray(self):
        """An xarray Dataset: one variable per quantity named by short name,
        with attrs ``units`` (as quantities() gives them, SI or US) and
        ``long_name``, and ``status`` (int8, with CF flag_values and
        flag_meanings). Its dims and coords are the input DataArray's (or the
        input Series' index), else dim_0, dim_1, ... ``to_netcdf()`` writes it.
        The values are copied once."""
        return _frames.to_xarray(self)

    def __repr__(self):
        return _frames.state_array_repr(self)

    def __reduce__(self):
        return (_rebuild_state_array, (self._values, self._status, self._units, self._labels))


def _frozen(array):
    """A read-only view: a result is the standard's values, and the caller's
    own array (if it was one) stays writable."""
    view = array.view()
    view.flags.writeable = False
    return view


def _rebuild_state_array(values, status, units, labels):
    return StateArray(values, status, units, labels)


for _q in QUANTITIES:
    setattr(State, _q.field_name,
            property(lambda self, i=_q.index: self._values[i], doc=_quantity_doc(_q, "a float")))
    setattr(StateArray, _q.field_name,
            property(lambda self, i=_q.index: self._values[i, ...],
                     doc=_quantity_doc(_q, "a read-only float64 array")))
del _q
State.__module__ = "ussa76"
StateArray.__module__ = "ussa76"

"""What every array result of several outputs shares (a StateArray, an
Airspeeds): one array per output and a status array, all of one shape,
read-only; numpy-like len(), iteration and indexing; the labels of its
input; to_pandas() and to_xarray(); pickling; and, when its input was a
dask collection, laziness: its arrays are dask arrays until compute().
"""

import numpy as np

from . import _frames, _labels


def is_lazy(array):
    return type(array).__module__.split(".")[0] == "dask"


def frozen(array):
    """A read-only view: a result is the library's values, and the caller's
    own array (if it was one) stays writable."""
    view = array.view()
    view.flags.writeable = False
    return view


class Outputs:
    """Subclasses name their outputs (OUTPUTS, the attribute names), give
    their Status enumeration (STATUS) and how they are rebuilt (_rebuild).
    `first` is the input, for to_xarray's coordinate: (kind, unit, long
    name, values of the result's shape), or None."""

    __slots__ = ("_values", "_status", "_labels", "_first")
    OUTPUTS = ()
    STATUS = None

    def __init__(self, values, status, labels=None, first=None):
        """Checked: one array per output, each of the status' shape, and
        every status one of STATUS (a pickle with any other is refused)."""
        values = list(values)
        lazy = is_lazy(status)
        if not lazy:
            status = np.asarray(status, dtype=np.int8)
            values = [np.asarray(v, dtype=np.float64) for v in values]
        name = type(self).__name__
        count = self._count()
        if len(values) != count or any(v.shape != status.shape for v in values):
            raise ValueError(f"a {name} holds one array per output ({count}), "
                             "each of the status' shape")
        if not lazy and status.size:
            low, high = int(status.min()), int(status.max())
            if low < 0 or high >= len(self.STATUS):
                bad = low if low < 0 else high
                raise ValueError(f"a {name}'s statuses are 0 to {len(self.STATUS) - 1} "
                                 f"({', '.join(s.name for s in self.STATUS)}), not {bad}")
        self._set(values, status, labels, first)

    def _set(self, values, status, labels, first):
        lazy = is_lazy(status)
        self._values = tuple(values) if lazy else tuple(frozen(np.asarray(v)) for v in values)
        self._status = status if lazy else frozen(np.asarray(status))
        self._labels = labels
        self._first = first

    @classmethod
    def _make(cls, values, status, labels=None, first=None, **extra):
        """A result of the runner's arrays, unchecked."""
        result = object.__new__(cls)
        result._set(values, status, labels, first)
        for key, value in extra.items():
            object.__setattr__(result, key, value)
        return result

    @property
    def lazy(self):
        """True while the values are dask arrays, computed when asked."""
        return is_lazy(self._status)

    @property
    def status(self):
        """int8 array of the result's shape holding STATUS values."""
        return self._status

    @property
    def status_names(self):
        """The status of each element as its name ("ok", "out_of_range", ...)."""
        names = np.array([s.name for s in self.STATUS])
        if self.lazy:
            return self._status.map_blocks(names.__getitem__, dtype=names.dtype)
        return names[self._status]

    @property
    def shape(self):
        return tuple(self._status.shape)

    @property
    def ndim(self):
        return self._status.ndim

    @property
    def size(self):
        return int(np.prod(self.shape, dtype=np.int64))

    def __len__(self):
        if self._status.ndim == 0:
            raise TypeError(f"len() of a 0-d {type(self).__name__}")
        return self._status.shape[0]

    def __iter__(self):
        if self._status.ndim == 0:
            raise TypeError(f"iteration over a 0-d {type(self).__name__}")
        return (self[i] for i in range(self._status.shape[0]))

    def _output(self, k):
        return self._values[k]

    def _count(self):
        """How many outputs this result holds: every one of OUTPUTS, unless
        a subclass holds only some."""
        return len(self.OUTPUTS)

    def _indexed(self, key):
        """(values, status, labels, first) of self[key]."""
        status = self._status[key]
        values = [v[key] for v in self._values]
        first = self._first
        if first is not None:
            first = first[:3] + (first[3][key],)
        return values, status, _labels.indexed(self._labels, key, tuple(status.shape)), first

    def _extra(self):
        """Keywords of _make beyond the arrays (a StateArray's units)."""
        return {}

    def compute(self, **options):
        """The result with its values in memory (dask.compute, with
        `options` such as scheduler=); the result itself when it is not lazy."""
        if not self.lazy:
            return self
        import dask
        values, status, first = dask.compute(list(self._values), self._status, self._first,
                                             **options)
        return type(self)._make(values, status, self._labels, first, **self._extra())

    def columns(self):
        """(name, values, unit, long name) per output."""
        raise NotImplementedError

    def coordinate(self):
        """(kind, unit, long name, values) of the input, or None."""
        return self._first

    def frame_attrs(self):
        return {}

    def dataset_attrs(self):
        return {}

    def to_pandas(self):
        """A pandas DataFrame: one float64 column per output, then ``status``
        (int8), one row per element in C order. Its index is the input
        Series' index (or the input DataArray's coords), else a RangeIndex
        (for an N-D result a MultiIndex of dim_0, dim_1, ...). ``df.attrs``
        holds the units and long names. The values are copied once, into one
        float64 block; a lazy result is computed first."""
        return _frames.to_pandas(self)

    def to_xarray(self):
        """An xarray Dataset: one variable per output, with attrs ``units``
        and ``long_name``, and ``status`` (int8, with CF flag_values and
        flag_meanings). Its dims and coords are the input DataArray's (or
        the input Series' index); else dim_0, dim_1, ..., with the input a
        coordinate named by its kind (Z, H, p, rho), the dimension's own for
        a 1-D result. ``to_netcdf()`` writes it. Each output is copied once;
        a lazy result's stay lazy."""
        return _frames.to_xarray(self)

    def __reduce__(self):
        return (type(self)._rebuild, (self._values, self._status, self._labels, self._first)
                + tuple(self._extra().values()))

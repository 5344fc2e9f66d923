"""Labels, as pandas and xarray pair them, and what a result remembers of
them: a pandas index, or an xarray DataArray's dims and coords, so that
to_pandas() and to_xarray() give them back and indexing a result keeps them
in step.

- pandas Series are aligned by index as pandas arithmetic aligns them
  (``a + b``): when their indexes differ, every Series is reindexed to the
  outer join of the indexes (pandas' own Index.join), so a label that one
  Series lacks gets NaN there, missing data (status not_a_number), and
  labels are never paired by position. Arrays and numbers beside them pair
  by position, as in pandas, and must have the Series' length.
- xarray DataArrays are broadcast by dimension name, their coordinates
  aligned with xarray's arithmetic join (xr.apply_ufunc does it all), and
  the result has their coords.
- numpy arrays follow numpy's rules.

Labels are ("pandas", index) or ("xarray", template), the template a
DataArray of the result's dims and coords over a zero-size broadcast of
int8 (it holds no data of its own), or None.
"""

import sys

import numpy as np


def _module(name):
    """The module if the program has imported it (an input of its types
    cannot exist otherwise), so nothing here imports pandas or xarray."""
    return sys.modules.get(name)


def is_series(x):
    pd = _module("pandas")
    return pd is not None and isinstance(x, pd.Series)


def is_dataarray(x):
    xr = _module("xarray")
    return xr is not None and isinstance(x, xr.DataArray)


def is_dask(x):
    """A dask array, or a DataArray holding one."""
    da = _module("dask.array")
    if da is None:
        return False
    if is_dataarray(x):
        return x.chunks is not None
    return isinstance(x, da.Array)


def _nullable_numbers(pd, dtype):
    return pd.api.types.is_extension_array_dtype(dtype) and pd.api.types.is_numeric_dtype(dtype)


def split(x):
    """(numpy data of x, labels of x) for a pandas Series (its nullable
    numbers with NaN for NA) or a pandas extension array of numbers; (x,
    None) for anything else."""
    pd = _module("pandas")
    if pd is None:
        return x, None
    if isinstance(x, pd.Series):
        if _nullable_numbers(pd, x.dtype):
            return x.to_numpy(dtype=np.float64, na_value=np.nan), ("pandas", x.index)
        return x.to_numpy(), ("pandas", x.index)
    if isinstance(x, pd.api.extensions.ExtensionArray) and _nullable_numbers(pd, x.dtype):
        return x.to_numpy(dtype=np.float64, na_value=np.nan), None
    return x, None


def align_series(values):
    """(values with every Series reindexed to the join of their indexes,
    that index). Series whose indexes are all equal are left as they are."""
    series = [v for v in values if is_series(v)]
    index = series[0].index
    if all(s.index.equals(index) for s in series[1:]):
        return list(values), index
    for s in series[1:]:
        if not s.index.equals(index):
            index = index.join(s.index, how="outer")
    return [v.reindex(index) if is_series(v) else v for v in values], index


def template(xr, array):
    """The labels of a DataArray: its dims and coords, none of its data."""
    return ("xarray", xr.DataArray(np.broadcast_to(np.int8(0), array.shape),
                                   coords=array.coords, dims=array.dims))


def _array_keys(key):
    parts = key if isinstance(key, tuple) else (key,)
    return sum(1 for k in parts if not isinstance(k, (int, np.integer, slice, type(...)))
               and k is not None)


def indexed(labels, key, shape):
    """The labels of result[key], whose shape is `shape`; None when they do
    not follow the key."""
    if labels is None:
        return None
    kind, value = labels
    try:
        if kind == "pandas":
            index = value[key]
            return ("pandas", index) if len(shape) == 1 and len(index) == shape[0] else None
        # xarray indexes arrays orthogonally, numpy by broadcasting them
        # together: they agree for at most one array in the key.
        if _array_keys(key) > 1:
            return None
        picked = value[key]
        return ("xarray", picked) if picked.shape == shape else None
    except (IndexError, KeyError, TypeError, ValueError):
        return None


def default_dims(shape):
    return tuple(f"dim_{i}" for i in range(len(shape)))


def pandas_index(pd, labels, shape):
    """The index of to_pandas()'s rows, one per element in C order: a
    Series' index, a DataArray's coords (a MultiIndex of its dims for more
    than one), else a RangeIndex, or a MultiIndex of dim_0, dim_1, ... for
    an N-D result."""
    if labels is not None and labels[0] == "pandas" and len(shape) == 1:
        return labels[1]
    if labels is not None and labels[0] == "xarray":
        picked = labels[1]
        if picked.ndim == 1:
            return picked.to_index()
        if picked.ndim > 1:
            return picked.to_series().index
    if len(shape) == 1:
        return pd.RangeIndex(shape[0])
    if len(shape) == 0:
        return pd.RangeIndex(1)
    return pd.MultiIndex.from_product([range(n) for n in shape], names=default_dims(shape))


def xarray_dims_coords(labels, shape):
    """(dims, coords) of to_xarray()'s variables; coords of their own, to
    which a result may add its input."""
    if labels is not None and labels[0] == "xarray":
        return labels[1].dims, dict(labels[1].coords)
    if labels is not None and labels[0] == "pandas" and len(shape) == 1:
        index = labels[1]
        dim = index.name if isinstance(index.name, str) and index.name else "index"
        return (dim,), {dim: index}
    return default_dims(shape), {}

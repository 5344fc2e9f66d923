"""What a result remembers of a labelled input: a pandas Series' index, or an
xarray DataArray's dims and coords, so that to_pandas() and to_xarray() give
them back and indexing a result keeps them in step.

Labels are ("pandas", index) or ("xarray", template), the template a
DataArray of the input's dims and coords over a zero-size broadcast of int8
(it holds no data of its own), or None.
"""

import sys

import numpy as np


def _module(name):
    """The module if the program has imported it (an input of its types
    cannot exist otherwise), so nothing here imports pandas or xarray."""
    return sys.modules.get(name)


def split(x):
    """(numpy data of x, labels of x) for a pandas Series or an xarray
    DataArray; (x, None) for anything else."""
    pd = _module("pandas")
    if pd is not None and isinstance(x, pd.Series):
        dtype = x.dtype
        if pd.api.types.is_extension_array_dtype(dtype) and pd.api.types.is_numeric_dtype(dtype):
            # Nullable numbers: pandas' missing value is NaN here.
            data = x.to_numpy(dtype=np.float64, na_value=np.nan)
        else:
            data = x.to_numpy()
        return data, ("pandas", x.index)
    xr = _module("xarray")
    if xr is not None and isinstance(x, xr.DataArray):
        return x.values, ("xarray", _template(xr, x.dims, x.coords, x.shape))
    return x, None


def _template(xr, dims, coords, shape):
    return xr.DataArray(np.broadcast_to(np.int8(0), shape), coords=coords, dims=dims)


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
        template = value[key]
        return ("xarray", template) if template.shape == shape else None
    except (IndexError, KeyError, TypeError, ValueError):
        return None


def broadcast_to(labels, old_shape, shape):
    """The labels of an input of `old_shape` broadcast to `shape`."""
    return labels if labels is not None and tuple(old_shape) == tuple(shape) else None


def pandas_index(pd, labels, shape):
    """The index of to_pandas()'s rows, one per element in C order."""
    if labels is not None and labels[0] == "pandas" and len(shape) == 1:
        return labels[1]
    if labels is not None and labels[0] == "xarray":
        template = labels[1]
        if template.ndim == 1:
            return template.to_index()
        if template.ndim > 1:
            return template.to_series().index
    if len(shape) == 1:
        return pd.RangeIndex(shape[0])
    if len(shape) == 0:
        return pd.RangeIndex(1)
    return pd.MultiIndex.from_product([range(n) for n in shape],
                                      names=[f"dim_{i}" for i in range(len(shape))])


def xarray_dims_coords(labels, shape):
    """(dims, coords) of to_xarray()'s variables."""
    if labels is not None and labels[0] == "xarray":
        return labels[1].dims, labels[1].coords
    if labels is not None and labels[0] == "pandas" and len(shape) == 1:
        index = labels[1]
        dim = index.name if isinstance(index.name, str) and index.name else "index"
        return (dim,), {dim: index}
    return tuple(f"dim_{i}" for i in range(len(shape))), {}

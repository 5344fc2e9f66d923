"""What the functions take: real numbers, alone or in anything numpy turns
into an array of them (lists, arrays of any shape and layout, pandas Series,
xarray DataArrays). Anything else is a TypeError, never a number by accident:
strings and bytes, datetime64 and timedelta64, complex numbers, Python
objects, structured records and masked arrays.

Masked arrays are refused rather than computed with their mask dropped:
fill the masked elements with NaN first (``z.filled(np.nan)``), which gives
them status not_a_number.

pandas' nullable arrays (Float64, Int64, boolean) are taken as their
Series are: NA is NaN, missing data.
"""

import decimal
import numbers

import numpy as np

from . import _labels

# numpy's kinds of data that are not real numbers, and what to call them.
_REFUSED = {
    "U": "strings", "S": "bytes", "M": "datetime64 values", "m": "timedelta64 values",
    "c": "complex numbers", "O": "Python objects", "V": "structured records",
}


def _refuse(what, x, kind):
    raise TypeError(f"{what} must be a real number or an array of real numbers, not {kind} "
                    f"({type(x).__name__})")


class Input:
    """An argument as the loop reads it: `data` float64 in C order, whether it
    was a `scalar`, and the `labels` of a labelled input."""

    __slots__ = ("data", "scalar", "labels")

    def __init__(self, data, scalar, labels):
        self.data = data
        self.scalar = scalar
        self.labels = labels


def real_input(x, what):
    """`x` as an Input, or TypeError naming `what` for anything not real."""
    if x is None:
        _refuse(what, x, "None")
    if isinstance(x, (str, bytes, bytearray)):
        _refuse(what, x, "text")
    if isinstance(x, np.ma.MaskedArray):
        raise TypeError(f"{what}: masked arrays are refused, as their mask would be lost; "
                        "fill the masked elements with NaN first (x.filled(np.nan)), which "
                        "gives them status not_a_number")
    if not isinstance(x, np.generic):
        # Python numbers: int and float (and bool), Fraction, Decimal. A huge
        # int is an OverflowError from float().
        if isinstance(x, (numbers.Real, decimal.Decimal)):
            return Input(np.asarray(float(x), dtype=np.float64), True, None)
        if isinstance(x, numbers.Complex):
            _refuse(what, x, "a complex number")
    data, labels = _labels.split(x)
    array = np.asarray(data)
    refused = _REFUSED.get(array.dtype.kind)
    if refused is not None:
        _refuse(what, x, refused if array.dtype.names is None else "structured records")
    scalar = array.ndim == 0 and isinstance(x, np.generic)
    return Input(_c_order(array), scalar, labels)


def _c_order(array):
    """float64 in C order, copied only if it is not already (and 0-d stays
    0-d, which numpy.ascontiguousarray would make 1-d)."""
    return np.asarray(array, dtype=np.float64, order="C")


def choice(value, name, allowed):
    """`value` if it is one of the words `allowed`, else ValueError."""
    if isinstance(value, str) and value in allowed:
        return value
    words = " or ".join(repr(a) for a in allowed)
    raise ValueError(f"{name} must be {words}, not {value!r}")


def broadcast_shape(shapes, names):
    """The shape `shapes` broadcast to by numpy's rules, or ValueError
    naming the first argument that does not broadcast with the ones before."""
    shape = ()
    for k, (each, name) in enumerate(zip(shapes, names)):
        try:
            shape = np.broadcast_shapes(shape, tuple(each))
        except ValueError:
            before = "the input's shape" if k == 1 else f"the shape of {', '.join(names[:k])}"
            raise ValueError(f"{name} of shape {tuple(each)} does not broadcast with {before} "
                             f"{shape}") from None
    return shape


def broadcast_all(arrays, names):
    """(arrays, shape): every array of one element as it stands (the loop
    reuses it), every other broadcast to the common shape in C order."""
    shape = broadcast_shape([a.shape for a in arrays], names)
    return [a.reshape(1) if a.size == 1 else _c_order(np.broadcast_to(a, shape))
            for a in arrays], shape


def refuse_dtype(x, what):
    """TypeError for an array-like (a dask array, say) whose dtype is not
    real numbers, before any of it is computed."""
    dtype = np.dtype(x.dtype)
    refused = _REFUSED.get(dtype.kind)
    if refused is not None:
        _refuse(what, x, refused if dtype.names is None else "structured records")

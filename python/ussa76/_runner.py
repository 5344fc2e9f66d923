"""The one runner of every function, ussa76's and airdata's: a kernel of the
compiled core (bound as an object, ``_core.at_geometric``) over its named
arguments, with the error policy of its family.

What the arguments are decides the path, never the function:
- Python numbers (and threads=None): one element, no arrays;
- numpy arrays and anything numpy takes (lists, numbers, pandas' nullable
  arrays): broadcast by numpy's rules, one loop in C++;
- pandas Series: aligned by index first (see _labels), the result indexed
  by that index;
- xarray DataArrays: xr.apply_ufunc, broadcast by dimension name with
  coords kept; dask-backed ones stay lazy (dask="parallelized");
- dask arrays: dask.array.apply_gufunc, lazy, computed chunk by chunk on
  whatever scheduler computes them (dask.distributed's included: the
  kernels and the block function pickle).

Lazy chunks check errors="raise" as they are computed, so a failing
element raises then, its index counted within its chunk. Each chunk's loop
runs on one thread unless threads= says otherwise (the scheduler runs the
chunks in parallel).
"""

import functools

import numpy as np

from . import _inputs, _labels, _policy

_PLAIN = (float, int)


class Outcome:
    """What a call computed: `values`, one array per output (numpy, or dask
    when `lazy`) or floats when `scalar` and `fast`; `status` alike; the
    result's `labels`; `first`, the first argument as the loop read it when
    it has the result's shape (for to_xarray's coordinate), else None."""

    __slots__ = ("values", "status", "scalar", "labels", "first", "lazy")

    def __init__(self, values, status, scalar, labels=None, first=None, lazy=False):
        self.values = values
        self.status = status
        self.scalar = scalar
        self.labels = labels
        self.first = first
        self.lazy = lazy


def run(kernel, family, named, units, errors, threads, first=0, outputs=None):
    """The Outcome of `kernel` over `named`, a list of (name, argument),
    whose units (for messages) are `units`; argument `first` is the input
    a result may make its coordinate. `outputs`, a tuple of the kernel's
    output indices, computes those alone (the Outcome's values are theirs,
    in that order); None computes every output."""
    if errors != "raise" and errors != "nan":
        _inputs.choice(errors, "errors", _policy.ERRORS)
    if threads is None:
        for _, v in named:
            if type(v) not in _PLAIN:
                break
        else:
            # Python numbers: no arrays. A failure under errors="raise" takes
            # the general path, which words the message.
            values, status = kernel.one([float(v) for _, v in named])
            if status not in family.failed or errors == "nan":
                if outputs is not None:
                    values = tuple(values[k] for k in outputs)
                return Outcome(values, status, True)
    names = tuple(name for name, _ in named)
    args = [value for _, value in named]
    block = functools.partial(_block, kernel, family, names, tuple(units), errors, threads,
                              outputs=outputs)
    count = kernel.outputs if outputs is None else len(outputs)
    if any(_labels.is_dataarray(v) for v in args):
        return _run_xarray(block, count, names, args, threads, first)
    if any(_labels.is_dask(v) for v in args):
        return _run_dask(block, count, names, args, threads)
    index = None
    if any(_labels.is_series(v) for v in args):
        args, index = _labels.align_series(args)
    inputs = [_inputs.real_input(v, n) for n, v in zip(names, args)]
    arrays, shape = _inputs.broadcast_all([i.data for i in inputs], names)
    scalar = all(i.scalar for i in inputs)
    *outputs, status = block(*arrays, shape=shape, scalar=scalar)
    labels = None
    if index is not None:
        if shape != (len(index),):
            raise ValueError(f"a Series pairs with numbers and with arrays of its own length "
                             f"({len(index)}), not with the shape {shape}")
        labels = ("pandas", index)
    data = inputs[first].data
    return Outcome(tuple(outputs), status, scalar, labels,
                   data if data.shape == shape and index is None else None)


def _block(kernel, family, names, units, errors, threads, *args, shape=None, scalar=False,
           outputs=None):
    """The outputs (those of `outputs`, or all) and status of `kernel` over
    `args` (numpy arrays, or anything real_input takes): the body of every
    path."""
    if shape is None:
        inputs = [_inputs.real_input(v, n) for n, v in zip(names, args)]
        args, shape = _inputs.broadcast_all([i.data for i in inputs], names)
    if outputs is None:
        values, status = kernel(args, list(shape), threads)
    else:
        values, status = kernel(args, list(shape), threads, list(outputs))
    if errors == "raise":
        _policy.check(family, kernel, names, units, args, status, shape, scalar)
    return (*values, status)


def _status_alone(block, *args, **keywords):
    """The status of a block of no outputs, as one output: xarray and dask
    take a function of one output as giving an array, not a tuple."""
    return block(*args, **keywords)[-1]


def _one_or_many(block, count):
    return block if count else functools.partial(_status_alone, block)


def _results(results, count):
    return results if count else (results,)


def _dtypes(count):
    return [np.float64] * count + [np.int8]


def _run_xarray(block, count, names, args, threads, first):
    xr = _labels._module("xarray")
    for name, v in zip(names, args):
        if _labels.is_series(v):
            raise TypeError(f"{name}: a pandas Series beside xarray DataArrays has no "
                            "dimension name to broadcast by; make it a DataArray first "
                            "(xr.DataArray.from_series)")
        if _labels.is_dataarray(v):
            _inputs.refuse_dtype(v, name)
    lazy = any(_labels.is_dask(v) for v in args)
    if lazy:
        block = _lazy_threads(block, threads)
    try:
        join = xr.get_options()["arithmetic_join"]
    except (AttributeError, KeyError):
        join = "inner"
    results = _results(xr.apply_ufunc(
        _one_or_many(block, count), *args, output_core_dims=[()] * (count + 1),
        join=join, dask="parallelized" if lazy else "forbidden",
        output_dtypes=_dtypes(count), keep_attrs=False), count)
    values = tuple(r.data for r in results[:-1])
    status = results[-1].data
    given = args[first]
    data = None
    if _labels.is_dataarray(given) and not given.coords and given.dims == results[-1].dims:
        data = given.data  # no coords of its own: to_xarray makes it one
    return Outcome(values, status, False, _labels.template(xr, results[-1]), data, lazy)


def _lazy_threads(block, threads):
    if threads is not None:
        return block
    kernel, family, names, units, errors, _ = block.args
    return functools.partial(_block, kernel, family, names, units, errors, 1, **block.keywords)


def _run_dask(block, count, names, args, threads):
    da = _labels._module("dask.array")
    for name, v in zip(names, args):
        if _labels.is_series(v):
            raise TypeError(f"{name}: a pandas Series beside dask arrays has no index to "
                            "align by; pass its values (s.to_numpy()) or a dask Series' "
                            "array")
        if _labels.is_dask(v):
            _inputs.refuse_dtype(v, name)
    # Numbers and numpy arrays become dask arrays, and every argument is
    # broadcast to the common shape in the first dask argument's chunks,
    # so that the blocks pair by numpy's rules.
    arrays = [v if _labels.is_dask(v) else da.asarray(_inputs.real_input(v, n).data)
              for n, v in zip(names, args)]
    shape = _inputs.broadcast_shape([a.shape for a in arrays], names)
    most = max((a for a in arrays if a.npartitions > 1), key=lambda a: a.npartitions,
               default=arrays[0])
    chunks = da.broadcast_to(most, shape).chunks
    arrays = [a if a.shape == shape and a.chunks == chunks
              else da.broadcast_to(a, shape).rechunk(chunks) for a in arrays]
    signature = ",".join(["()"] * len(arrays)) + "->" + ",".join(["()"] * (count + 1))
    results = _results(da.apply_gufunc(_one_or_many(_lazy_threads(block, threads), count),
                                       signature, *arrays, output_dtypes=_dtypes(count),
                                       vectorize=False), count)
    return Outcome(tuple(results[:-1]), results[-1], False, None, None, True)

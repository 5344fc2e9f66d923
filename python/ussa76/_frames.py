"""Every result of several outputs (a StateArray, Airspeeds) as a pandas
DataFrame or an xarray Dataset, and its repr.

pandas and xarray are imported only when asked for. A DataFrame gets the
values copied once, into one float64 block whose columns are views of it;
a Dataset gets the outputs copied once, into one block (a lazy result's dask
arrays as they are), so either is writable and shares nothing with the result.

A result knows its `columns()`: (name, values, unit, long name) per output,
its status and Status enumeration, its labels and, when the input brought
no labels, the input itself: `coordinate()`, (kind, unit, long name,
values), which to_xarray() makes a coordinate named by its kind (Z, H, p,
rho), in place of the output of that name.
"""

import importlib

import numpy as np

from . import _labels


def optional(name, package):
    try:
        return importlib.import_module(name)
    except ImportError:
        raise ImportError(f"{name} is needed for this; on Debian: apt-get install "
                          f"{package}") from None


def to_pandas(result):
    pd = optional("pandas", "python3-pandas")
    result = result.compute()
    columns = result.columns()
    shape = result.shape
    rows = int(np.prod(shape, dtype=np.int64))
    # (rows, outputs) in Fortran order: each column contiguous, and exactly
    # the block pandas keeps, so the DataFrame takes it as it is.
    block = np.empty((rows, len(columns)), order="F")
    for k, (_, values, _, _) in enumerate(columns):
        block[:, k] = np.reshape(values, rows)
    index = _labels.pandas_index(pd, result._labels, shape)
    frame = pd.DataFrame(block, index=index, columns=[c[0] for c in columns], copy=False)
    frame["status"] = np.reshape(result._status, rows).copy()
    frame.attrs = {"units": {c[0]: c[2] for c in columns},
                   "long_name": {c[0]: c[3] for c in columns}, **result.frame_attrs()}
    return frame


def to_xarray(result):
    xr = optional("xarray", "python3-xarray")
    shape = result.shape
    dims, coords = _labels.xarray_dims_coords(result._labels, shape)
    coordinate = result.coordinate()
    if coordinate is not None:
        kind, unit, long_name, values = coordinate
        if len(shape) == 1 and result._labels is None:
            dims = (kind,)  # the dimension's own coordinate
        coords[kind] = (dims, np.array(values) if isinstance(values, np.ndarray) else values,
                        {"units": unit, "long_name": long_name})
    columns = [c for c in result.columns() if coordinate is None or c[0] != coordinate[0]]
    if not result.lazy:
        # One block for every output (one allocation is much cheaper than
        # many of its parts), each variable a view of it.
        size = int(np.prod(shape, dtype=np.int64))
        block = np.empty(len(columns) * size)
        views = [block[k * size:(k + 1) * size].reshape(shape) for k in range(len(columns))]
        for view, column in zip(views, columns):
            view[...] = column[1]
        columns = [(c[0], view, c[2], c[3]) for view, c in zip(views, columns)]
    variables = {name: (dims, values, {"units": unit, "long_name": long_name})
                 for name, values, unit, long_name in columns}
    status = result._status
    statuses = result.STATUS
    variables["status"] = (dims, np.array(status) if isinstance(status, np.ndarray) else status, {
        "long_name": "status of the element; every value is NaN unless ok",
        "flag_values": np.arange(len(statuses), dtype=np.int8),
        "flag_meanings": " ".join(s.name for s in statuses),
    })
    return xr.Dataset(variables, coords=coords, attrs=result.dataset_attrs())


def status_tally(result):
    if result.lazy:
        return "lazy"
    counts = np.bincount(np.reshape(result._status, -1).astype(np.intp),
                         minlength=len(result.STATUS))
    return ", ".join(f"{result.STATUS(k).name}={int(n)}" for k, n in enumerate(counts) if n)


def array_repr(result, head):
    """`head`, then the status and a few values of every output with its unit."""
    columns = result.columns()
    tally = status_tally(result)
    lines = [head + (f", {tally}" if tally else "") + ","]
    width = max([len("status")] + [len(c[0]) for c in columns])
    if result.lazy:
        chunks = getattr(result._status, "chunksize", None)
        lines.append("    " + f"computed when asked (dask, chunks of {chunks})")
        return "\n".join(lines) + ")"
    options = {"precision": 6, "threshold": 6, "edgeitems": 2, "max_line_width": 88}
    status_prefix = "    " + "status".rjust(width) + " "
    lines.append(status_prefix + np.array2string(result.status_names, prefix=status_prefix,
                                                 formatter={"str_kind": str}, **options))
    for name, values, unit, _ in columns:
        prefix = "    " + name.rjust(width) + " "
        text = np.array2string(values, prefix=prefix, **options)
        lines.append(f"{prefix}{text} {unit}".rstrip())
    return "\n".join(lines) + ")"

"""A StateArray as a pandas DataFrame or an xarray Dataset, and its repr.

pandas and xarray are imported only when asked for. Each gets the values
copied once: into one float64 block, whose columns (or variables) are views
of it, so the result is writable and shares nothing with the StateArray.
"""

import importlib

import numpy as np

from . import _labels
from ._table import QUANTITIES, Status

_FLAG_MEANINGS = " ".join(s.name for s in Status)


def _optional(name, package):
    try:
        return importlib.import_module(name)
    except ImportError:
        raise ImportError(f"{name} is needed for this; on Debian: apt-get install "
                          f"{package}") from None


def _attrs(s):
    return ({q.short_name: q.unit(s.units) for q in QUANTITIES},
            {q.short_name: q.description for q in QUANTITIES})


def to_pandas(s):
    pd = _optional("pandas", "python3-pandas")
    rows = s.size
    # (rows, quantities) in Fortran order: each column contiguous, and
    # exactly the block pandas keeps, so the DataFrame takes it as it is.
    block = np.array(s._values.reshape(len(QUANTITIES), rows).T, order="F")
    index = _labels.pandas_index(pd, s._labels, s.shape)
    frame = pd.DataFrame(block, index=index, columns=[q.short_name for q in QUANTITIES],
                         copy=False)
    frame["status"] = s._status.reshape(rows).copy()
    units, long_names = _attrs(s)
    frame.attrs = {"units": units, "long_name": long_names, "units_system": s.units}
    return frame


def to_xarray(s):
    xr = _optional("xarray", "python3-xarray")
    data = np.array(s._values)  # the one copy, writable
    dims, coords = _labels.xarray_dims_coords(s._labels, s.shape)
    units, long_names = _attrs(s)
    variables = {
        q.short_name: (dims, data[q.index],
                       {"units": units[q.short_name], "long_name": long_names[q.short_name]})
        for q in QUANTITIES
    }
    variables["status"] = (dims, np.array(s._status), {
        "long_name": "status of the element; every quantity is NaN unless ok",
        "flag_values": np.arange(len(Status), dtype=np.int8),
        "flag_meanings": _FLAG_MEANINGS,
    })
    return xr.Dataset(variables, coords=coords, attrs={
        "title": "U.S. Standard Atmosphere 1976", "units_system": s.units})


def state_array_repr(s):
    counts = np.bincount(s._status.reshape(-1).astype(np.intp), minlength=len(Status))
    tally = ", ".join(f"{Status(k).name}={int(n)}" for k, n in enumerate(counts) if n)
    head = f"StateArray(shape={s.shape}, units={s.units!r}" + (f", {tally}" if tally else "")
    width = max([len("status")] + [len(q.short_name) for q in QUANTITIES])
    lines = [head + ","]
    options = {"precision": 6, "threshold": 6, "edgeitems": 2, "max_line_width": 88}
    status_prefix = "    " + "status".rjust(width) + " "
    lines.append(status_prefix + np.array2string(s.status_names, prefix=status_prefix,
                                                 formatter={"str_kind": str}, **options))
    for q in QUANTITIES:
        prefix = "    " + q.short_name.rjust(width) + " "
        text = np.array2string(s._values[q.index], prefix=prefix, **options)
        lines.append(f"{prefix}{text} {q.unit(s.units)}")
    return "\n".join(lines) + ")"

"""The one error policy of every function, for scalars and arrays alike.

errors="raise" (the default): an element outside the standard's range, or
with an invalid temperature offset, raises ValueError naming the range and
how many elements are affected. errors="nan": such elements get NaN and
their status, and nothing is raised. A NaN input (or offset) is missing
data: NaN with status not_a_number under either policy, never an error.
"""

import numpy as np

from . import _core
from ._table import Status

ERRORS = ("raise", "nan")

_OFFSET_RULE = (f"an offset must be finite, at most {_core.max_temperature_offset!r} K in "
                "size, keep the temperature above 0 K, and be 0 at or above 86 km geometric")


def where(first, shape):
    """A flat index as the index of an element of `shape`, for a message."""
    index = np.unravel_index(first, shape)
    return str(int(index[0])) if len(index) == 1 else str(tuple(int(i) for i in index))


def check(function, status, x, offset, shape, scalar, us=False):
    """ValueError for the first kind of failure `status` holds, if any:
    `x` and `offset` are the loop's inputs (offset of one or every element)."""
    counts, first = _core.status_summary(status)
    for failed in (Status.out_of_range, Status.invalid_offset):
        if counts[failed] == 0:
            continue
        name, unit, low, high = _core.input_range(function, us)
        i = first[failed]
        value = float(x.reshape(-1)[i])
        off = float(offset.reshape(-1)[i if offset.size > 1 else 0])
        element = f"{name} {value!r} {unit}"
        if failed == Status.out_of_range:
            what = f"outside the standard's range {low!r} to {high!r} {unit}"
            if scalar:
                raise ValueError(f"{element} is {what}")
            raise ValueError(f"{counts[failed]} of {status.size} elements are {what}; the "
                             f"first, at index {where(i, shape)}, is {element} "
                             "(errors='nan' gives them NaN and status out_of_range)")
        if scalar:
            raise ValueError(f"temperature offset {off!r} K is invalid at {element}: "
                             f"{_OFFSET_RULE}")
        raise ValueError(f"{counts[failed]} of {status.size} elements have an invalid "
                         f"temperature offset; the first, at index {where(i, shape)}, is "
                         f"{off!r} K at {element}: {_OFFSET_RULE} (errors='nan' gives them "
                         "NaN and status invalid_offset)")

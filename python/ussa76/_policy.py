"""The one error policy of every function, ussa76's and airdata's, for
scalars and arrays alike.

errors="raise" (the default): an element that fails (outside the range the
relations cover, an invalid offset, an input no air can have) raises
ValueError naming the range and how many elements fail. errors="nan": such
elements get NaN and their status, and nothing is raised. A NaN input is
missing data: NaN with status not_a_number under either policy, never an
error.

Each family (ussa76, airdata) gives a Failure per status that raises: how
its message words the element and the rule it broke.
"""

import numpy as np

from . import _core

ERRORS = ("raise", "nan")


def where(first, shape):
    """A flat index as the index of an element of `shape`, for a message."""
    index = np.unravel_index(first, shape)
    return str(int(index[0])) if len(index) == 1 else str(tuple(int(i) for i in index))


class Element:
    """The failing element of a call, for a Failure to word."""

    __slots__ = ("kernel", "names", "units", "values", "index", "count", "size", "shape",
                 "scalar")

    def __init__(self, kernel, names, units, arrays, i, count, size, shape, scalar):
        self.kernel = kernel
        self.names = names
        self.units = units
        self.values = [float(a.reshape(-1)[i if a.size > 1 else 0]) for a in arrays]
        self.index = where(i, shape) if shape else "()"
        self.count = count
        self.size = size
        self.shape = shape
        self.scalar = scalar

    def inputs(self):
        """"p 1000000000.0 Pa, T 288.15 K": every input with its unit."""
        return ", ".join(f"{n} {v!r}" + (f" {u}" if u else "")
                         for n, v, u in zip(self.names, self.values, self.units))


class Failure:
    """A status that raises, and its message: `scalar(element)` for one
    element, `array(element)` for an array (the count, the first's index)."""

    def __init__(self, status, scalar, array):
        self.status = int(status)
        self.scalar = scalar
        self.array = array


class Family:
    """The statuses of a library, the ones that raise, and their words."""

    def __init__(self, statuses, failures):
        self.statuses = statuses
        self.failures = tuple(failures)
        self.failed = tuple(f.status for f in self.failures)


def check(family, kernel, names, units, arrays, status, shape, scalar):
    """ValueError for the first kind of failure `status` holds, if any:
    `arrays` are the loop's inputs (one element or one per element)."""
    counts, first = _core.status_summary(status)
    for failure in family.failures:
        n = counts[failure.status]
        if n == 0:
            continue
        element = Element(kernel, names, units, arrays, first[failure.status], n,
                          status.size, shape, scalar)
        raise ValueError(failure.scalar(element) if scalar else failure.array(element))


def nan_hint(status_name):
    return f"(errors='nan' gives them NaN and status {status_name})"

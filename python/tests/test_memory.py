"""What a call allocates, as tracemalloc sees numpy's buffers: the output
arrays once (24 float64 and one int8 per element), plus one float64 copy of
the input when it is not already contiguous float64; nothing per element."""

import numpy as np
import pytest

import ussa76
from memory_peak import peak_bytes

COUNT = 100_000
OUTPUT_BYTES = COUNT * (ussa76.quantity_count * 8 + 1)
SLACK = 64 * 1024  # the result objects and their bookkeeping


CASES = [
    ("contiguous float64", lambda: np.linspace(-5000.0, 1e6, COUNT), 0),
    ("every other element", lambda: np.linspace(-5000.0, 1e6, 2 * COUNT)[::2], COUNT * 8),
    ("float32", lambda: np.linspace(-5000.0, 1e6, COUNT, dtype=np.float32), COUNT * 8),
]


@pytest.mark.parametrize("name, make, copy_bytes", CASES, ids=[c[0] for c in CASES])
def test_outputs_are_allocated_once(name, make, copy_bytes):
    values = make()
    peak = peak_bytes(lambda: ussa76.at_geometric(values))
    assert OUTPUT_BYTES + copy_bytes <= peak <= OUTPUT_BYTES + copy_bytes + SLACK, peak


def test_us_view_allocates_its_outputs_once():
    # The 24 quantities; the status is the SI result's own, shared.
    si = ussa76.at_geometric(np.linspace(-5000.0, 1e6, COUNT))
    us_bytes = COUNT * ussa76.quantity_count * 8
    peak = peak_bytes(si.to_us_customary)
    assert us_bytes <= peak <= us_bytes + SLACK, peak

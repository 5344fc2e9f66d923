"""Shared pieces of the binding's tests."""

import math

import numpy as np

import ussa76

# Altitudes in m that visit every layer and segment of the standard, both
# ends of the range, and 86 km where the two atmospheres meet.
ALTITUDES = np.array([-5000.0, -1234.5, 0.0, 5000.0, 11000.0, 20063.0, 32162.0, 47350.0,
                      51413.0, 71802.0, 80000.0, 85999.0, 86000.0, 91000.0, 100000.0,
                      110000.0, 120000.0, 150000.0, 300000.0, 500000.0, 999999.0, 1000000.0])

SHORT_NAMES = [q.short_name for q in ussa76.quantities()]


def same(a, b):
    """Equal to the last bit, or both NaN."""
    return a == b or (math.isnan(a) and math.isnan(b))


def assert_same_arrays(a, b, what=""):
    """Every element equal to the last bit, NaN where the other is NaN."""
    a = np.asarray(a, dtype=float)
    b = np.asarray(b, dtype=float)
    assert a.shape == b.shape, what
    differ = ~((a == b) | (np.isnan(a) & np.isnan(b)))
    assert not differ.any(), f"{what}: {a[differ]} != {b[differ]}"

"""Threads: calls from many Python threads at once, and one call's loop
split over threads of its own.

The calls from many threads run in a fresh interpreter so that the first
calls (which may make the library's upper-atmosphere tables) race too: the
GIL is released during the loop, so they really run side by side, and every
thread must get what one thread alone gets."""

import os
import subprocess
import sys
import textwrap

import numpy as np
import pytest

import ussa76
from conftest import SHORT_NAMES, assert_same_arrays

SCRIPT = textwrap.dedent("""
    import threading
    import numpy as np
    import ussa76

    z = np.linspace(-5000.0, 1e6, 200001)
    results = [None] * 8
    start = threading.Barrier(len(results))

    def work(i):
        start.wait()
        results[i] = ussa76.at_geometric(z)

    threads = [threading.Thread(target=work, args=(i,)) for i in range(len(results))]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    alone = ussa76.at_geometric(z)
    for r in results:
        assert (r.status == alone.status).all()
        for q in ussa76.quantities():
            a, b = r[q.short_name], alone[q.short_name]
            assert ((a == b) | (np.isnan(a) & np.isnan(b))).all(), q.short_name
    print("same")
""")


def test_threads_get_what_one_thread_gets():
    done = subprocess.run([sys.executable, "-c", SCRIPT], capture_output=True, text=True,
                          env=os.environ, timeout=120)
    assert done.returncode == 0, done.stderr
    assert done.stdout == "same\n"


def assert_same_results(a, b, what):
    """The same statuses, and every quantity the same to the last bit."""
    assert_same_arrays(a.status, b.status, f"{what}: status")
    for name in SHORT_NAMES:
        assert_same_arrays(a[name], b[name], f"{what}: {name}")


def test_any_number_of_threads_gives_the_same_bits():
    # Enough elements for several parts, with every status among them: the
    # parts must join up exactly, whatever their number.
    z = np.linspace(-6000.0, 1.1e6, 3 * 65536 + 77)
    z[::97] = np.nan
    alone = ussa76.at_geometric(z, errors="nan", threads=1)
    assert (alone.status == 0).any() and (alone.status == 1).any() and (alone.status == 2).any()
    for threads in (None, 2, 3, 7, 16, 10**30, np.int64(5)):
        assert_same_results(ussa76.at_geometric(z, errors="nan", threads=threads), alone,
                            threads)
    grid = z[:196608].reshape(384, 512)[:, ::3]  # two dimensions, not contiguous
    assert_same_results(ussa76.at_geopotential(grid, errors="nan", threads=5),
                        ussa76.at_geopotential(grid, errors="nan", threads=1), "grid")
    assert_same_results(ussa76.from_pressure(alone.pressure, errors="nan", threads=6),
                        ussa76.from_pressure(alone.pressure, errors="nan", threads=1),
                        "from_pressure")
    assert_same_results(alone.to_us_customary(threads=4), alone.to_us_customary(threads=1),
                        "to_us_customary")


def test_threads_must_be_none_or_a_positive_integer():
    for bad, error in ((0, ValueError), (-3, ValueError), (1.5, TypeError), ("2", TypeError)):
        with pytest.raises(error, match="threads must be None or a positive integer"):
            ussa76.at_geometric([0.0], threads=bad)
    with pytest.raises(TypeError):
        ussa76.at_geometric([0.0], 0.0, 2)  # keyword only
    with pytest.raises(ValueError, match="threads"):
        ussa76.from_density([1.0], threads=0)

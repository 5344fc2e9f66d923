"""The peak of what a call allocates, as tracemalloc sees it (numpy's
buffers included), less what was allocated before the call."""

import tracemalloc


def peak_bytes(call):
    tracemalloc.start()
    try:
        tracemalloc.reset_peak()
        base = tracemalloc.get_traced_memory()[0]
        result = call()
        peak = tracemalloc.get_traced_memory()[1] - base
    finally:
        tracemalloc.stop()
    del result
    return peak

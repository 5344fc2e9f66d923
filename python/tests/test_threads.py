"""Calls from many threads at once, in a fresh interpreter so that the first
calls (which may make the library's upper-atmosphere tables) race too: the
GIL is released during the loop, so they really run side by side, and every
thread must get what one thread alone gets."""

import os
import subprocess
import sys
import textwrap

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

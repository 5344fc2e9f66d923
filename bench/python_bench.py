"""The Python module against plain numpy, side by side in one run.

    make bench-python                    # builds the module optimised, runs this
    python3 bench/python_bench.py        # with the module importable

Times ussa76.at_geometric for 10^6 and 10^7 altitudes in -5..86 km, in
random order and ascending, against numpy computing temperature, pressure
and density alone the usual way (per layer, boolean masks or numpy.where,
numpy.power and numpy.exp): with quantities=("T", "p", "rho"), the same
three, and with every quantity; and the module's cost per element above
86 km; then ussa76.airdata.airspeeds from CAS (all six outputs) for 10^6
flight conditions against numpy computing TAS alone by the subsonic pitot
formulas, and at 10^6 and 10^7 with outputs=("tas",) on one thread and
with all six outputs as called; then to_pandas() and to_xarray() of 10^6
states.
The module is timed as called plainly (its loop split over threads) and on
the calling thread alone (threads=1). Medians of interleaved repetitions;
ratio = module time / numpy time. Each comparison prints a table of its
own (print_table), in the form the documentation shows.
"""

import statistics
import time

import numpy as np

import ussa76

COUNT = 10 ** 6
REPETITIONS = 9

# The standard's lower atmosphere: constants and layers in geopotential metres.
R0 = 6356766.0          # m, effective earth radius
G0 = 9.80665            # m/s^2
R_STAR = 8314.32        # J/(kmol K)
M0 = 28.9644            # kg/kmol
GMR = G0 * M0 / R_STAR  # K/m', hydrostatic constant
H_BASE = [0.0, 11000.0, 20000.0, 32000.0, 47000.0, 51000.0, 71000.0, 84852.0]
LAPSE = [-0.0065, 0.0, 0.0010, 0.0028, 0.0, -0.0028, -0.0020]
T_BASE = [288.15]
P_BASE = [101325.0]
for b, lapse in enumerate(LAPSE[:-1]):
    dh = H_BASE[b + 1] - H_BASE[b]
    T_BASE.append(T_BASE[b] + lapse * dh)
    P_BASE.append(P_BASE[b] * np.exp(-GMR * dh / T_BASE[b]) if lapse == 0.0
                  else P_BASE[b] * (T_BASE[b] / T_BASE[b + 1]) ** (GMR / lapse))


def numpy_masks(z):
    """T, p, rho with a boolean mask per layer, computing each element once."""
    h = R0 * z / (R0 + z)
    t = np.empty_like(h)
    p = np.empty_like(h)
    for b, lapse in enumerate(LAPSE):
        low = -np.inf if b == 0 else H_BASE[b]
        high = np.inf if b == len(LAPSE) - 1 else H_BASE[b + 1]
        mask = (h >= low) & (h < high)
        dh = h[mask] - H_BASE[b]
        tm = T_BASE[b] + lapse * dh
        t[mask] = tm
        if lapse == 0.0:
            p[mask] = P_BASE[b] * np.exp(-GMR * dh / T_BASE[b])
        else:
            p[mask] = P_BASE[b] * np.power(T_BASE[b] / tm, GMR / lapse)
    return t, p, p * M0 / (R_STAR * t)


def numpy_where(z):
    """T, p, rho with numpy.where per layer over the whole array."""
    h = R0 * z / (R0 + z)
    t = np.zeros_like(h)
    p = np.zeros_like(h)
    for b, lapse in enumerate(LAPSE):
        inside = h >= H_BASE[b] if b > 0 else np.full(h.shape, True)
        dh = h - H_BASE[b]
        tm = T_BASE[b] + lapse * dh
        with np.errstate(all="ignore"):
            pb = (P_BASE[b] * np.exp(-GMR * dh / T_BASE[b]) if lapse == 0.0
                  else P_BASE[b] * np.power(T_BASE[b] / tm, GMR / lapse))
        t = np.where(inside, tm, t)
        p = np.where(inside, pb, p)
    return t, p, p * M0 / (R_STAR * t)


def check_baselines_agree(z):
    # The baselines compute what the module computes (T here is the
    # molecular-scale temperature, which is the usual way's T).
    s = ussa76.at_geometric(z)
    for baseline in (numpy_masks, numpy_where):
        t, p, rho = baseline(z)
        for ours, theirs in ((s.molecular_temperature, t), (s.pressure, p), (s.density, rho)):
            assert np.allclose(ours, theirs, rtol=1e-12, atol=0.0), baseline.__name__


def median_seconds(functions, argument):
    times = {name: [] for name in functions}
    for _ in range(REPETITIONS):  # interleaved, so drifts of a shared machine hit all alike
        for name, function in functions.items():
            start = time.perf_counter()
            function(argument)
            times[name].append(time.perf_counter() - start)
    return {name: statistics.median(t) for name, t in times.items()}


TPR = ("T", "p", "rho")
# What the module is timed as, below 86 km: (label, keywords of at_geometric).
CALLS = [
    ("T p rho", {"quantities": TPR}),
    ("T p rho, threads=1", {"quantities": TPR, "threads": 1}),
    ("all 24", {}),
    ("all 24, threads=1", {"threads": 1}),
]
BASELINES = [("numpy masks", numpy_masks), ("numpy.where", numpy_where)]
# Each ratio the table shows: (module call, baseline, target or None).
RATIOS = [
    ("T p rho", "numpy masks", None),
    ("T p rho, threads=1", "numpy masks", 0.5),
    ("T p rho", "numpy.where", None),
    ("T p rho, threads=1", "numpy.where", None),
    ("all 24", "numpy masks", None),
    ("all 24, threads=1", "numpy masks", None),
]


def ratio_label(ours, base, target):
    """"T p rho, threads=1 / masks (<= 0.5)": a ratio's column."""
    return f"{ours} / {base.replace('numpy ', '')}" + (f" (<= {target})" if target else "")


def print_table(title, head, rows):
    """A table as the documentation has them (Markdown), under its title."""
    print(title)
    print("| " + " | ".join(head) + " |")
    print("|" + "---|" * len(head))
    for row in rows:
        print("| " + " | ".join(row) + " |")
    print()


def per_element(seconds, count):
    return f"{seconds / count * 1e9:.1f} ns"


def compare_below_86_km(cases):
    """One row per (count, order, altitudes) of `cases`: ns per element of
    every call and baseline, then the ratios."""
    rows = []
    missed = []
    for count, order, z in cases:
        functions = {label: (lambda z, k=keywords: ussa76.at_geometric(z, **k))
                     for label, keywords in CALLS}
        functions.update(BASELINES)
        times = median_seconds(functions, z)
        row = [f"10^{len(str(count)) - 1}, {order}"]
        row += [per_element(times[label], count) for label in functions]
        for ours, base, target in RATIOS:
            ratio = times[ours] / times[base]
            row.append(f"{ratio:.2f}")
            if target is not None and ratio > target:
                missed.append(f"{ratio_label(ours, base, target)} = {ratio:.2f} at "
                              f"10^{len(str(count)) - 1}, {order}")
        rows.append(row)
    head = (["altitudes in -5..86 km"] + [label for label, _ in CALLS]
            + [label for label, _ in BASELINES]
            + [ratio_label(*r) for r in RATIOS])
    print_table(f"ussa76.at_geometric against numpy's T, p and rho: ns per element, medians of "
                f"{REPETITIONS} interleaved runs; ratio = ussa76 time / numpy time", head, rows)
    for line in missed:
        print(f"  target missed: {line}")
    return rows


def one_thread(z):
    return ussa76.at_geometric(z, threads=1)


GAMMA = 1.4
A0 = np.sqrt(GAMMA * R_STAR * 288.15 / M0)


def numpy_tas(cas, p, t):
    """TAS alone from CAS, the plain way: subsonic pitot relations."""
    qc = P_BASE[0] * ((1 + 0.2 * (cas / A0) ** 2) ** 3.5 - 1)
    mach = np.sqrt(5 * ((qc / p + 1) ** (2 / 7) - 1))
    return mach * np.sqrt(GAMMA * R_STAR * t / M0)


def compare_airspeeds(rng):
    s = ussa76.at_geometric(rng.uniform(0.0, 11000.0, COUNT))
    p, t = s.pressure, s.temperature
    cas = rng.uniform(30.0, 140.0, COUNT)  # subsonic throughout, where numpy's formula holds
    ours = ussa76.airdata.airspeeds(p, t, cas=cas)
    assert np.allclose(ours.tas, numpy_tas(cas, p, t), rtol=1e-9, atol=0.0)
    times = median_seconds({
        "airdata.airspeeds(p, T, cas=cas), 6 outputs":
            lambda c: ussa76.airdata.airspeeds(p, t, cas=c),
        "the same, threads=1": lambda c: ussa76.airdata.airspeeds(p, t, cas=c, threads=1),
        "numpy, TAS alone": lambda c: numpy_tas(c, p, t),
    }, cas)
    print(f"{COUNT} airspeeds from CAS, arrays of p, T and CAS")
    for label, seconds in times.items():
        print(f"  {label:45s} {seconds * 1e3:8.1f} ms  {seconds / COUNT * 1e9:6.1f} ns/element")
    ours, alone, base = times.values()
    print(f"  ratio against numpy TAS: {ours / base:.2f} (threads=1: {alone / base:.2f})")


def compare_airspeed_outputs(rng, count):
    """airdata.airspeeds from CAS with outputs=("tas",) on one thread, and
    with all six outputs as called, each against numpy's TAS alone, at
    `count` subsonic flight conditions."""
    s = ussa76.at_geometric(rng.uniform(0.0, 11000.0, count), quantities=("p", "T"))
    p, t = s.pressure, s.temperature
    cas = rng.uniform(30.0, 140.0, count)  # subsonic throughout, where numpy's formula holds
    tas = ussa76.airdata.airspeeds(p, t, cas=cas, outputs=("tas",), threads=1).tas
    assert np.allclose(tas, numpy_tas(cas, p, t), rtol=1e-9, atol=0.0)
    times = median_seconds({
        "outputs=(\"tas\",), threads=1":
            lambda c: ussa76.airdata.airspeeds(p, t, cas=c, outputs=("tas",), threads=1),
        "6 outputs, as called": lambda c: ussa76.airdata.airspeeds(p, t, cas=c),
        "numpy, TAS alone": lambda c: numpy_tas(c, p, t),
    }, cas)
    print(f"{count} airspeeds from CAS, arrays of p, T and CAS")
    for label, seconds in times.items():
        print(f"  {label:45s} {seconds * 1e3:8.1f} ms  {seconds / count * 1e9:6.1f} ns/element")
    tas_alone, six, base = times.values()
    print(f"  ratio against numpy TAS: TAS alone, threads=1 {tas_alone / base:.2f}; "
          f"6 outputs as called {six / base:.2f} (targets <= 1)")


def time_frames(z):
    s = ussa76.at_geometric(z)
    times = median_seconds({"to_pandas()": lambda s: s.to_pandas(),
                            "to_xarray()": lambda s: s.to_xarray(),
                            "numpy.array(values), one copy": lambda s: np.array(s._values)}, s)
    print(f"{COUNT} states as frames (24 quantities and the status)")
    for label, seconds in times.items():
        print(f"  {label:45s} {seconds * 1e3:8.1f} ms")


def main():
    rng = np.random.default_rng(1976)
    check_baselines_agree(rng.uniform(-5000.0, 86000.0, 10000))
    print(f"medians of {REPETITIONS} interleaved runs; ratio = ussa76 time / numpy time\n")
    compare_below_86_km([(count, order, make(count))
                         for count in (COUNT, 10 * COUNT)
                         for order, make in (
                             ("random", lambda n: rng.uniform(-5000.0, 86000.0, n)),
                             ("ascending", lambda n: np.linspace(-5000.0, 86000.0, n)))])
    below = median_seconds({None: ussa76.at_geometric},
                           rng.uniform(-5000.0, 86000.0, COUNT))[None]
    upper = rng.uniform(86000.0, 1e6, COUNT)
    upper_times = median_seconds({None: ussa76.at_geometric, 1: one_thread}, upper)
    print(f"{COUNT} altitudes in 86..1000 km in random order, ussa76.at_geometric:")
    for threads, seconds in upper_times.items():
        print(f"  threads={threads}: {seconds * 1e3:.1f} ms, {seconds / COUNT * 1e9:.1f} "
              "ns/element")
    print(f"  ({upper_times[None] / below:.2f} x the cost below 86 km)")
    compare_airspeeds(rng)
    for count in (COUNT, 10 * COUNT):
        compare_airspeed_outputs(rng, count)
    time_frames(rng.uniform(-5000.0, 86000.0, COUNT))


if __name__ == "__main__":
    main()

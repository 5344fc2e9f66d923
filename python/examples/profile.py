"""Draws the standard atmosphere from -5 km to 1000 km with the ussa76
module: temperature, pressure and density, and the number densities of the
six species above 86 km.

    python3 python/examples/profile.py [OUTPUT.png]     # default docs/profile.png
"""

import sys
from pathlib import Path
from typing import Union

import matplotlib

matplotlib.use("Agg")  # files only, no display needed
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

import ussa76  # noqa: E402

SPECIES = [("nN2", "N$_2$"), ("nO", "O"), ("nO2", "O$_2$"), ("nAr", "Ar"), ("nHe", "He"),
           ("nH", "H")]


def main(output: Union[str, Path]) -> None:
    z = np.linspace(ussa76.min_altitude, ussa76.max_altitude, 20001)
    s = ussa76.at_geometric(z)
    km = z / 1000.0
    upper = z >= 86000.0

    figure, axes = plt.subplots(1, 4, figsize=(14, 5.5), sharey=True)
    panels = [
        (axes[0], s.temperature, "temperature T (K)", "linear"),
        (axes[1], s.pressure, "pressure p (Pa)", "log"),
        (axes[2], s.density, "density rho (kg/m$^3$)", "log"),
    ]
    for axis, values, label, scale in panels:
        axis.plot(values, km, color="tab:blue")
        axis.set_xscale(scale)
        axis.set_xlabel(label)
    for short, label in SPECIES:
        values = s[short][upper]
        shown = values > 0  # atomic hydrogen is 0 below 150 km
        axes[3].plot(values[shown], km[upper][shown], label=label)
    axes[3].set_xscale("log")
    axes[3].set_xlabel("number density (1/m$^3$), from 86 km")
    axes[3].legend(loc="upper right", fontsize="small")
    axes[0].set_ylabel("geometric altitude Z (km)")
    for axis in axes:
        axis.axhline(86.0, color="grey", linewidth=0.6, linestyle=":")
        axis.grid(True, which="major", linewidth=0.3)
    axes[0].set_ylim(-5.0, 1000.0)
    figure.suptitle("U.S. Standard Atmosphere 1976, -5 to 1000 km (ussa76)")
    figure.tight_layout()
    figure.savefig(output, dpi=90)


if __name__ == "__main__":
    default = Path(__file__).resolve().parents[2] / "docs" / "profile.png"
    main(sys.argv[1] if len(sys.argv) > 1 else default)

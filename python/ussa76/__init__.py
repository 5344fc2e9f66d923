"""The U.S. Standard Atmosphere 1976 for floats, numpy arrays, pandas and
xarray (the full text is set below, from the library's quantity table)."""

# The project's one version, written into the package when it is built.
from ._version import __version__

from ._core import max_altitude, max_temperature_offset, min_altitude, quantity_count
from ._functions import (at_geometric, at_geometric_feet, at_geopotential,
                         at_geopotential_feet, from_density, from_pressure, to_us_customary)
from ._results import MissingQuantity, State, StateArray
from ._table import QuantityInfo, Status, quantities
from . import _docs, airdata, units
from ._day import Day

__doc__ = _docs.MODULE

__all__ = [
    "at_geometric", "at_geopotential", "at_geometric_feet", "at_geopotential_feet",
    "from_pressure", "from_density", "to_us_customary", "quantities", "State", "StateArray",
    "MissingQuantity",
    "Status", "QuantityInfo", "min_altitude", "max_altitude", "max_temperature_offset",
    "quantity_count", "airdata", "units", "Day", "__version__",
]

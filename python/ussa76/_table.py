"""The quantities of a result and the statuses of an element, from the C++
library's own table, so that names and units cannot drift apart."""

import enum
from dataclasses import dataclass

from . import _core


@dataclass(frozen=True)
class QuantityInfo:
    """One quantity of a result: its names, units and US customary factor.

    ``index`` is its place in the table (0 .. quantity_count - 1);
    ``short_name`` its short name ("Z", "rho", "nO2"); ``field_name`` the
    attribute of a result ("geometric_altitude"); ``description`` what it is;
    ``si_unit`` and ``us_unit`` its units in ASCII ("kg/m^3", "slug/ft^3");
    value in US units = value in SI units * ``us_per_si``.
    """

    index: int
    short_name: str
    field_name: str
    description: str
    si_unit: str
    us_unit: str
    us_per_si: float

    def unit(self, units):
        """The unit of this quantity in a result whose ``units`` is "si" or "us"."""
        return self.us_unit if units == "us" else self.si_unit


QuantityInfo.__module__ = "ussa76"

QUANTITIES = tuple(QuantityInfo(*row) for row in _core.quantity_table())

# Both names of a quantity find it: s["T"] and s["temperature"].
_BY_NAME = {q.short_name: q for q in QUANTITIES}
_BY_NAME.update({q.field_name: q for q in QUANTITIES})
assert len(_BY_NAME) == 2 * len(QUANTITIES), "short names and attributes are all distinct"


def quantities():
    """The quantities of a result in table order, as a tuple of QuantityInfo."""
    return QUANTITIES


def quantity_named(name):
    """The QuantityInfo of a short name or attribute, or KeyError listing them."""
    try:
        return _BY_NAME[name]
    except (KeyError, TypeError):
        pass
    raise KeyError(_core.unknown_quantity(name))


class NamedStatus(enum.IntEnum):
    """A library's statuses: an IntEnum, so it compares with the int8 status
    arrays, printed by name."""

    def __str__(self):
        return self.name


def status_enum(name, module, names, sentences, summary):
    """An enumeration of a library's statuses, named by the library, its
    docstring the library's sentence of each (what it asks of the input)."""
    status = NamedStatus(name, [(n, k) for k, n in enumerate(names)], module=module)
    lines = "\n".join(f"{n} ({k})" + (f": allowed: {m}." if k else f": {m}.")
                       for k, (n, m) in enumerate(zip(names, sentences)))
    status.__doc__ = f"{summary}\n\n{lines}\n\nEvery status but ok comes with every value NaN."
    return status


Status = status_enum(
    "Status", "ussa76", _core.status_names, _core.status_messages,
    "What an element of a result holds, as the library names it. A NaN input or\n"
    "offset is not_a_number, missing data. Compare with the int8 status arrays:\n"
    "``s.status == ussa76.Status.ok``; ``ussa76.Status(s.status[i]).name``.")

"""Units, over airdata's one table (the table every face of the project
looks units up in, with exact factors): conversions, the grammar of a
typed quantity, the unit systems of atmtable's -u, and pint Quantities.

    convert(value, from_unit, to_unit)   a number or array in one unit, in another
    read(text, dimension, bare_unit)     "5000ft", "FL350", "29.92inHg", "15C": SI float
    parse(text, dimension, bare_unit)    the same with the unit it was read in
    read(..., meaning=)                  read's value, an implausible bare number refused
    units(dimension=None)                the table's rows, as Unit
    systems()                            {"si": {...}, "us": {...}, "aviation": {...}}

Dimensions are named as airdata's are: "speed", "pressure", "temperature",
"length", "density" and "temperature_difference" (a day's offset: 1 degC of
difference is 1 K, 1 degF 5/9 K). Spellings are the table's, any of them
("ft", "feet", "kt", "kts", "hPa", "inHg", "degC", "C", "FL"), ASCII letters
in either case. Every refusal is a ValueError with the library's sentence.

pint is optional: it is imported only when a Quantity arrives, and a
Quantity's unit is looked up in the table by its symbol (so the factors
are the table's and the results the same to the bit as atmtable's); a unit
the table lacks is converted by pint itself.
"""

import sys
from typing import NamedTuple

import numpy as np

from . import _core

DIMENSIONS = tuple(_core.dimension_names)


class Unit(NamedTuple):
    """One row of the units table: SI = (value + offset) * factor."""

    dimension: str
    symbol: str
    name: str
    factor: float
    offset: float
    spellings: tuple


Unit.__module__ = "ussa76.units"

UNITS = tuple(Unit(DIMENSIONS[row[0]], *row[1:]) for row in _core.unit_table)


class UnitError(ValueError):
    """A refusal of the units table or of its grammar; `status` is the
    library's name of it ("unknown_unit", "wrong_dimension", "not_a_number", ...)."""

    def __init__(self, message, status):
        super().__init__(message)
        self.status = status


UnitError.__module__ = "ussa76.units"


def dimension_code(dimension):
    try:
        return DIMENSIONS.index(dimension)
    except ValueError:
        raise ValueError(f"unknown dimension {dimension!r}; the dimensions are "
                         f"{', '.join(DIMENSIONS)}") from None


def units(dimension=None):
    """The table's units, of one dimension or all, in table order."""
    if dimension is None:
        return UNITS
    dimension_code(dimension)
    return tuple(u for u in UNITS if u.dimension == dimension)


# What a typed value may be meant as, as airdata names its meanings.
MEANINGS = tuple(_core.meaning_names)


def read(text, dimension, bare_unit=None, meaning=None):
    """The SI value of `text` read as a quantity of `dimension`: a number
    (ASCII or Unicode minus, an exponent), an optional space and an optional
    unit of the table ("5000ft", "FL 350", "-40 degF"); a bare number is in
    `bare_unit` (None: a unit must be typed). UnitError (a ValueError) with
    the library's sentence when it is no such quantity.

    With a `meaning` (one of MEANINGS: "altimeter_setting",
    "air_temperature", "dewpoint"), a bare number that no air on Earth has
    as that meaning is refused too, with the library's sentence naming the
    unit it was read in and one it makes sense in (status "implausible"):
    read("1003", "pressure", "Pa", meaning="altimeter_setting"). A value
    typed with its unit is taken as typed."""
    if not isinstance(text, str):
        raise TypeError(f"read takes a text, not {type(text).__name__}")
    value = parse(text, dimension, bare_unit).value
    if meaning is None:
        return value
    if meaning not in MEANINGS:
        raise ValueError(f"unknown meaning {meaning!r}; the meanings are {', '.join(MEANINGS)}")
    status, why = _core.check_plausible(text, MEANINGS.index(meaning), dimension_code(dimension),
                                        bare_unit or "")
    if status == "implausible":
        raise UnitError(why, status)
    if status != "plausible":
        raise ValueError(f"{text!r} read as a {dimension.replace('_', ' ')} cannot be judged as "
                         f"meaning {meaning!r}")
    return value


class Reading(NamedTuple):
    """What parse() made of a text: the SI `value`, the `unit` symbol it was
    read in and whether it was `bare` (no unit typed)."""

    value: float
    unit: str
    bare: bool


Reading.__module__ = "ussa76.units"


def parse(text, dimension, bare_unit=None):
    """read()'s value with the unit it was read in: a Reading."""
    if not isinstance(text, str):
        raise TypeError(f"parse takes a text, not {type(text).__name__}")
    status, value, unit, bare, why = _core.read_quantity(text, dimension_code(dimension),
                                                         bare_unit or "")
    if status != "ok":
        raise UnitError(f"{text!r} is not a {dimension.replace('_', ' ')} ({status}); "
                        f"allowed: {why}", status)
    return Reading(value, unit, bare)


def convert(value, from_unit, to_unit):
    """`value` (a number or array-like) in `from_unit` expressed in `to_unit`,
    both spellings of the table and of one dimension: a float for a number,
    a float64 array otherwise. UnitError for an unknown spelling or two
    dimensions."""
    scalar = np.ndim(value) == 0
    values = np.asarray(value, dtype=np.float64)
    status, out, why = _core.convert_array(values, str(from_unit), str(to_unit))
    if status != "ok":
        raise UnitError(f"cannot convert {from_unit!r} to {to_unit!r} ({status}); allowed: "
                        f"{why}", status)
    return float(out) if scalar else out


def systems():
    """The unit systems of atmtable's -u, as {system: {dimension: symbol}}."""
    return {name: dict(zip(DIMENSIONS, symbols)) for name, symbols in _core.unit_systems()}


SYSTEMS = tuple(name for name, _ in _core.unit_systems())


def system_unit(system, dimension):
    """The symbol of the unit `system` shows `dimension` in."""
    for name, symbols in _core.unit_systems():
        if name == system:
            return symbols[dimension_code(dimension)]
    words = " or ".join(repr(s) for s in SYSTEMS)
    raise ValueError(f"units must be {words}, not {system!r}")


# pint -------------------------------------------------------------------

def is_quantity(x):
    """A pint Quantity (pint is looked for only if the program imported it)."""
    pint = sys.modules.get("pint")
    return pint is not None and isinstance(x, pint.Quantity)


def _spelling(unit):
    return format(unit, "~C").replace("**", "^").replace("°", "deg").replace(" ", "")


def _pint_unit(symbol):
    """A unit symbol of the table or of a result as pint reads it."""
    named = {"m'": "m", "1": "dimensionless", "": "dimensionless", "R": "degR"}
    if symbol in named:
        return named[symbol]
    return symbol.replace("^", "**").replace(" ", "*")


def from_quantity(q, dimension, unit):
    """The magnitude of Quantity `q` in the table's `unit` of `dimension`
    (None: a Mach number, dimensionless), converted by the table when it
    has `q`'s unit, else by pint."""
    if dimension is None:
        return q.to("dimensionless").magnitude
    magnitude = q.magnitude
    status, out, _ = _core.convert_array(np.asarray(magnitude, dtype=np.float64),
                                         _spelling(q.units), unit, dimension_code(dimension))
    if status == "ok":
        return float(out) if np.ndim(magnitude) == 0 else out
    if status == "wrong_dimension":
        raise UnitError(f"a Quantity in {q.units} is not a {dimension.replace('_', ' ')}",
                        status)
    try:
        return q.to(_pint_unit(unit)).magnitude
    except Exception as error:  # pint's DimensionalityError and the like
        raise UnitError(f"a Quantity in {q.units} is not a {dimension.replace('_', ' ')}: "
                        f"{error}", "wrong_dimension") from None


def to_quantity(registry, values, unit):
    return registry.Quantity(values, _pint_unit(unit))

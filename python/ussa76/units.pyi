# Type information for ussa76.units: the units table and its grammar.
from typing import Any, Dict, NamedTuple, Optional, Tuple, Union

import numpy as np
from numpy.typing import ArrayLike, NDArray

DIMENSIONS: Tuple[str, ...]
SYSTEMS: Tuple[str, ...]
MEANINGS: Tuple[str, ...]

class Unit(NamedTuple):
    dimension: str
    symbol: str
    name: str
    factor: float
    offset: float
    spellings: Tuple[str, ...]

UNITS: Tuple[Unit, ...]

class UnitError(ValueError):
    status: str
    def __init__(self, message: str, status: str) -> None: ...

class Reading(NamedTuple):
    value: float
    unit: str
    bare: bool

def dimension_code(dimension: str) -> int: ...
def units(dimension: Optional[str] = ...) -> Tuple[Unit, ...]: ...
def read(text: str, dimension: str, bare_unit: Optional[str] = ...,
         meaning: Optional[str] = ...) -> float: ...
def parse(text: str, dimension: str, bare_unit: Optional[str] = ...) -> Reading: ...
def convert(value: ArrayLike, from_unit: str, to_unit: str) -> Union[float, NDArray[np.float64]]: ...
def systems() -> Dict[str, Dict[str, str]]: ...
def system_unit(system: str, dimension: str) -> str: ...
def is_quantity(x: object) -> bool: ...
def from_quantity(q: Any, dimension: str, unit: str) -> Any: ...
def to_quantity(registry: Any, values: Any, unit: str) -> Any: ...

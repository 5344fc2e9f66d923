# Type information for ussa76.airdata: each function gives a float for
# float inputs and a float64 array for array inputs, and with
# return_status=True the value and its status.
import enum
from typing import Literal, Optional, Tuple, Union, overload

import numpy as np
from numpy.typing import ArrayLike, NDArray

max_mach: float
min_pressure_altitude: float
max_pressure_altitude: float
min_static_pressure: float
max_static_pressure: float

_Errors = Literal["raise", "nan"]
_Values = Union[float, NDArray[np.float64]]
_Statuses = Union["Status", NDArray[np.int8]]

class Status(enum.IntEnum):
    ok = 0
    out_of_range = 1
    not_a_number = 2
    invalid_input = 3

@overload
def pressure_altitude(p: ArrayLike, *, errors: _Errors = ...,
                      return_status: Literal[False] = ...,
                      threads: Optional[int] = ...) -> _Values: ...
@overload
def pressure_altitude(p: ArrayLike, *, errors: _Errors = ..., return_status: Literal[True],
                      threads: Optional[int] = ...) -> Tuple[_Values, _Statuses]: ...
@overload
def altimeter_setting(station_pressure: ArrayLike, elevation: ArrayLike, *,
                      errors: _Errors = ..., return_status: Literal[False] = ...,
                      threads: Optional[int] = ...) -> _Values: ...
@overload
def altimeter_setting(station_pressure: ArrayLike, elevation: ArrayLike, *,
                      errors: _Errors = ..., return_status: Literal[True],
                      threads: Optional[int] = ...) -> Tuple[_Values, _Statuses]: ...
@overload
def indicated_altitude(p: ArrayLike, setting: ArrayLike, *, errors: _Errors = ...,
                       return_status: Literal[False] = ...,
                       threads: Optional[int] = ...) -> _Values: ...
@overload
def indicated_altitude(p: ArrayLike, setting: ArrayLike, *, errors: _Errors = ...,
                       return_status: Literal[True],
                       threads: Optional[int] = ...) -> Tuple[_Values, _Statuses]: ...
@overload
def density_altitude(p: ArrayLike, T: ArrayLike, dewpoint: Optional[ArrayLike] = ..., *,
                     errors: _Errors = ..., return_status: Literal[False] = ...,
                     threads: Optional[int] = ...) -> _Values: ...
@overload
def density_altitude(p: ArrayLike, T: ArrayLike, dewpoint: Optional[ArrayLike] = ..., *,
                     errors: _Errors = ..., return_status: Literal[True],
                     threads: Optional[int] = ...) -> Tuple[_Values, _Statuses]: ...

class Airspeeds:
    FIELDS: Tuple[str, ...]
    UNITS: Tuple[str, ...]
    def __init__(self, values: ArrayLike, status: ArrayLike) -> None: ...
    @property
    def shape(self) -> Tuple[int, ...]: ...
    @property
    def status(self) -> _Statuses: ...
    @property
    def status_names(self) -> NDArray[np.str_]: ...
    def __getitem__(self, name: str) -> _Values: ...
    @property
    def cas(self) -> _Values: ...
    @property
    def eas(self) -> _Values: ...
    @property
    def tas(self) -> _Values: ...
    @property
    def mach(self) -> _Values: ...
    @property
    def impact_pressure(self) -> _Values: ...
    @property
    def dynamic_pressure(self) -> _Values: ...

def airspeeds(p: ArrayLike, T: ArrayLike, *, cas: Optional[ArrayLike] = ...,
              eas: Optional[ArrayLike] = ..., tas: Optional[ArrayLike] = ...,
              mach: Optional[ArrayLike] = ..., errors: _Errors = ...,
              threads: Optional[int] = ...) -> Airspeeds: ...

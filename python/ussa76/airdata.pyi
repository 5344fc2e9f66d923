# Type information for ussa76.airdata. Each function gives a float for
# numbers, a float64 array for arrays, and a Series or DataArray for a
# labelled input; with return_status=True the value and its status.
import enum
from typing import Any, Iterator, Literal, Optional, Sequence, Tuple, Union, overload

import numpy as np
import pandas as pd
import xarray as xr
from numpy.typing import ArrayLike, NDArray

max_mach: float
min_pressure_altitude: float
max_pressure_altitude: float
min_static_pressure: float
max_static_pressure: float

_Errors = Literal["raise", "nan"]
# The unit system of bare numbers in and of the values out, as atmtable's -u.
_System = Literal["si", "us", "aviation"]
# (pandas carries no type information mypy reads: a Series is Any, and so
# is a pint Quantity, which comes back for a Quantity in.)
_Values = Union[float, NDArray[np.float64], pd.Series, xr.DataArray]
_Statuses = Union["Status", NDArray[np.int8], pd.Series, xr.DataArray]

class Status(enum.IntEnum):
    ok = 0
    out_of_range = 1
    not_a_number = 2
    invalid_input = 3

@overload
def pressure_altitude(pressure: ArrayLike, *, units: _System = ...,
    errors: _Errors = ..., return_status: Literal[False] = ...,
    threads: Optional[int] = ...) -> _Values: ...
@overload
def pressure_altitude(pressure: ArrayLike, *, units: _System = ...,
    errors: _Errors = ..., return_status: Literal[True],
    threads: Optional[int] = ...) -> Tuple[_Values, _Statuses]: ...
@overload
def standard_pressure(pressure_altitude: ArrayLike, *, units: _System = ...,
    errors: _Errors = ..., return_status: Literal[False] = ...,
    threads: Optional[int] = ...) -> _Values: ...
@overload
def standard_pressure(pressure_altitude: ArrayLike, *, units: _System = ...,
    errors: _Errors = ..., return_status: Literal[True],
    threads: Optional[int] = ...) -> Tuple[_Values, _Statuses]: ...
@overload
def standard_temperature(pressure_altitude: ArrayLike, *, units: _System = ...,
    errors: _Errors = ..., return_status: Literal[False] = ...,
    threads: Optional[int] = ...) -> _Values: ...
@overload
def standard_temperature(pressure_altitude: ArrayLike, *, units: _System = ...,
    errors: _Errors = ..., return_status: Literal[True],
    threads: Optional[int] = ...) -> Tuple[_Values, _Statuses]: ...
@overload
def altimeter_setting(station_pressure: ArrayLike, station_elevation: ArrayLike, *, units: _System = ...,
    errors: _Errors = ..., return_status: Literal[False] = ...,
    threads: Optional[int] = ...) -> _Values: ...
@overload
def altimeter_setting(station_pressure: ArrayLike, station_elevation: ArrayLike, *, units: _System = ...,
    errors: _Errors = ..., return_status: Literal[True],
    threads: Optional[int] = ...) -> Tuple[_Values, _Statuses]: ...
@overload
def indicated_altitude(pressure: ArrayLike, altimeter_setting: ArrayLike, *, units: _System = ...,
    errors: _Errors = ..., return_status: Literal[False] = ...,
    threads: Optional[int] = ...) -> _Values: ...
@overload
def indicated_altitude(pressure: ArrayLike, altimeter_setting: ArrayLike, *, units: _System = ...,
    errors: _Errors = ..., return_status: Literal[True],
    threads: Optional[int] = ...) -> Tuple[_Values, _Statuses]: ...
@overload
def pressure_altitude_from_indicated(indicated_altitude: ArrayLike, altimeter_setting: ArrayLike, *, units: _System = ...,
    errors: _Errors = ..., return_status: Literal[False] = ...,
    threads: Optional[int] = ...) -> _Values: ...
@overload
def pressure_altitude_from_indicated(indicated_altitude: ArrayLike, altimeter_setting: ArrayLike, *, units: _System = ...,
    errors: _Errors = ..., return_status: Literal[True],
    threads: Optional[int] = ...) -> Tuple[_Values, _Statuses]: ...
@overload
def air_density(pressure: ArrayLike, temperature: ArrayLike, *, units: _System = ...,
    errors: _Errors = ..., return_status: Literal[False] = ...,
    threads: Optional[int] = ...) -> _Values: ...
@overload
def air_density(pressure: ArrayLike, temperature: ArrayLike, *, units: _System = ...,
    errors: _Errors = ..., return_status: Literal[True],
    threads: Optional[int] = ...) -> Tuple[_Values, _Statuses]: ...
@overload
def humid_air_density(pressure: ArrayLike, temperature: ArrayLike, dewpoint: ArrayLike, *, units: _System = ...,
    errors: _Errors = ..., return_status: Literal[False] = ...,
    threads: Optional[int] = ...) -> _Values: ...
@overload
def humid_air_density(pressure: ArrayLike, temperature: ArrayLike, dewpoint: ArrayLike, *, units: _System = ...,
    errors: _Errors = ..., return_status: Literal[True],
    threads: Optional[int] = ...) -> Tuple[_Values, _Statuses]: ...
@overload
def density_altitude(pressure: Optional[ArrayLike] = ..., temperature: Optional[ArrayLike] = ...,
    dewpoint: Optional[ArrayLike] = ..., *, density: Optional[ArrayLike] = ..., units: _System = ...,
    errors: _Errors = ..., return_status: Literal[False] = ...,
    threads: Optional[int] = ...) -> _Values: ...
@overload
def density_altitude(pressure: Optional[ArrayLike] = ..., temperature: Optional[ArrayLike] = ...,
    dewpoint: Optional[ArrayLike] = ..., *, density: Optional[ArrayLike] = ..., units: _System = ...,
    errors: _Errors = ..., return_status: Literal[True],
    threads: Optional[int] = ...) -> Tuple[_Values, _Statuses]: ...

class Airspeeds:
    FIELDS: Tuple[str, ...]
    UNITS: Tuple[str, ...]
    LONG_NAMES: Tuple[str, ...]
    def __init__(self, values: Any, status: ArrayLike, labels: Any = ...,
                 first: Any = ..., units: Sequence[str] = ...,
                 outputs: _Outputs = ...) -> None: ...
    @property
    def lazy(self) -> bool: ...
    @property
    def status(self) -> Union[Status, NDArray[np.int8]]: ...
    @property
    def status_names(self) -> NDArray[np.str_]: ...
    @property
    def shape(self) -> Tuple[int, ...]: ...
    @property
    def ndim(self) -> int: ...
    @property
    def size(self) -> int: ...
    def __len__(self) -> int: ...
    def __iter__(self) -> Iterator[Airspeeds]: ...
    @overload
    def __getitem__(self, key: str) -> Union[float, NDArray[np.float64]]: ...
    @overload
    def __getitem__(self, key: Union[int, slice, NDArray[Any], Sequence[int],
                                     Tuple[Any, ...]]) -> Airspeeds: ...
    def compute(self, **options: Any) -> Airspeeds: ...
    def to_pandas(self) -> pd.DataFrame: ...
    def to_xarray(self) -> xr.Dataset: ...
    # The names of the outputs held (all six unless computed with outputs=).
    @property
    def held(self) -> Tuple[str, ...]: ...
    # float for one flight condition, a read-only float64 array otherwise.
    @property
    def cas(self) -> Union[float, NDArray[np.float64]]: ...
    @property
    def eas(self) -> Union[float, NDArray[np.float64]]: ...
    @property
    def tas(self) -> Union[float, NDArray[np.float64]]: ...
    @property
    def mach(self) -> Union[float, NDArray[np.float64]]: ...
    @property
    def impact_pressure(self) -> Union[float, NDArray[np.float64]]: ...
    @property
    def dynamic_pressure(self) -> Union[float, NDArray[np.float64]]: ...

_Speed = Optional[ArrayLike]
# The outputs to compute, by name; None: all six.
_Outputs = Optional[Sequence[Literal["cas", "eas", "tas", "mach", "impact_pressure",
                                     "dynamic_pressure"]]]

class MissingOutput(KeyError, AttributeError): ...

def airspeeds(pressure: ArrayLike, temperature: ArrayLike, *, cas: _Speed = ..., eas: _Speed = ...,
              tas: _Speed = ..., mach: _Speed = ..., units: _System = ..., errors: _Errors = ...,
              threads: Optional[int] = ..., outputs: _Outputs = ...) -> Airspeeds: ...
def airspeeds_at_pressure_altitude(h: ArrayLike, offset: ArrayLike = ..., *,
                                   oat: Optional[ArrayLike] = ..., cas: _Speed = ...,
                                   eas: _Speed = ..., tas: _Speed = ..., mach: _Speed = ...,
                                   units: _System = ..., errors: _Errors = ...,
                                   threads: Optional[int] = ...,
                                   outputs: _Outputs = ...) -> Airspeeds: ...
def airspeeds_at_geometric(z: ArrayLike, offset: ArrayLike = ..., *,
                           oat: Optional[ArrayLike] = ..., cas: _Speed = ...,
                           eas: _Speed = ..., tas: _Speed = ..., mach: _Speed = ...,
                           units: _System = ..., errors: _Errors = ..., threads: Optional[int] = ...,
                           outputs: _Outputs = ...) -> Airspeeds: ...

"""Results as pandas DataFrames and xarray Datasets: a column (variable) per
quantity with its units, the status, the input's index or coords kept, a
netCDF round trip, and each column copied at most once."""

import math

import numpy as np
import pandas as pd
import pytest
import xarray as xr

import ussa76
from conftest import ALTITUDES, SHORT_NAMES, assert_same_arrays
from memory_peak import peak_bytes

QUANTITIES = ussa76.quantities()


def assert_frame_holds(frame, result):
    assert list(frame.columns) == SHORT_NAMES + ["status"]
    for name in SHORT_NAMES:
        assert frame[name].dtype == np.float64, name
        assert_same_arrays(frame[name].to_numpy(), np.ravel(result[name]), name)
    assert_same_arrays(frame["status"].to_numpy(), np.ravel(result.status), "status")


def test_dataframe_of_a_plain_array():
    s = ussa76.at_geometric(ALTITUDES)
    frame = s.to_pandas()
    assert_frame_holds(frame, s)
    assert isinstance(frame.index, pd.RangeIndex) and len(frame) == len(ALTITUDES)
    assert frame.attrs["units"]["rho"] == "kg/m^3" and frame.attrs["units_system"] == "si"
    frame.loc[0, "T"] = 0.0  # a DataFrame of its own, writable
    assert frame.loc[0, "T"] == 0.0
    assert s.temperature[0] == ussa76.at_geometric(-5000.0).temperature


def test_dataframe_keeps_the_series_index_and_us_units():
    when = pd.date_range("2026-12-24", periods=len(ALTITUDES), freq="min", name="time")
    z = pd.Series(ALTITUDES, index=when, name="altitude")
    s = ussa76.at_geometric(z, 10.0, errors="nan").to_us_customary()
    frame = s.to_pandas()
    assert frame.index.equals(when) and frame.index.name == "time"
    assert_frame_holds(frame, s)
    assert frame.attrs["units"]["p"] == "lbf/ft^2" and frame.attrs["units_system"] == "us"
    # Indexing the result keeps its rows' labels.
    high = s[ALTITUDES > 86000.0].to_pandas()
    assert high.index.equals(when[ALTITUDES > 86000.0])
    assert s[2:5].to_pandas().index.equals(when[2:5])


def test_a_nullable_series_is_missing_data_where_pandas_has_na():
    z = pd.Series([0.0, None, 11000.0], dtype="Float64")
    assert ussa76.at_geometric(z).status_names.tolist() == ["ok", "not_a_number", "ok"]
    with pytest.raises(TypeError):
        ussa76.at_geometric(pd.Series(["0", "1"]))


def test_dataframe_of_a_grid_has_one_row_per_element():
    grid = ALTITUDES.reshape(2, 11)
    frame = ussa76.at_geometric(grid).to_pandas()
    assert frame.index.names == ["dim_0", "dim_1"] and len(frame) == 22
    assert frame.loc[(1, 0), "Z"] == grid[1, 0]


def assert_dataset_holds(ds, result, units="si"):
    for q in QUANTITIES:
        variable = ds[q.short_name]
        assert variable.dtype == np.float64
        assert variable.attrs == {"units": q.us_unit if units == "us" else q.si_unit,
                                  "long_name": q.description}, q.short_name
        assert_same_arrays(variable.values, result[q.short_name], q.short_name)
    assert_same_arrays(ds["status"].values, result.status, "status")
    assert ds["status"].attrs["flag_meanings"] == "ok out_of_range not_a_number invalid_offset"
    assert ds.attrs["units_system"] == units


def test_dataset_keeps_the_dataarray_coords():
    lat = np.array([10.0, 20.0, 30.0])
    z = xr.DataArray(np.array([[0.0, 5000.0, 11000.0], [20000.0, 2e6, 90000.0]]),
                     dims=("level", "lat"), coords={"lat": lat, "level": [1, 2],
                                                    "station": ("lat", ["a", "b", "c"])})
    s = ussa76.at_geometric(z, errors="nan")
    ds = s.to_xarray()
    assert ds.dims == {"level": 2, "lat": 3}
    assert ds["lat"].values.tolist() == lat.tolist()
    assert ds["station"].values.tolist() == ["a", "b", "c"]
    assert_dataset_holds(ds, s)
    assert ds["T"].sel(lat=20.0, level=1).item() == s.temperature[0, 1]
    row = s[1].to_xarray()  # indexing keeps the coords in step
    assert row.dims == {"lat": 3} and row["level"].item() == 2
    assert s[:, 1:].to_xarray()["lat"].values.tolist() == [20.0, 30.0]


def test_dataset_of_a_series_uses_its_index_and_of_an_array_default_dims():
    z = pd.Series([0.0, 1000.0], index=pd.Index([7, 9], name="row"))
    ds = ussa76.at_geometric(z).to_xarray()
    assert ds["p"].dims == ("row",) and ds["row"].values.tolist() == [7, 9]
    ds = ussa76.at_geometric(ALTITUDES.reshape(2, 11)).to_xarray()
    assert ds["p"].dims == ("dim_0", "dim_1")


def test_netcdf_round_trip_with_units(tmp_path):
    s = ussa76.at_geometric(xr.DataArray(ALTITUDES, dims="z_index"), 0.0).to_us_customary()
    path = tmp_path / "standard.nc"
    s.to_xarray().to_netcdf(path)
    with xr.open_dataset(path) as back:
        back.load()
    assert_dataset_holds(back, s, units="us")


@pytest.mark.parametrize("method", ["to_pandas", "to_xarray"])
def test_each_column_is_copied_at_most_once(method):
    count = 100_000
    s = ussa76.at_geometric(np.linspace(0.0, 80000.0, count))
    once = count * (ussa76.quantity_count * 8 + 1)  # the float64 block and the status
    slack = 256 * 1024  # the index and the objects' bookkeeping
    assert peak_bytes(getattr(s, method)) <= once + slack


def test_pandas_and_xarray_are_imported_only_when_asked_for():
    import subprocess
    import sys
    code = ("import sys, ussa76; s = ussa76.at_geometric([0.0]); repr(s); "
            "assert 'pandas' not in sys.modules and 'xarray' not in sys.modules")
    subprocess.run([sys.executable, "-c", code], check=True)


def test_empty_and_zero_dimensional_results():
    empty = ussa76.at_geometric(np.zeros(0))
    assert len(empty.to_pandas()) == 0 and empty.to_xarray()["T"].shape == (0,)
    zero = ussa76.at_geometric(np.array(math.nan))
    assert zero.to_pandas()["status"].tolist() == [2]

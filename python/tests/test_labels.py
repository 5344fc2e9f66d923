"""Labels as pandas and xarray pair them: Series aligned by index (pandas'
outer join), DataArrays broadcast by dimension name with coords kept,
pandas' nullable arrays as their Series, and N-D frames and Datasets.

Expected temperatures are the standard's by hand: T = 288.15 K - 6.5 K/km
* H below 11 km, H = r0 Z/(r0 + Z) with r0 = 6356766 m, plus the offset."""

import math

import numpy as np
import pandas as pd
import pytest
import xarray as xr

import ussa76
from ussa76 import airdata

R0 = 6356766.0


def temperature(z, offset=0.0):
    return 288.15 - 0.0065 * (R0 * z / (R0 + z)) + offset


def test_a_reversed_series_is_paired_by_label():
    labels = ["north", "middle", "south"]
    z = pd.Series([0.0, 1000.0, 2000.0], index=labels)
    offsets = pd.Series([15.0, 0.0, -10.0], index=labels)
    for offset in (offsets[::-1], offsets):
        frame = ussa76.at_geometric(z, offset).to_pandas()
        # Indexed as pandas indexes z + offset (sorted when the orders differ).
        assert frame.index.equals((z + offset).index)
        for label in labels:
            assert frame.loc[label, "T"] == pytest.approx(
                temperature(z[label], offsets[label]), rel=1e-13), label
    # Sea level with its own +15 K: 303.15 K, never 278.15 K (-10 K, by position).
    assert ussa76.at_geometric(z, offsets[::-1]).to_pandas().loc["north", "T"] == 303.15


def test_misaligned_series_are_joined_and_the_unpaired_labels_are_missing_data():
    z = pd.Series([0.0, 1000.0], index=["a", "b"])
    offset = pd.Series([5.0, 7.0], index=["b", "c"])
    s = ussa76.at_geometric(z, offset, errors="nan")
    frame = s.to_pandas()
    assert frame.index.tolist() == ["a", "b", "c"]  # pandas' outer join, as z + offset
    assert (z + offset).index.tolist() == ["a", "b", "c"]
    assert frame["status"].tolist() == [2, 0, 2]  # not_a_number where a label is missing
    assert frame.loc["b", "T"] == pytest.approx(temperature(1000.0, 5.0), rel=1e-13)
    # Air data the same way, its results Series.
    p = pd.Series([101325.0, 90000.0], index=[1, 2])
    t = pd.Series([288.15, 300.0], index=[2, 3])
    rho, status = airdata.air_density(p, t, errors="nan", return_status=True)
    assert isinstance(rho, pd.Series) and rho.index.tolist() == [1, 2, 3]
    assert status.tolist() == [2, 0, 2] and math.isnan(rho[1])
    assert rho[2] == pytest.approx(90000.0 * 28.9644 / (8314.32 * 288.15), rel=1e-14)
    rho[2] = 0.0  # a Series of its own


def test_a_series_pairs_with_numbers_and_arrays_of_its_length_by_position():
    z = pd.Series([0.0, 1000.0], index=[10, 20])
    s = ussa76.at_geometric(z, np.array([1.0, 2.0]))
    np.testing.assert_allclose(s.temperature, [temperature(0.0, 1.0), temperature(1000.0, 2.0)],
                               rtol=1e-13)
    with pytest.raises(ValueError, match="a Series pairs with numbers and with arrays of its "
                                         "own length"):
        ussa76.at_geometric(z, np.zeros((3, 2)))


def test_two_dataarrays_on_different_dims_give_the_grid_with_their_coords():
    z = xr.DataArray([0.0, 1000.0, 2000.0], dims="z", coords={"z": [0.0, 1000.0, 2000.0]})
    dt = xr.DataArray([-10.0, 0.0, 10.0], dims="dT", coords={"dT": [-10.0, 0.0, 10.0],
                                                            "day": ("dT", ["cold", "isa", "hot"])})
    ds = ussa76.at_geometric(z, dt).to_xarray()
    assert ds["T"].dims == ("z", "dT") and ds["day"].values.tolist() == ["cold", "isa", "hot"]
    for zz in z.values:
        for d in dt.values:
            assert ds["T"].sel(z=zz, dT=d).item() == pytest.approx(temperature(zz, d), rel=1e-13)
    # As xarray's arithmetic: coordinates aligned (its inner join) before pairing.
    shifted = xr.DataArray([5.0, 6.0], dims="z", coords={"z": [1000.0, 3000.0]})
    one = ussa76.at_geometric(z, shifted).to_xarray()
    assert one["z"].values.tolist() == (z + shifted)["z"].values.tolist() == [1000.0]
    assert one["T"].item() == pytest.approx(temperature(1000.0, 5.0), rel=1e-13)
    # Air data keeps them too.
    h = airdata.pressure_altitude(xr.DataArray([101325.0, 50000.0], dims="t",
                                               coords={"t": [1, 2]}))
    assert isinstance(h, xr.DataArray) and h["t"].values.tolist() == [1, 2]
    assert h.attrs["units"] == "m'" and h.sel(t=1).item() == 0.0


def test_a_series_beside_a_dataarray_is_refused():
    with pytest.raises(TypeError, match="xr.DataArray.from_series"):
        ussa76.at_geometric(xr.DataArray([0.0], dims="z"), pd.Series([1.0]))


@pytest.mark.parametrize("dtype", ["Float64", "Int64"])
def test_extension_arrays_are_taken_as_their_series(dtype):
    values = pd.array([1000, None, 0], dtype=dtype)
    s = ussa76.at_geometric(values)
    assert s.status_names.tolist() == ["ok", "not_a_number", "ok"]
    assert s.temperature[2] == 288.15
    assert ussa76.at_geometric(pd.Series(values)).status_names.tolist() == s.status_names.tolist()
    rho = airdata.air_density(pd.array([101325.0, None], dtype="Float64"), 288.15,
                              return_status=True)[1]
    assert rho.tolist() == [0, 2]


def test_the_input_is_the_coordinate_named_by_its_kind():
    z = np.array([0.0, 1000.0, 2000.0])
    ds = ussa76.at_geometric(z).to_xarray()
    assert ds["T"].dims == ("Z",) and ds["Z"].values.tolist() == z.tolist()
    assert ds["Z"].attrs == {"units": "m", "long_name": "geometric altitude"}
    assert ds["T"].sel(Z=1000.0).item() == pytest.approx(temperature(1000.0), rel=1e-13)
    p = np.array([101325.0, 50000.0])
    assert ussa76.from_pressure(p).to_xarray()["p"].dims == ("p",)
    assert "rho" in ussa76.from_density(np.array([1.0, 0.5])).to_xarray().coords
    assert "H" in ussa76.at_geopotential([0.0, 10.0]).to_xarray().coords
    # In US customary units, by the factor of every quantity; feet as given.
    us = ussa76.at_geometric(z).to_us_customary().to_xarray()
    assert us["Z"].attrs["units"] == "ft" and us["Z"].values[1] == pytest.approx(1000 / 0.3048)
    feet = ussa76.at_geometric_feet([0.0, 1000.0]).to_xarray()
    assert feet["Z"].attrs["units"] == "ft" and feet["Z"].values.tolist() == [0.0, 1000.0]
    # A 2-D input is a coordinate over its dims; a DataArray without coords
    # keeps its dim names.
    grid = ussa76.at_geometric(z.reshape(3, 1)).to_xarray()
    assert grid["Z"].dims == ("dim_0", "dim_1") and "Z" in grid.coords
    plain = ussa76.at_geometric(xr.DataArray(z, dims="level")).to_xarray()
    assert plain["T"].dims == ("level",) and plain["Z"].dims == ("level",)
    speeds = airdata.airspeeds_at_pressure_altitude(np.array([0.0, 3000.0]), cas=100.0)
    assert speeds.to_xarray()["tas"].dims == ("H",)


def test_n_d_results_give_multiindex_frames_and_datasets():
    grid = np.array([[0.0, 1000.0, 2000.0], [3000.0, 4000.0, 5000.0]])
    for result in (ussa76.at_geometric(grid),
                   airdata.airspeeds_at_geometric(grid, 0.0, tas=100.0)):
        frame = result.to_pandas()
        assert isinstance(frame.index, pd.MultiIndex)
        assert frame.index.names == ["dim_0", "dim_1"] and len(frame) == 6
        ds = result.to_xarray()
        assert ds["status"].dims == ("dim_0", "dim_1")
        assert ds["Z"].values.tolist() == grid.tolist()
    frame = ussa76.at_geometric(grid).to_pandas()
    assert frame.loc[(1, 2), "T"] == pytest.approx(temperature(5000.0), rel=1e-13)
    # A DataArray's coords index the rows.
    da = xr.DataArray(grid, dims=("run", "level"), coords={"run": [7, 8],
                                                            "level": [1, 2, 3]})
    frame = airdata.airspeeds_at_geometric(da, 0.0, tas=100.0).to_pandas()
    assert frame.index.names == ["run", "level"] and frame.loc[(8, 3), "tas"] == 100.0
    assert frame.attrs["units"]["tas"] == "m/s"


def test_a_32_dimensional_array_works():
    z = np.zeros((1,) * 32)
    s = ussa76.at_geometric(z)
    assert s.shape == z.shape and s.temperature.reshape(-1)[0] == 288.15
    assert s.to_xarray()["T"].shape == z.shape and len(s.to_pandas()) == 1
    assert airdata.pressure_altitude(z + 101325.0).shape == z.shape
    assert airdata.airspeeds(z + 101325.0, 288.15, cas=z).shape == z.shape

"""Dask: a dask array or a dask-backed DataArray stays lazy, chunk by
chunk, and computes to the in-memory call's bits, on the threaded scheduler
and on a dask.distributed LocalCluster of worker processes."""

import pickle

import numpy as np
import pytest
import xarray as xr

import ussa76
from ussa76 import airdata
from conftest import ALTITUDES, assert_same_arrays

da = pytest.importorskip("dask.array")

GRID = np.concatenate([ALTITUDES, np.linspace(-5000.0, 90000.0, 98)]).reshape(6, 20)
OFFSETS = np.array([-20.0, 0.0, 15.0])


def assert_same_states(lazy, eager):
    assert lazy.shape == eager.shape
    assert_same_arrays(lazy.status, eager.status, "status")
    for q in ussa76.quantities():
        assert_same_arrays(lazy[q.short_name], eager[q.short_name], q.short_name)


def test_a_dask_array_stays_lazy_and_computes_to_the_same_bits():
    z = da.from_array(GRID, chunks=(3, 7))
    lazy = ussa76.at_geometric(z[:, :, None], OFFSETS, errors="nan")
    assert lazy.lazy and isinstance(lazy.temperature, da.Array)
    assert lazy.temperature.chunks[:2] == ((3, 3), (7, 7, 6))
    eager = ussa76.at_geometric(GRID[:, :, None], OFFSETS, errors="nan")
    assert_same_states(lazy.compute(), eager)
    assert_same_states(pickle.loads(pickle.dumps(lazy)).compute(), eager)
    assert_same_states(lazy.to_us_customary().compute(), eager.to_us_customary())
    assert lazy.status_names.compute().tolist() == eager.status_names.tolist()
    ds = lazy.to_xarray()
    assert isinstance(ds["rho"].data, da.Array)
    assert_same_arrays(ds["rho"].values, eager.density, "rho")


def test_errors_raise_when_the_chunk_is_computed():
    lazy = ussa76.at_geometric(da.from_array(np.array([0.0, 2e6]), chunks=1))
    with pytest.raises(ValueError, match="outside the standard's range"):
        lazy.compute()
    with pytest.raises(TypeError, match="not strings"):
        ussa76.at_geometric(da.from_array(np.array(["0"]), chunks=1))


def test_a_dask_backed_dataarray_stays_lazy_with_its_coords():
    z = xr.DataArray(GRID, dims=("run", "level"),
                     coords={"run": np.arange(6), "level": np.arange(20)}).chunk({"level": 5})
    dt = xr.DataArray(OFFSETS, dims="dT", coords={"dT": OFFSETS})
    lazy = ussa76.at_geometric(z, dt, errors="nan")
    assert lazy.lazy
    ds = lazy.to_xarray()
    assert isinstance(ds["T"].data, da.Array) and ds["T"].dims == ("run", "level", "dT")
    eager = ussa76.at_geometric(GRID[:, :, None], OFFSETS, errors="nan")
    assert_same_arrays(ds["T"].values, eager.temperature, "T")
    assert ds["dT"].values.tolist() == OFFSETS.tolist()
    h = airdata.pressure_altitude(z * 0 + 50000.0)
    assert isinstance(h.data, da.Array) and h.dims == ("run", "level")
    assert h.compute().values[0, 0] == airdata.pressure_altitude(50000.0)


def test_air_data_on_dask_arrays():
    p = da.from_array(np.linspace(20000.0, 100000.0, 50), chunks=10)
    speeds = airdata.airspeeds(p, 250.0, cas=120.0)
    assert speeds.lazy and isinstance(speeds.tas, da.Array)
    eager = airdata.airspeeds(np.linspace(20000.0, 100000.0, 50), 250.0, cas=120.0)
    computed = speeds.compute()
    for name in airdata.Airspeeds.FIELDS:
        assert_same_arrays(computed[name], eager[name], name)
    assert isinstance(airdata.pressure_altitude(p), da.Array)


def test_a_chunked_grid_on_a_local_cluster_of_processes():
    distributed = pytest.importorskip("dask.distributed")
    grid = np.linspace(-5000.0, 1e6, 6000).reshape(60, 100)
    offsets = np.linspace(-30.0, 30.0, 60)[:, None]
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                  dashboard_address=None) as cluster, \
            distributed.Client(cluster):
        lazy = ussa76.at_geometric(da.from_array(grid, chunks=(20, 50)), offsets, errors="nan")
        computed = lazy.compute()
        speeds = airdata.airspeeds_at_geometric(da.from_array(grid[:10] / 20, chunks=(5, 50)),
                                                offsets[:10], tas=200.0,
                                                errors="nan").compute()
    assert_same_states(computed, ussa76.at_geometric(grid, offsets, errors="nan"))
    eager = airdata.airspeeds_at_geometric(grid[:10] / 20, offsets[:10], tas=200.0,
                                           errors="nan")
    for name in airdata.Airspeeds.FIELDS:
        assert_same_arrays(speeds[name], eager[name], name)

"""The package's type information is true: mypy (strict) checks this file
against the stubs, with assert_type saying what each call's type is, and
pytest runs it to see that the values really are of those types. The stubs
also name every public function and every quantity attribute the package
has, so they cannot fall behind it."""

import ast
import sys
from pathlib import Path
from typing import Any, Dict, Literal, Set, Tuple

import numpy as np
import pytest
from numpy.typing import NDArray

import ussa76
from ussa76 import airdata

if sys.version_info >= (3, 11):
    from typing import assert_type
else:  # pragma: no cover  (the typing_extensions spelling, when there is one)
    from typing_extensions import assert_type

STUBS = Path(__file__).resolve().parents[1] / "ussa76"


def test_a_number_gives_a_state_of_floats() -> None:
    s = assert_type(ussa76.at_geometric(11000.0), ussa76.State)
    assert isinstance(s, ussa76.State)
    t = assert_type(s.temperature, float)
    assert isinstance(t, float)
    assert isinstance(assert_type(s["rho"], float), float)
    assert assert_type(s.status, ussa76.Status) is ussa76.Status.ok
    assert assert_type(s.units, Literal["si", "us"]) == "si"
    us = assert_type(s.to_us_customary(), ussa76.State)
    assert us.units == "us"


def test_an_array_gives_a_state_array_of_float64_arrays() -> None:
    a = assert_type(ussa76.at_geometric(np.array([0.0, 11000.0])), ussa76.StateArray)
    assert isinstance(a, ussa76.StateArray)
    p = assert_type(a.pressure, NDArray[np.float64])
    assert isinstance(p, np.ndarray) and p.dtype == np.float64
    assert assert_type(a["T"], NDArray[np.float64]).shape == (2,)
    assert isinstance(assert_type(a[1], ussa76.State), ussa76.State)
    assert assert_type(a.status, NDArray[np.int8]).dtype == np.int8
    listed = assert_type(ussa76.at_geopotential([0.0, 1000.0], offset=10.0), ussa76.StateArray)
    assert isinstance(listed, ussa76.StateArray)
    offsets = assert_type(ussa76.at_geometric(0.0, [0.0, 5.0]), ussa76.StateArray)
    assert isinstance(offsets, ussa76.StateArray)


def test_inverse_and_conversion() -> None:
    s = assert_type(ussa76.from_pressure(50000.0), ussa76.State)
    assert isinstance(s.geometric_altitude, float)
    a = assert_type(ussa76.from_density([1.0, 0.5], errors="nan"), ussa76.StateArray)
    assert isinstance(assert_type(ussa76.to_us_customary(a), ussa76.StateArray),
                      ussa76.StateArray)
    info = assert_type(ussa76.quantities()[0], ussa76.QuantityInfo)
    assert isinstance(assert_type(info.unit("us"), str), str)


def test_quantities_give_a_result_of_those_alone() -> None:
    a = assert_type(ussa76.at_geometric([0.0, 11000.0], quantities=("T", "p", "rho")),
                    ussa76.StateArray)
    assert assert_type(a.held, Tuple[str, ...]) == ("T", "p", "rho")
    assert isinstance(assert_type(a.density, NDArray[np.float64]), np.ndarray)
    s = assert_type(ussa76.from_pressure(5e4, units="si", quantities=["Z"]), ussa76.State)
    assert isinstance(s.geometric_altitude, float)
    try:
        s.temperature
    except ussa76.MissingQuantity as missing:
        assert isinstance(missing, KeyError)
    else:  # pragma: no cover
        raise AssertionError("a State of Z alone has no temperature")


def test_air_data_values_and_statuses() -> None:
    h = airdata.pressure_altitude(101325.0)
    assert isinstance(h, float)
    value, status = airdata.pressure_altitude(101325.0, return_status=True)
    assert isinstance(value, float) and status == airdata.Status.ok
    arr = airdata.density_altitude(np.array([101325.0]), np.array([288.15]))
    assert isinstance(arr, np.ndarray)
    speeds = assert_type(airdata.airspeeds(101325.0, 288.15, cas=100.0), airdata.Airspeeds)
    assert isinstance(speeds.tas, float)
    assert isinstance(airdata.standard_pressure(0.0), float)
    assert isinstance(airdata.pressure_altitude(1013.25, units="aviation"), float)
    reading = assert_type(ussa76.units.parse("29.92inHg", "pressure"), ussa76.units.Reading)
    assert isinstance(reading.value, float) and reading.unit == "inHg"
    aloft = assert_type(airdata.airspeeds_at_geometric([0.0, 3000.0], cas=100.0),
                        airdata.Airspeeds)
    assert isinstance(aloft.tas, np.ndarray) and aloft.shape == (2,)


def stub_names(stub: Path) -> Dict[str, Set[str]]:
    """The names a stub declares: "" holds its module's, each class its own."""
    tree = ast.parse(stub.read_text())
    names: Dict[str, Set[str]] = {"": set()}

    def declared(body: Any) -> Set[str]:
        found: Set[str] = set()
        for node in body:
            if isinstance(node, (ast.FunctionDef, ast.ClassDef)):
                found.add(node.name)
            elif isinstance(node, ast.AnnAssign) and isinstance(node.target, ast.Name):
                found.add(node.target.id)
            elif isinstance(node, ast.Assign):
                found.update(t.id for t in node.targets if isinstance(t, ast.Name))
            elif isinstance(node, ast.ImportFrom):
                found.update(a.asname or a.name for a in node.names)
        return found

    names[""] = declared(tree.body)
    for node in tree.body:
        if isinstance(node, ast.ClassDef):
            names[node.name] = declared(node.body)
    return names


def public(module: Any) -> Set[str]:
    return {n for n in getattr(module, "__all__", dir(module))
            if not n.startswith("_") and not isinstance(getattr(module, n), type(sys))}


@pytest.mark.parametrize("module,stub", [(ussa76, "__init__.pyi"), (airdata, "airdata.pyi"),
                                         (ussa76.units, "units.pyi")])
def test_the_stubs_name_every_public_name(module: Any, stub: str) -> None:
    declared = stub_names(STUBS / stub)[""]
    # The package's own functions and classes, and its constants; not the
    # modules it imports nor its internal objects.
    own = {n for n in public(module)
           if (callable(getattr(module, n))
               and getattr(getattr(module, n), "__module__", "").startswith("ussa76"))
           or isinstance(getattr(module, n), (int, float, str))}
    assert own - declared == set()


@pytest.mark.parametrize("cls", ["State", "StateArray"])
def test_the_stubs_name_every_quantity_attribute(cls: str) -> None:
    declared = stub_names(STUBS / "__init__.pyi")[cls]
    assert {q.field_name for q in ussa76.quantities()} <= declared

"""The library's one description of the functions the faces expose, walked:
every C++ airdata function is in ussa76.airdata under its name, with every
argument under its snake_case name (``dewpoint`` one word), and the status
names and sentences are the library's."""

import inspect

import pytest

import ussa76
from ussa76 import _core, airdata

FUNCTIONS = _core.functions()


def test_the_description_lists_the_functions():
    assert len(FUNCTIONS) >= 7
    assert {f["name"] for f in FUNCTIONS} >= {"pressure_altitude", "density_altitude",
                                               "airspeeds"}


@pytest.mark.parametrize("described", FUNCTIONS, ids=[f["name"] for f in FUNCTIONS])
def test_every_described_function_is_in_python_with_its_arguments(described):
    function = getattr(airdata, described["name"], None)
    assert inspect.isfunction(function), described["name"]
    parameters = inspect.signature(function).parameters
    for argument in described["arguments"]:
        name = argument["name"]
        assert name == name.lower() and " " not in name, name
        assert name in parameters, (described["name"], name)
        # Optional in C++, optional here: it has a default.
        if argument["optional"] or argument["one_of_group"]:
            assert parameters[name].default is None, (described["name"], name)
    for keyword in ("units", "errors", "threads"):
        assert keyword in parameters, (described["name"], keyword)
    assert "dewpoint" in inspect.signature(airdata.density_altitude).parameters
    assert described["name"] in airdata.__doc__


def test_an_unknown_argument_is_refused():
    with pytest.raises(TypeError, match="dew_point"):
        airdata.density_altitude(90000.0, 290.0, dew_point=280.0)


def test_status_names_and_sentences_are_the_librarys():
    assert [s.name for s in ussa76.Status] == list(_core.status_names)
    assert [s.name for s in airdata.Status] == list(_core.airdata_status_names)
    for message in _core.status_messages:
        assert message in ussa76.Status.__doc__
    with pytest.raises(ValueError) as error:
        ussa76.at_geometric(0.0, 2000.0)
    assert _core.status_messages[ussa76.Status.invalid_offset] in str(error.value)
    with pytest.raises(ValueError) as error:
        airdata.pressure_altitude(-1.0)
    assert _core.airdata_status_messages[airdata.Status.invalid_input] in str(error.value)

"""ussa76.units.read with a meaning: a bare number no air on Earth has as
an altimeter setting, an air temperature or a dew point is refused with
the sentence atmtable prints for the same words (both come from airdata's
check of a value after it is read), and a plausible one is taken."""

import os
import subprocess

import pytest

from ussa76 import units

ATMTABLE = os.environ.get("ATMTABLE")
needs_atmtable = pytest.mark.skipif(not ATMTABLE, reason="ATMTABLE (the table program) not given")

OPTION = {"altimeter_setting": "--qnh", "air_temperature": "--oat", "dewpoint": "--dewpoint"}
DIMENSION = {"altimeter_setting": "pressure", "air_temperature": "temperature",
             "dewpoint": "temperature"}

# (text, meaning, atmtable's -u system, refused): a bare number is read in
# the system's unit of its dimension, as atmtable reads it.
CASES = [
    ("1003", "altimeter_setting", "si", True),         # Pa; meant hPa
    ("29.92", "altimeter_setting", "us", True),        # lbf/ft^2; meant inHg
    ("29.92", "altimeter_setting", "aviation", True),  # hPa; meant inHg
    ("1013.25", "altimeter_setting", "aviation", False),
    ("1e3", "altimeter_setting", "aviation", False),
    ("29.92inHg", "altimeter_setting", "si", False),   # typed with its unit
    ("32", "air_temperature", "si", True),             # K; meant degC
    ("32", "air_temperature", "us", True),             # degR; meant degC
    ("500", "air_temperature", "aviation", True),      # degC
    ("\u221240", "air_temperature", "aviation", False),  # a Unicode minus
    ("32C", "air_temperature", "si", False),
    ("288.15", "air_temperature", "si", False),
    ("15", "dewpoint", "si", True),                    # K; meant degC
    ("15", "dewpoint", "aviation", False),
]


def atmtable_refusal(text, meaning, system):
    """atmtable's sentence for `text` given to the meaning's option, or None
    when it takes it."""
    option = [OPTION[meaning], text]
    if meaning == "dewpoint":
        option = ["--oat", "300K"] + option
    done = subprocess.run([ATMTABLE, "-u", system, *option, "-q", "H", "1000m"],
                          capture_output=True, text=True, timeout=60)
    if done.returncode == 0:
        return None
    assert done.returncode == 2, done.stderr
    prefix = f"atmtable: {OPTION[meaning]} '{text}': "
    assert done.stderr.startswith(prefix), done.stderr
    return done.stderr[len(prefix):].strip()


@needs_atmtable
@pytest.mark.parametrize("text, meaning, system, refused", CASES,
                         ids=[f"{c[0]}-{c[1]}-{c[2]}" for c in CASES])
def test_the_refusal_is_atmtables(text, meaning, system, refused):
    dimension = DIMENSION[meaning]
    bare = units.system_unit(system, dimension)
    expected = atmtable_refusal(text, meaning, system)
    assert (expected is not None) == refused
    if refused:
        with pytest.raises(units.UnitError) as error:
            units.read(text, dimension, bare, meaning=meaning)
        assert str(error.value) == expected
        assert error.value.status == "implausible"
    else:
        assert (units.read(text, dimension, bare, meaning=meaning)
                == units.read(text, dimension, bare))


def test_the_briefs_example_and_the_meanings():
    with pytest.raises(ValueError, match=r"^1003 Pa is not an altimeter setting "
                                         r"\(850 to 1100 hPa\); did you mean 1003hPa\?$"):
        units.read("1003", "pressure", "Pa", meaning="altimeter_setting")
    assert units.MEANINGS == ("altimeter_setting", "air_temperature", "dewpoint")
    # Without a meaning, a value is only read.
    assert units.read("1003", "pressure", "Pa") == 1003.0


@pytest.mark.parametrize("args, error, match", [
    (("1003", "pressure", "hPa", "qnh"), ValueError, "unknown meaning 'qnh'"),
    (("300", "temperature", "K", "altimeter_setting"), ValueError, "cannot be judged"),
    (("x", "pressure", "hPa", "altimeter_setting"), units.UnitError, "not_a_number"),
])
def test_what_read_refuses_with_a_meaning(args, error, match):
    with pytest.raises(error, match=match):
        units.read(*args[:3], meaning=args[3])

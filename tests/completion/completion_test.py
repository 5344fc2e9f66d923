"""atmtable's bash completion, called as bash calls it: bash-completion and
the script are sourced, the command line is split into COMP_WORDS the way
readline splits it, and _atmtable fills COMPREPLY. The expected words are
the options, formats, columns and units as atmtable's manual gives them.

Run by CTest with ATMTABLE (the program) and COMPLETION (the script) in the
environment.
"""

import os
import re
import shlex
import subprocess

import pytest

ATMTABLE = os.environ["ATMTABLE"]
COMPLETION = os.environ["COMPLETION"]
BASH_COMPLETION = "/usr/share/bash-completion/bash_completion"

# readline's word breaks that a line of atmtable can hold; each is a word
# of its own in COMP_WORDS.
BREAKS = "=:"


def comp_words(line):
    """COMP_WORDS and COMP_CWORD for the cursor at the end of `line`."""
    words = re.findall(rf"[^\s{BREAKS}]+|[{BREAKS}]+", line)
    if line.endswith(" ") or not words:
        words.append("")
    return words, len(words) - 1


def complete(line):
    """The completions bash offers for `line` with the cursor at its end."""
    words, cword = comp_words(line)
    # The program as the line's first word, so the completion asks it.
    words[0] = ATMTABLE
    line = ATMTABLE + line[len("atmtable"):]
    script = "\n".join([
        f"source {shlex.quote(BASH_COMPLETION)}",
        f"source {shlex.quote(COMPLETION)}",
        "COMP_WORDS=(" + " ".join(shlex.quote(w) for w in words) + ")",
        f"COMP_CWORD={cword}",
        f"COMP_LINE={shlex.quote(line)}",
        "COMP_POINT=${#COMP_LINE}",
        "COMP_TYPE=9",
        f"_atmtable {shlex.quote(ATMTABLE)} {shlex.quote(words[cword])} "
        f"{shlex.quote(words[cword - 1] if cword else '')}",
        'printf "%s\\n" "${COMPREPLY[@]}"',
    ])
    run = subprocess.run(["bash", "--norc", "--noprofile", "-c", script],
                         capture_output=True, text=True, check=True)
    assert run.stderr == ""
    return sorted(w for w in run.stdout.split("\n") if w)


LENGTH = ["m", "km", "ft", "mi", "FL"]
PRESSURE = ["Pa", "hPa", "kPa", "inHg", "mmHg", "psi", "lbf/ft^2"]

CASES = [
    # Options and the words they take.
    ("atmtable --for", ["--format"]),
    ("atmtable --dew", ["--dewpoint"]),
    ("atmtable -f ", ["csv", "json", "text", "tsv"]),
    ("atmtable --format t", ["text", "tsv"]),
    ("atmtable -u ", ["aviation", "si", "us"]),
    ("atmtable --units=a", ["aviation"]),
    ("atmtable --header ", ["names", "units"]),
    ("atmtable --outside ", ["blank", "error", "skip"]),
    ("atmtable --digits 1", ["1", "10", "11", "12", "13", "14", "15", "16", "17"]),
    ("atmtable --offset ", []),
    # -q: the columns, and after NAME: the units of its dimension (shown
    # past the colon, as bash shows them).
    ("atmtable -q rh", ["rho"]),
    ("atmtable -q n", ["n", "nAr", "nH", "nHe", "nN2", "nO", "nO2", "nu"]),
    ("atmtable -q Z,T,p,rh", ["Z,T,p,rho"]),
    ("atmtable -q al", ["all"]),
    ("atmtable -q Z,T:deg", ["degC", "degF", "degR"]),
    ("atmtable -q p:", PRESSURE),
    ("atmtable -q T:ft", []),
    ("atmtable -q theta:", []),
    ("atmtable --quantities=Z:", LENGTH),
    # Units of the VALUEs and of the options' values, after a number.
    ("atmtable --in ", LENGTH),
    ("atmtable --pressure --in h", ["hPa"]),
    ("atmtable --density --in s", ["slug/ft^3"]),
    ("atmtable 8500f", ["8500ft"]),
    ("atmtable 8500", [f"8500{u}" for u in LENGTH]),
    ("atmtable 0:35000:5000f", ["5000ft"]),
    ("atmtable --pressure 1013.25h", ["1013.25hPa"]),
    ("atmtable --cas 250k", ["250km/h", "250kt"]),
    ("atmtable --oat 35deg", ["35degC", "35degF", "35degR"]),
    ("atmtable --oat -10K", ["-10K"]),
    ("atmtable --qnh 29.92in", ["29.92inHg"]),
    ("atmtable ", []),
]


@pytest.mark.parametrize("line,expected", CASES)
def test_completion(line, expected):
    assert complete(line) == sorted(expected)


def test_every_option_of_the_help_is_offered():
    help_text = subprocess.run([ATMTABLE, "--help"], capture_output=True, text=True,
                               check=True).stdout
    options = set(re.findall(r"(?<![\w-])--[a-z][a-z-]*", help_text))
    assert options and set(complete("atmtable --")) == options


# --header is for csv and tsv tables.
@pytest.mark.parametrize("option,line,others", [
    ("-f", "atmtable -f ", []),
    ("-u", "atmtable -u ", []),
    ("--header", "atmtable --header ", ["-f", "csv"]),
    ("--outside", "atmtable --outside ", []),
])
def test_every_word_offered_is_one_atmtable_takes(option, line, others):
    for word in complete(line):
        run = subprocess.run([ATMTABLE, *others, option, word, "0"], capture_output=True,
                             text=True)
        assert run.returncode == 0, (option, word, run.stderr)

"""The README is true: its two commands are there as they are, and its one
example per face does what it shows. The C++ example is a file of
examples/ word for word and prints the output shown; the atmtable commands
print theirs; the Python example runs as a doctest; the JavaScript one runs
in Node against the npm package the build made. Its links lead to files of
the repository.

Run by CTest with REPO, ATMTABLE, USSA76_EXAMPLE_DIR (the built examples),
USSA76_PYTHON_PATH and, when the web page is built, ATMCALC_NPM (the npm
package's folder) in the environment.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

import pytest

REPO = Path(os.environ["REPO"])
README = (REPO / "README.md").read_text()
FENCE = re.compile(r"^```(\w*)\n(.*?)^```\n", re.S | re.M)
BLOCKS = [(m.group(1), m.group(2), m.end()) for m in FENCE.finditer(README)]


def blocks(language):
    return [(text, end) for lang, text, end in BLOCKS if lang == language]


def output_after(end):
    """The ```text block right after the block that ends at `end`."""
    rest = README[end:].lstrip("\n")
    found = re.match(r"```text\n(.*?)^```\n", rest, re.S | re.M)
    assert found, "a block of the output follows the example"
    return found.group(1)


def test_the_two_commands_stand_as_they_are():
    shell = [text for text, _ in blocks("sh")]
    assert shell, "the README shows its commands"
    lines = shell[0].splitlines()
    assert [line.split("#")[0].strip() for line in lines[:2]] == ["make run", "make test"]


def test_the_cpp_example_is_a_built_example_and_prints_what_is_shown():
    [(code, end)] = blocks("cpp")
    matches = [p for p in (REPO / "examples").glob("*.cpp") if p.read_text() == code]
    assert matches, "the README's C++ example is a file of examples/ word for word"
    program = Path(os.environ["USSA76_EXAMPLE_DIR"]) / matches[0].stem
    run = subprocess.run([str(program)], capture_output=True, text=True, check=True)
    assert run.stdout == output_after(end)


def test_the_atmtable_commands_print_what_is_shown():
    shown = [text for text, _ in blocks("text") if text.startswith("$ atmtable")]
    assert len(shown) == 1
    examples = []
    for line in shown[0].splitlines(keepends=True):
        if line.startswith("$ atmtable"):
            examples.append([line[len("$ atmtable"):].strip(), ""])
        else:
            examples[-1][1] += line
    for arguments, output in examples:
        run = subprocess.run(f"'{os.environ['ATMTABLE']}' {arguments}", shell=True,
                             capture_output=True, text=True)
        assert run.stdout + run.stderr == output, arguments


def test_the_python_example_runs_as_a_doctest():
    [(code, _)] = blocks("python")
    assert code.startswith(">>> ")
    script = ("import doctest, sys\n"
              "test = doctest.DocTestParser().get_doctest(sys.stdin.read(), {}, 'README', "
              "'README.md', 0)\n"
              "runner = doctest.DocTestRunner(optionflags=doctest.NORMALIZE_WHITESPACE)\n"
              "runner.run(test)\n"
              "sys.exit(1 if runner.failures or not runner.tries else 0)\n")
    environment = {**os.environ, "PYTHONPATH": os.environ["USSA76_PYTHON_PATH"],
                   "PYTHONDONTWRITEBYTECODE": "1"}
    run = subprocess.run([sys.executable, "-c", script], input=code, capture_output=True,
                         text=True, env=environment)
    assert run.returncode == 0, run.stdout + run.stderr


def test_the_javascript_example_runs_in_node():
    package = os.environ.get("ATMCALC_NPM")
    node = shutil.which("node")
    if not package or not Path(package, "package.json").exists() or not node:
        pytest.skip("the npm package is not built here (no emscripten) or no node")
    [(code, end)] = blocks("js")
    with tempfile.TemporaryDirectory() as project:
        (Path(project) / "node_modules").mkdir()
        (Path(project) / "node_modules" / "atmcalc").symlink_to(package)
        (Path(project) / "example.mjs").write_text(code)
        run = subprocess.run([node, "example.mjs"], cwd=project, capture_output=True,
                             text=True, check=True)
    assert run.stdout == output_after(end)


def test_every_link_leads_to_a_file_of_the_repository():
    links = re.findall(r"\]\(([^)#]+)(?:#[^)]*)?\)", README)
    local = [link for link in links if not re.match(r"[a-z]+:", link)]
    assert local, "the README links into the documentation"
    missing = [link for link in local if not (REPO / link).exists()]
    assert not missing

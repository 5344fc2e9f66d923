#!/usr/bin/python3
"""Line and branch coverage of the test suite, one row per source folder.

Reads the counters that a run of the tests left in a build made with
ATMCALC_COVERAGE (make coverage does both) through gcovr, and prints a
Markdown table for the documentation. Branches that only exceptions take, and those
the compiler proves unreachable, are not counted: no code of ours throws.

    tests/coverage_by_folder.py BUILD_DIR
"""
import json
import os
import subprocess
import sys
import tempfile

# The folders of the libraries and programs; tests, benchmarks, fuzzers and
# examples are what runs them, not what is measured.
FOLDERS = ("calc", "console", "valueio", "ussa76", "airdata", "table")


def percent(covered, total):
    return "-" if total == 0 else f"{100.0 * covered / total:.1f} %"


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1].strip())
    build = sys.argv[1]
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    with tempfile.TemporaryDirectory() as scratch:
        summary = os.path.join(scratch, "summary.json")
        subprocess.run(
            ["gcovr", "--root", root, "--filter", rf"({'|'.join(FOLDERS)})/",
             "--exclude-throw-branches", "--exclude-unreachable-branches",
             "--json-summary", summary, build],
            check=True, stdout=subprocess.DEVNULL)
        with open(summary) as f:
            files = json.load(f)["files"]

    totals = {folder: [0, 0, 0, 0] for folder in FOLDERS}
    for entry in files:
        folder = entry["filename"].split("/", 1)[0]
        if folder in totals:
            t = totals[folder]
            t[0] += entry["line_covered"]
            t[1] += entry["line_total"]
            t[2] += entry["branch_covered"]
            t[3] += entry["branch_total"]

    print("| folder | lines | branches |")
    print("|---|---|---|")
    for folder, (lc, lt, bc, bt) in totals.items():
        if lt == 0:
            continue
        print(f"| {folder}/ | {percent(lc, lt)} of {lt} | {percent(bc, bt)} of {bt} |")


if __name__ == "__main__":
    main()

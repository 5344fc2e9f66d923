# Thin wrappers over the CMake presets, so each everyday task is one command.
.PHONY: run test ci coverage python docs bench bench-ussa76 bench-python web bench-web clean

# Build atmcalc (and atmtable beside it) and start atmcalc in this terminal.
# The build's progress goes to stderr, so piped input gives atmcalc's output alone.
run:
	@tools/need-packages.sh build
	@cmake --preset dev --log-level=WARNING >/dev/null
	@cmake --build --preset dev --target atmcalc atmtable >&2
	@./build/dev/calc/atmcalc

# Build everything and run the whole test suite.
test:
	@tools/need-packages.sh test
	@cmake --workflow --preset test

# The test suite with -Werror under AddressSanitizer and UndefinedBehaviorSanitizer.
ci:
	@tools/need-packages.sh test
	@cmake --workflow --preset ci

# The test suite on an instrumented build, then line and branch coverage per
# folder as a table (a figure to read, not a gate). Old counters go first.
coverage:
	@tools/need-packages.sh coverage
	@if [ -d build/coverage ]; then find build/coverage -name '*.gcda' -delete; fi
	@cmake --workflow --preset coverage
	@# The objects and notes of a source that no longer builds into its old
	@# target (moved or removed) would be read against the new ones: ninja
	@# removes such objects, and only notes with an object stay.
	@ninja -C build/coverage -t cleandead >/dev/null
	@find build/coverage -name '*.gcno' | while read -r notes; do \
	  [ -e "$${notes%.gcno}.o" ] || rm -f "$$notes"; done
	@/usr/bin/python3 tests/coverage_by_folder.py build/coverage

# The Python package with Debian's interpreter (whatever python3 comes first
# on PATH), offline: its sdist and wheel into build/python/dist, and the
# wheel installed into a virtual environment of its own, build/python/venv
# (numpy, pandas and xarray from the system's packages).
python:
	@tools/need-packages.sh python
	@rm -rf build/python/dist build/python/venv
	@/usr/bin/python3 -m build --no-isolation --outdir build/python/dist python
	@/usr/bin/python3 -m venv --system-site-packages build/python/venv
	@build/python/venv/bin/pip install --no-index --no-deps --quiet build/python/dist/ussa76-*.whl
	@echo "ussa76 is installed in build/python/venv: build/python/venv/bin/python -c 'import ussa76'"

# The documentation site, offline, with every warning an error, into
# build/dev/docs/html (open build/dev/docs/html/index.html).
docs:
	@tools/need-packages.sh docs
	@cmake --preset dev --log-level=WARNING >/dev/null
	@cmake --build --preset dev --target docs
	@echo "The documentation site: build/dev/docs/html/index.html"

# Build the benchmarks optimised and run them; ends with the ours/baseline
# table, then the instructions of a whole run of atmcalc against a bare C program.
# The page against native (a JavaScript call in headless Chromium against the
# C++ call, as a ratio in one run) is make bench-web, beside it.
bench:
	@tools/need-packages.sh bench
	@cmake --preset bench --log-level=WARNING >/dev/null
	@cmake --build build/bench --target atm_bench
	@./build/bench/bench/atm_bench --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
	@cmake --build build/bench --target atmcalc
	@bench/startup_cost.sh build/bench/calc/atmcalc

# The same for the ussa76 library: per call below and above 86 km.
bench-ussa76:
	@tools/need-packages.sh bench
	@cmake --preset bench --log-level=WARNING >/dev/null
	@cmake --build build/bench --target ussa76_bench
	@./build/bench/bench/ussa76_bench --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true

# The Python package against numpy in one run: its module built optimised
# (build/bench), then bench/python_bench.py's tables of ratios.
bench-python:
	@tools/need-packages.sh bench python
	@cmake --preset bench --log-level=WARNING >/dev/null
	@cmake --build build/bench --target ussa76_python
	@PYTHONPATH=build/bench/python/module PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 bench/python_bench.py

# Build the web page into build/web/web/site and serve it on
# http://127.0.0.1:8000 (this machine only) until Ctrl-C.
web:
	@tools/need-packages.sh web
	@cmake --preset web --log-level=WARNING >/dev/null
	@cmake --build --preset web
	@echo "Serving the page on http://127.0.0.1:8000/ (Ctrl-C stops)"
	@/usr/bin/python3 -m http.server 8000 --bind 127.0.0.1 --directory build/web/web/site

# The web page's budgets: its size, typing to results, and a JavaScript
# atGeometric call against the native one (headless Chromium).
bench-web:
	@tools/need-packages.sh bench web
	@cmake --preset bench --log-level=WARNING >/dev/null
	@cmake --build build/bench --target web_site web_native_calls
	@/usr/bin/python3 web/bench/page_bench.py build/bench

clean:
	@rm -rf build

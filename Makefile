# Thin wrappers over the CMake presets, so each everyday task is one command.
.PHONY: run test ci bench clean

# Build atmcalc and start it in this terminal.
run:
	@cmake --preset dev --log-level=WARNING >/dev/null
	@cmake --build --preset dev --target atmcalc
	@./build/dev/calc/atmcalc

# Build everything and run the whole test suite.
test:
	@cmake --workflow --preset test

# The test suite with -Werror under AddressSanitizer and UndefinedBehaviorSanitizer.
ci:
	@cmake --workflow --preset ci

clean:
	@rm -rf build

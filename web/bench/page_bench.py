"""The web page's budgets, measured (a benchmark, never a test):

- the whole page's size, uncompressed, against 300 KiB;
- typing to the new results (the input handler and the layout it forces),
  median over many keystrokes, against one frame, 16 ms;
- one JavaScript ussa76.atGeometric call in headless Chromium against one
  native ussa76::at_geometric call on the same altitudes, below and above
  86 km, the two run in turns in one run; the budget is 5x;
- the same for a day's query: a JavaScript Day's atGeometric (the
  hydrostatic ISA+15 day) against the native ussa76::Day::at_geometric.

    /usr/bin/python3 web/bench/page_bench.py BUILD_DIR   (make bench-web)
"""

import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
import browser  # noqa: E402

BANDS = [("atGeometric below 86 km", -5000.0, 85999.0, False),
         ("atGeometric 86 to 1000 km", 86000.0, 1000000.0, False),
         ("Day.atGeometric below 86 km", -5000.0, 85999.0, True)]
STEPS = 1000
ROUNDS = 9  # per turn; the medians of the turns are reported
TURNS = 5
KEYSTROKES = 300

JS_CALLS = """
const [low, high, steps, rounds, onDay] = arguments;
const day = window.ussa76.Day.offset(15, {hydrostatic: true});
const call = onDay ? (z) => day.atGeometric(z) : (z) => window.ussa76.atGeometric(z);
const zs = Array.from({length: steps}, (_, k) => low + (high - low) * (k / (steps - 1)));
const sweeps = 200, perCall = [];
let sink = 0;
for (let r = 0; r < rounds; ++r) {
  let sum = 0;
  const start = performance.now();
  for (let s = 0; s < sweeps; ++s) for (const z of zs) sum += call(z).T;
  perCall.push((performance.now() - start) * 1e6 / (sweeps * steps));
  sink += sum;
}
perCall.sort((a, b) => a - b);
return [perCall[rounds >> 1], sink];
"""

JS_TYPING = """
const [count] = arguments;
const input = document.getElementById('altitude');
const results = document.getElementById('results');
const times = [];
for (let i = 0; i < count; ++i) {
  input.value = String(100 + 997 * i % 80000);
  const start = performance.now();
  input.dispatchEvent(new Event('input', {bubbles: true}));
  results.getBoundingClientRect();  // the layout of the new results
  times.push(performance.now() - start);
}
times.sort((a, b) => a - b);
return [times[count >> 1], times[Math.floor(count * 0.9)]];
"""


def site_files(site):
    """Every file of the site (the package's in its folder), by its path there."""
    return {os.path.relpath(os.path.join(folder, f), site): os.path.getsize(os.path.join(folder, f))
            for folder, _, files in os.walk(site) for f in files}


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/bench"
    site = os.path.join(build, "web", "site")
    native = os.path.join(build, "web", "web_native_calls")
    os.environ["WEB_SITE_DIR"] = site
    site, chromium, chromedriver = browser.require()

    files = site_files(site)
    print(f"page, uncompressed: {sum(files.values()) / 1024:.1f} KiB of 300 KiB "
          f"({', '.join(f'{f} {size / 1024:.1f}' for f, size in sorted(files.items()))})")

    server = browser.Server(site)
    chrome = browser.Browser(chromium, chromedriver)
    try:
        chrome.open(server.origin + "/index.html")
        median, p90 = chrome.driver.execute_script(JS_TYPING, KEYSTROKES)
        print(f"typing to new results: median {median:.2f} ms, 90th percentile {p90:.2f} ms "
              f"(budget 16 ms), {KEYSTROKES} keystrokes")
        for name, low, high, on_day in BANDS:
            js, nat = [], []
            for _ in range(TURNS):
                nat.append(float(subprocess.run(
                    [native, repr(low), repr(high), str(STEPS), str(ROUNDS)] + (["day"] if on_day else []),
                    check=True, capture_output=True, text=True).stdout))
                js.append(chrome.driver.execute_script(JS_CALLS, low, high, STEPS, ROUNDS, on_day)[0])
            j, n = statistics.median(js), statistics.median(nat)
            print(f"{name}: JavaScript {j:.1f} ns, native {n:.1f} ns, "
                  f"ratio {j / n:.2f} (budget 5)")
    finally:
        chrome.close()
        server.close()


if __name__ == "__main__":
    main()

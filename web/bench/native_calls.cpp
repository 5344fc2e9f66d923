// The native baseline of the web page's benchmark: nanoseconds per
// ussa76::at_geometric call over the same altitudes the page's JavaScript
// call is timed on (evenly spread over a band, every layer visited), or
// with `day` per at_geometric call on the hydrostatic ISA+15 day.
//
//   web_native_calls LOW HIGH STEPS ROUNDS [day]   prints the median ns per call
#include "ussa76/day.h"
#include "ussa76/ussa76.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
  const bool on_day = argc == 6 && std::strcmp(argv[5], "day") == 0;
  if (argc != 5 && !on_day) {
    std::fprintf(stderr, "usage: web_native_calls LOW HIGH STEPS ROUNDS [day]\n");
    return 2;
  }
  const ussa76::Day day = ussa76::Day::offset(15.0, ussa76::DayPressure::hydrostatic);
  const double low = std::atof(argv[1]);
  const double high = std::atof(argv[2]);
  const long steps = std::atol(argv[3]);
  const long rounds = std::atol(argv[4]);
  if (steps < 2 || rounds < 1) return 2;
  std::vector<double> altitudes(static_cast<std::size_t>(steps));
  for (long k = 0; k < steps; ++k)
    altitudes[static_cast<std::size_t>(k)] =
        low + (high - low) * static_cast<double>(k) / static_cast<double>(steps - 1);

  // Each round times many sweeps; the sum keeps the calls from being dropped.
  constexpr int sweeps = 200;
  std::vector<double> per_call;
  volatile double sink = 0;
  for (long r = 0; r < rounds; ++r) {
    double sum = 0;
    const auto start = std::chrono::steady_clock::now();
    if (on_day) {
      for (int s = 0; s < sweeps; ++s)
        for (const double z : altitudes) sum += day.at_geometric(z).temperature;
    } else {
      for (int s = 0; s < sweeps; ++s)
        for (const double z : altitudes) sum += ussa76::at_geometric(z).temperature;
    }
    const auto stop = std::chrono::steady_clock::now();
    sink = sink + sum;
    per_call.push_back(std::chrono::duration<double, std::nano>(stop - start).count() /
                       (static_cast<double>(sweeps) * static_cast<double>(steps)));
  }
  std::sort(per_call.begin(), per_call.end());
  std::printf("%.3f\n", per_call[per_call.size() / 2]);
  return 0;
}

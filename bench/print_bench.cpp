// The printing layer against the platform's snprintf with the same formats
// on the same values, and against std::to_chars with the same notation and
// precision (the fastest the standard library prints a double).
#include <charconv>
#include <cstdio>

#include "bench/bench_values.h"
#include "bench/ratio_table.h"
#include "console/print.h"

namespace bench {

// Fills the array on the first call and returns the same one afterwards, so all contenders print
// identical numbers. kValueCount must be at least 18, the length of `report`, or the copy would
// run past the end.
const double* real_values() {
  static double values[kValueCount];
  static bool made = false;
  if (made) return values;
  // What the report prints at 1000 ft, then a spread over the decades.
  const double report[] = {0.3048, 0.18939, 1000.0, 0.99312, 0.96439, 0.97107, 288.15,
                           101325.0, 1.225, 286.1689, 13.0189, 55.434, 97717.0, 14.173,
                           1.1896, 0.0023081, 1220.8367, 758.5946};
  std::size_t n = 0;
  for (double v : report) values[n++] = v;
  // A fixed seed gives the same values in every run, which keeps timings comparable.
  unsigned long long state = 0x9e3779b97f4a7c15ULL;
  for (; n < kValueCount; ++n) {
    // Unsigned arithmetic wraps modulo 2^64, which this generator relies on.
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    // The top 53 bits divided by 2^53 lie in [0, 1), so `digits` lies in [1, 10).
    const double digits = 1.0 + 9.0 * static_cast<double>(state >> 11) / 9007199254740992.0;
    double scale = 1e-8;
    // n % 17 runs from 0 to 16, so the scale goes from 1e-8 to 1e8; n = 18 gives one step, 1e-7.
    for (std::size_t d = 0; d < n % 17; ++d) scale *= 10.0;
    // Bit 7 is among those shifted out of `digits`, so the sign doesn't come from the bits that
    // make the digits.
    values[n] = ((state >> 7) & 1 ? -1.0 : 1.0) * digits * scale;
  }
  made = true;
  return values;
}

namespace {

template <bool ours>
void print_with(benchmark::State& state, const char* format) {
  const double* values = real_values();
  // Room enough: magnitudes stay below 1e9, so "%.9lf" needs at most 20 characters and the
  // terminator.
  char text[64];
  for (auto _ : state) {
    for (std::size_t k = 0; k < kValueCount; ++k) {
      if (ours) {
        console::format(text, sizeof text, format, values[k]);
      } else {
        std::snprintf(text, sizeof text, format, values[k]);
      }
      benchmark::DoNotOptimize(text);
      // Forces the text to be really written on each pass; otherwise the compiler could drop
      // stores that the next value overwrites.
      benchmark::ClobberMemory();
    }
  }
  count_calls(state, kValueCount);
}

// std::to_chars with the notation and precision a format names.
void to_chars_with(benchmark::State& state, std::chars_format notation, int precision) {
  const double* values = real_values();
  // std::to_chars writes no terminator. The loop adds one, as the other printers do, and passes an
  // end one byte short so that it fits.
  char text[64];
  for (auto _ : state) {
    for (std::size_t k = 0; k < kValueCount; ++k) {
      *std::to_chars(text, text + sizeof text - 1, values[k], notation, precision).ptr = '\0';
      benchmark::DoNotOptimize(text);
      benchmark::ClobberMemory();
    }
  }
  count_calls(state, kValueCount);
}

void ours_e(benchmark::State& s) { print_with<true>(s, "%.4E"); }
void snprintf_e(benchmark::State& s) { print_with<false>(s, "%.4E"); }
void ours_lf(benchmark::State& s) { print_with<true>(s, "%.4lf"); }
void snprintf_lf(benchmark::State& s) { print_with<false>(s, "%.4lf"); }
void ours_9lf(benchmark::State& s) { print_with<true>(s, "%.9lf"); }
void ours_g(benchmark::State& s) { print_with<true>(s, "%g"); }
void to_chars_e(benchmark::State& s) { to_chars_with(s, std::chars_format::scientific, 4); }
void to_chars_lf(benchmark::State& s) { to_chars_with(s, std::chars_format::fixed, 4); }
void to_chars_9lf(benchmark::State& s) { to_chars_with(s, std::chars_format::fixed, 9); }
// "%g" without a precision means 6, so 6 is given here to ask for the same digits.
void to_chars_g(benchmark::State& s) { to_chars_with(s, std::chars_format::general, 6); }

// Times are looked up by name, so the comparisons against to_chars need names of their own,
// although they time ours_e and ours_lf a second time.
const bool registered = [] {
  compare("format %.4E", ours_e, "snprintf", snprintf_e, 0.5);
  compare("format %.4lf", ours_lf, "snprintf", snprintf_lf, 0.5);
  compare("format %.4E vs to_chars", ours_e, "to_chars", to_chars_e, 1.0);
  compare("format %.4lf vs to_chars", ours_lf, "to_chars", to_chars_lf, 1.0);
  compare("format %.9lf vs to_chars", ours_9lf, "to_chars", to_chars_9lf, 1.0);
  compare("format %g vs to_chars", ours_g, "to_chars", to_chars_g, 1.0);
  return true;
}();

}  // namespace
}  // namespace bench

// The precision search written with the platform's printing and reading:
// the yardsticks that ndec is timed against.
#ifndef BENCH_NDEC_BASELINE_H
#define BENCH_NDEC_BASELINE_H

namespace bench {

// The fewest decimals, 0 to 9, with which the real at `value` (a float for a
// conversion without l or L, else a double) printed with "%.<n>[l]<letter>"
// reads back within 1e-9; 10 if none does.
int ndec_with_snprintf(const void* value, const char* conversion) noexcept;

// The same search with std::to_chars at each count's precision and
// std::from_chars to read back: the fastest way the standard library offers
// to run the literal trial loop.
int ndec_with_to_chars(const void* value, const char* conversion) noexcept;

}  // namespace bench

#endif  // BENCH_NDEC_BASELINE_H

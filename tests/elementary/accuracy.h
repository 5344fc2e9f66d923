// The elementary functions' errors in ulps against MPFR at 200 bits, over
// ranges of arguments drawn at random from a fixed seed: the ranges ussa76
// and airdata use, and the whole double range. Shared by the sample test
// (make test) and the long measurement (elementary_accuracy).
#ifndef TESTS_ELEMENTARY_ACCURACY_H
#define TESTS_ELEMENTARY_ACCURACY_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace elementary_accuracy {

enum class Function { exp, log, pow };
enum class Implementation { ours, system };

struct Range {
  const char* name;
  Function function;
  // How an argument is drawn, from two uniform numbers in [0, 1) and one
  // random 64-bit pattern: into x (and y for pow).
  void (*draw)(double u, double v, std::uint64_t bits, double* x, double* y);
};

const std::vector<Range>& ranges();

struct Worst {
  double ulps = 0.0;  // the largest error, in units of the exact result's last place
  double x = 0.0;
  double y = 0.0;
  std::size_t count = 0;  // arguments measured
};

// n arguments of `range`, on `threads` threads (each its own stream from seed).
Worst measure(const Range& range, Implementation implementation, std::size_t n,
              std::uint64_t seed, int threads);

}  // namespace elementary_accuracy

#endif  // TESTS_ELEMENTARY_ACCURACY_H

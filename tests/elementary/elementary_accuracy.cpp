// The documentation's table of the elementary functions' worst errors: every range
// of accuracy.h, ours and the system library's, against MPFR.
//   elementary_accuracy [arguments per range, default 10^7] [threads, default 4]
#include <cstdio>
#include <cstdlib>

#include "accuracy.h"

int main(int argc, char** argv) {
  using namespace elementary_accuracy;
  const std::size_t n = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 10000000u;
  const int threads = argc > 2 ? std::atoi(argv[2]) : 4;
  std::printf("| Arguments (%zu each) | ours: worst ulps | at | system libm: worst ulps |\n", n);
  std::printf("|---|---|---|---|\n");
  for (const Range& r : ranges()) {
    const Worst ours = measure(r, Implementation::ours, n, 25, threads);
    const Worst system = measure(r, Implementation::system, n, 25, threads);
    if (r.function == Function::pow) {
      std::printf("| %s | %.3f | x = %a, y = %a | %.3f |\n", r.name, ours.ulps, ours.x, ours.y,
                  system.ulps);
    } else {
      std::printf("| %s | %.3f | x = %a | %.3f |\n", r.name, ours.ulps, ours.x, system.ulps);
    }
    std::fflush(stdout);
  }
  return 0;
}

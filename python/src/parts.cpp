/*
 * Works out how many pieces an array's loop is cut into, from the processors open to the process,
 * the caller's limit and the loop's length.
 */
#include "parts.h"

#ifdef __linux__
#include <sched.h>
#endif

namespace ussa76_python {

unsigned usable_processors() noexcept {
#ifdef __linux__
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    const int n = CPU_COUNT(&set);
    if (n > 0) return static_cast<unsigned>(n);
  }
#endif
  const unsigned n = std::thread::hardware_concurrency();
  return n > 0 ? n : 1;
}

unsigned part_count(std::size_t count, unsigned threads) noexcept {
  const unsigned allowed = threads == 0 ? std::min(usable_processors(), default_threads) : threads;
  const unsigned wanted = std::min(allowed, max_parts);
  // Rounds down, so 40000 elements are worth 2 parts, and fewer than 16384, even none, still make
  // one.
  const std::size_t worth = std::max<std::size_t>(count / min_part_size, 1);
  return static_cast<unsigned>(std::min<std::size_t>(wanted, worth));
}

}  // namespace ussa76_python

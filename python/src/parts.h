// Splitting an array's loop over threads. Each element is computed alone,
// from its own input, so the parts need nothing from each other and the
// result is the same to the bit however the array is split.
//
// Threads are started for the call and joined before it returns: nothing
// outlives a call and nothing is shared between calls.
#ifndef USSA76_PYTHON_PARTS_H
#define USSA76_PYTHON_PARTS_H

#include <algorithm>
#include <cstddef>
#include <exception>
#include <thread>

namespace ussa76_python {

// A thread is worth starting for this many elements or more (about a
// millisecond of work below 86 km; starting one costs tens of microseconds).
constexpr std::size_t min_part_size = 16384;
// The most parts a call makes, whatever threads it is allowed: the size of
// its fixed arrays of bounds and threads.
constexpr unsigned max_parts = 16;
// The most threads a call uses when the caller leaves it to the call: by
// 8 threads the output memory's bandwidth sets most of the time (16 are
// only about a quarter faster again), and the rest of the machine is left
// to the rest of the program.
constexpr unsigned default_threads = 8;
// Part boundaries fall on multiples of this many elements, so that no two
// threads write into one cache line of an output array.
constexpr std::size_t part_alignment = 64;

// The processors this process may run on (its affinity mask, as a
// container or `taskset` sets it), at least 1.
unsigned usable_processors() noexcept;

// How many parts `count` elements are split into when at most `threads`
// threads may work on them (0: one per usable processor, at most
// default_threads).
unsigned part_count(std::size_t count, unsigned threads) noexcept;

// Runs part(begin, end) over [0, count) in part_count(count, threads)
// contiguous pieces, the first on the calling thread and the others on
// threads of their own (one piece: no thread is started), and returns when all are done. A thread that cannot
// be started (the system is out of them) leaves its piece to the calling
// thread. `part` must not throw.
template <class Part>
void run_in_parts(std::size_t count, unsigned threads, const Part& part) {
  const unsigned parts = part_count(count, threads);
  std::size_t bounds[max_parts + 1];
  for (unsigned i = 0; i <= parts; ++i) {
    const std::size_t even = count / parts * i + count % parts * i / parts;
    bounds[i] = i == parts ? count : even / part_alignment * part_alignment;
  }
  std::thread workers[max_parts];
  for (unsigned i = 1; i < parts; ++i) {
    try {
      workers[i] = std::thread(part, bounds[i], bounds[i + 1]);
    } catch (const std::exception&) {  // std::system_error, std::bad_alloc
      part(bounds[i], bounds[i + 1]);
    }
  }
  part(bounds[0], bounds[1]);
  for (unsigned i = 1; i < parts; ++i) {
    if (workers[i].joinable()) workers[i].join();
  }
}

}  // namespace ussa76_python

#endif  // USSA76_PYTHON_PARTS_H

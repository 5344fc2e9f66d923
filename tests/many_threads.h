// Runs one evaluation on many threads at once, for the tests of a library's
// promise that any number of threads get the answers one thread gets. The
// threads wait for each other before they start, so their first calls race.
#ifndef TESTS_MANY_THREADS_H
#define TESTS_MANY_THREADS_H

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace test_support {

// What `evaluate()` returned on each of `count` threads released together.
template <class Evaluate>
auto results_on_threads(int count, Evaluate evaluate) {
  std::vector<decltype(evaluate())> results(static_cast<std::size_t>(count));
  std::atomic<int> ready{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < count; ++t) {
    threads.emplace_back([&, t] {
      ready.fetch_add(1);
      while (ready.load() < count) {
      }
      results[static_cast<std::size_t>(t)] = evaluate();
    });
  }
  for (std::thread& th : threads) th.join();
  return results;
}

}  // namespace test_support

#endif  // TESTS_MANY_THREADS_H

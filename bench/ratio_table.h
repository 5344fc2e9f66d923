// Pairs of benchmarks, ours and a baseline, timed in the same run on the
// same values; after the run a table gives each pair's ratio of CPU times.
#ifndef BENCH_RATIO_TABLE_H
#define BENCH_RATIO_TABLE_H

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

using Body = void (*)(benchmark::State&);

// Registers "<what>/ours" and "<what>/<baseline_name>"; `target` is the
// largest ratio ours/baseline that counts as meeting the goal.
void compare(const std::string& what, Body ours, const std::string& baseline_name,
             Body baseline, double target);

// Registers a benchmark that has no baseline; it is listed but not compared.
void single(const std::string& what, Body body);

// A console reporter that also keeps each benchmark's CPU time per item.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;

  // Prints the table of pairs; returns false if any pair missed its target.
  bool print_table() const;
};

}  // namespace bench

#endif  // BENCH_RATIO_TABLE_H

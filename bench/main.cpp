// Runs the benchmarks, then prints the table of ours/baseline ratios.
#include <benchmark/benchmark.h>

#include "bench/ratio_table.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.print_table();
  benchmark::Shutdown();
  // A missed target is reported in the table, not as a failure: timings
  // depend on the machine, and the benchmarks are no test.
  return 0;
}

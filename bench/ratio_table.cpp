// The ratio table: which benchmarks pair up, and their times after a run.
#include "bench/ratio_table.h"

#include <cstdio>
#include <map>
#include <vector>

namespace bench {
namespace {

struct Pair {
  std::string what;
  std::string baseline_name;
  double target;
};

std::vector<Pair>& pairs() {
  static std::vector<Pair> p;
  return p;
}

// CPU nanoseconds per item (per call of the measured routine) by name.
std::map<std::string, double>& times() {
  static std::map<std::string, double> t;
  return t;
}

double per_item_ns(const benchmark::BenchmarkReporter::Run& run) {
  const double per_iteration = run.GetAdjustedCPUTime();  // in the run's time unit
  const double unit_ns = 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
  const auto items = run.counters.find("calls");
  const double per = (items == run.counters.end()) ? 1.0 : items->second.value;
  return per_iteration * unit_ns / per;
}

}  // namespace

void compare(const std::string& what, Body ours, const std::string& baseline_name,
             Body baseline, double target) {
  benchmark::RegisterBenchmark((what + "/ours").c_str(), ours);
  benchmark::RegisterBenchmark((what + "/" + baseline_name).c_str(), baseline);
  pairs().push_back(Pair{what, baseline_name, target});
}

void single(const std::string& what, Body body) {
  benchmark::RegisterBenchmark(what.c_str(), body);
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  // With repetitions the median stands for the benchmark, else its one run.
  for (const Run& run : runs) {
    if (run.error_occurred) continue;
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (run.run_type == Run::RT_Iteration || median) {
      times()[run.run_name.str()] = per_item_ns(run);
    }
  }
  ConsoleReporter::ReportRuns(runs);
}

bool RatioReporter::print_table() const {
  bool all_met = true;
  std::printf("\n%-28s %12s %14s %8s %8s\n", "comparison", "ours ns", "baseline ns", "ratio",
              "target");
  for (const Pair& p : pairs()) {
    const auto ours = times().find(p.what + "/ours");
    const auto base = times().find(p.what + "/" + p.baseline_name);
    if (ours == times().end() || base == times().end()) continue;  // filtered out
    const double ratio = ours->second / base->second;
    const bool met = ratio <= p.target;
    all_met = all_met && met;
    std::printf("%-28s %12.1f %14.1f %8.2f %7s%s\n", p.what.c_str(), ours->second, base->second,
                ratio, ("<=" + std::to_string(p.target).substr(0, 4)).c_str(),
                met ? "" : "  MISSED");
  }
  return all_met;
}

}  // namespace bench

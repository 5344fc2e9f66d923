// The libraries' own exp, log and pow against the C library's, one call at a
// time, on arguments of the ranges the libraries use: the same bits on every
// machine must not cost more than the platform's own functions.
#include <cmath>
#include <cstddef>

#include "bench/bench_values.h"
#include "bench/ratio_table.h"
#include "ussa76/elementary.h"

namespace bench {
namespace {

namespace elementary = ussa76::detail::elementary;

// Times one-argument and two-argument elementary functions over argument tables that are filled
// once and shared by both sides of each comparison. The one-argument functions go through thin
// wrappers into a common timing loop, while the power function has its own loop because it reads
// two tables.
constexpr std::size_t kCount = 1024;

struct Arguments {
  double exp_x[kCount];  // -50..10
  double log_x[kCount];  // 1e-12..1e6, log-uniform
  double pow_x[kCount];  // 0.25..4
  double pow_y[kCount];  // -40..40
};

const Arguments& arguments() {
  static const Arguments a = [] {
    Arguments a{};
    for (std::size_t k = 0; k < kCount; ++k) {
      // 613 and 419 are odd and kCount is a power of two, so f and g each take every multiple of
      // 1/1023 from 0 to 1 once, in different orders. For k = 2, 1226 % 1024 = 202 gives f of
      // about 0.197 and exp_x of about -38.2.
      const double f = static_cast<double>((k * 613) % kCount) / (kCount - 1);
      const double g = static_cast<double>((k * 419) % kCount) / (kCount - 1);
      a.exp_x[k] = -50.0 + 60.0 * f;
      a.log_x[k] = std::pow(10.0, -12.0 + 18.0 * f);
      a.pow_x[k] = std::pow(2.0, -2.0 + 4.0 * f);
      // Using g rather than f keeps the exponent from rising in step with the base. The extremes,
      // 4 to the power 40 or -40, are 2^80 and 2^-80, well inside a double's range.
      a.pow_y[k] = -40.0 + 80.0 * g;
    }
    return a;
  }();
  return a;
}

// F is a template argument, so the compiler knows the callee in each instantiation and no run-time
// function pointer is needed.
template <double (*F)(double)>
void unary(benchmark::State& state, const double* x) {
  for (auto _ : state) {
    for (std::size_t k = 0; k < kCount; ++k) {
      double v = F(x[k]);
      benchmark::DoNotOptimize(v);
    }
  }
  count_calls(state, kCount);
}

double our_exp(double x) { return elementary::exp(x); }
double our_log(double x) { return elementary::log(x); }
// std::exp is overloaded; the wrapper fixes the double version and gives unary a plain function to
// take.
double system_exp(double x) { return std::exp(x); }
double system_log(double x) { return std::log(x); }

// The table is fetched before unary starts its loop, so building it is not timed.
void exp_ours(benchmark::State& s) { unary<our_exp>(s, arguments().exp_x); }
void exp_system(benchmark::State& s) { unary<system_exp>(s, arguments().exp_x); }
void log_ours(benchmark::State& s) { unary<our_log>(s, arguments().log_x); }
void log_system(benchmark::State& s) { unary<system_log>(s, arguments().log_x); }

template <bool ours>
void power(benchmark::State& state) {
  const Arguments& a = arguments();
  for (auto _ : state) {
    for (std::size_t k = 0; k < kCount; ++k) {
      double v = ours ? elementary::pow(a.pow_x[k], a.pow_y[k]) : std::pow(a.pow_x[k], a.pow_y[k]);
      benchmark::DoNotOptimize(v);
    }
  }
  count_calls(state, kCount);
}

const bool registered = [] {
  compare("exp, x in -50..10", exp_ours, "std::exp", exp_system, 1.0);
  compare("log, x in 1e-12..1e6", log_ours, "std::log", log_system, 1.0);
  compare("pow, x in 0.25..4, y in -40..40", power<true>, "std::pow", power<false>, 1.0);
  return true;
}();

}  // namespace
}  // namespace bench

/*
 * Finds the largest error of exp, log and pow over randomly drawn arguments, with a 200-bit MPFR
 * result standing for the exact one. measure splits the arguments among threads; each runs
 * measure_part, which draws with the range's own function, computes the reference in an Exact,
 * scores the double result in ulps and keeps the worst. The threads share nothing they write: each
 * has its own generator, its own MPFR variables and its own slot in the vector of results, which
 * measure merges after joining them.
 */
#include "accuracy.h"

#include <mpfr.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <thread>

#include "ussa76/elementary.h"

namespace elementary_accuracy {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

double from_bits(std::uint64_t u) {
  double x;
  std::memcpy(&x, &u, sizeof x);
  return x;
}

// A finite double with a random pattern of bits (every exponent equally likely).
double any_finite(std::uint64_t bits) {
  const std::uint64_t exponent = (bits >> 52) & 0x7FF;
  // Bit 62 is the exponent's top bit, so 0x7FF becomes 0x3FF and the magnitude lands in [1, 2).
  if (exponent == 0x7FF) bits ^= std::uint64_t{1} << 62;  // not infinite nor NaN
  return from_bits(bits);
}

double any_positive_finite(std::uint64_t bits) {
  return std::fabs(any_finite(bits));
}

double between(double u, double lo, double hi) { return lo + u * (hi - lo); }
// Uniform in the logarithm, so each factor of two is equally likely; lo must be above zero. With u
// = 0.5 over [0.25, 4] the result is about 1, not 2.125.
double log_between(double u, double lo, double hi) {
  return std::exp(std::log(lo) + u * (std::log(hi) - std::log(lo)));
}

const std::vector<Range> all_ranges = {
    {"exp, x in [-50, 10] (the libraries' arguments)", Function::exp,
     [](double u, double, std::uint64_t, double* x, double*) { *x = between(u, -50.0, 10.0); }},
    {"exp, x in [-745.2, 709.8] (every finite, nonzero result)", Function::exp,
     [](double u, double, std::uint64_t, double* x, double*) { *x = between(u, -745.2, 709.8); }},
    {"exp, every finite double (random bits)", Function::exp,
     [](double, double, std::uint64_t b, double* x, double*) { *x = any_finite(b); }},
    {"log, x in [1e-12, 1e6] (the libraries' arguments, log-uniform)", Function::log,
     [](double u, double, std::uint64_t, double* x, double*) { *x = log_between(u, 1e-12, 1e6); }},
    {"log, x in [0.5, 2]", Function::log,
     [](double u, double, std::uint64_t, double* x, double*) { *x = between(u, 0.5, 2.0); }},
    {"log, every positive finite double (random bits)", Function::log,
     [](double, double, std::uint64_t b, double* x, double*) { *x = any_positive_finite(b); }},
    {"pow, x in [0.25, 4], y in [-40, 40] (temperature ratios and the layers' exponents)",
     Function::pow,
     [](double u, double v, std::uint64_t, double* x, double* y) {
       *x = log_between(u, 0.25, 4.0);
       *y = between(v, -40.0, 40.0);
     }},
    {"pow, x in [1e-12, 1], y in [-1, 1] (the inverses' roots)", Function::pow,
     [](double u, double v, std::uint64_t, double* x, double* y) {
       *x = log_between(u, 1e-12, 1.0);
       *y = between(v, -1.0, 1.0);
     }},
    {"pow, x in [0.99, 1.01], y·ln x within ±700 (where ln x is small)", Function::pow,
     [](double u, double v, std::uint64_t, double* x, double* y) {
       *x = between(u, 0.99, 1.01);
       // Choosing the product y·ln x first and dividing keeps the power finite and nonzero, since
       // e^±700 is within a double's range. At x = 1.01, ln x is about 0.00995 and y reaches about
       // ±70350. At x = 1 the logarithm is 0 and cannot be divided by, so v is used.
       const double l = std::log(*x);
       *y = l == 0.0 ? v : between(v, -700.0, 700.0) / l;
     }},
    {"pow, x within 2^-20 of 1, y·ln x within ±700 (ln x's parts near 1)", Function::pow,
     [](double u, double v, std::uint64_t b, double* x, double* y) {
       // The distance from 1 log-uniform in [2^-53, 2^-20], on either side.
       const double distance = std::exp2(-20.0 - 33.0 * u);
       *x = (b & 1) != 0 ? 1.0 + distance : 1.0 - distance;
       // So close to 1 the exponents become huge: at a distance of 2^-20, y reaches about ±7.3e8.
       const double l = std::log(*x);
       *y = l == 0.0 ? v : between(v, -700.0, 700.0) / l;
     }},
    {"pow, x any positive finite double, y·ln x within ±700", Function::pow,
     [](double, double v, std::uint64_t b, double* x, double* y) {
       *x = any_positive_finite(b);
       const double l = std::log(*x);
       *y = l == 0.0 ? v : between(v, -700.0, 700.0) / l;
     }},
};

double evaluate(Function f, Implementation i, double x, double y) {
  namespace e = ussa76::detail::elementary;
  const bool ours = i == Implementation::ours;
  switch (f) {
    case Function::exp: return ours ? e::exp(x) : std::exp(x);
    case Function::log: return ours ? e::log(x) : std::log(x);
    case Function::pow: return ours ? e::pow(x, y) : std::pow(x, y);
  }
  return 0.0;
}

// Owns four MPFR variables for its lifetime; copying is deleted because two objects would clear
// the same memory. Call compute before ulps, which reads the value it leaves.
struct Exact {
  mpfr_t value, x, y, difference;
  Exact() {
    // The argument list ends at a null pointer, which needs the cast to be passed as a pointer. At
    // 200 bits, doubles of 53 bits are stored without rounding.
    mpfr_inits2(200, value, x, y, difference, static_cast<mpfr_ptr>(nullptr));
  }
  ~Exact() { mpfr_clears(value, x, y, difference, static_cast<mpfr_ptr>(nullptr)); }
  Exact(const Exact&) = delete;
  Exact& operator=(const Exact&) = delete;

  void compute(Function f, double a, double b) {
    mpfr_set_d(x, a, MPFR_RNDN);
    mpfr_set_d(y, b, MPFR_RNDN);
    switch (f) {
      case Function::exp: mpfr_exp(value, x, MPFR_RNDN); break;
      case Function::log: mpfr_log(value, x, MPFR_RNDN); break;
      case Function::pow: mpfr_pow(value, x, y, MPFR_RNDN); break;
    }
  }

  // |got - exact| over the exact result's unit in the last place of a double
  // (2^-1074 at least); 0 where both round to the same infinity or NaN.
  double ulps(double got) {
    if (mpfr_nan_p(value)) return std::isnan(got) ? 0.0 : inf;
    const double nearest = mpfr_get_d(value, MPFR_RNDN);
    // Past the double range no ulp can be measured: the result must be the same infinity, sign
    // included, or the error counts as infinite. A NaN compares unequal and so fails here too.
    if (std::isinf(nearest) || std::isinf(got) || std::isnan(got)) {
      return got == nearest ? 0.0 : inf;
    }
    // A zero has no exponent for the step below. Either sign of zero is accepted.
    if (mpfr_zero_p(value)) return got == 0.0 ? 0.0 : inf;
    // MPFR's mantissa lies in [1/2, 1), so the unit is 2^(exponent - 53): for 1.0 the exponent is
    // 1 and the unit 2^-52. Subnormal results share the fixed unit 2^-1074.
    long exponent = mpfr_get_exp(value) - 53;
    if (exponent < -1074) exponent = -1074;
    mpfr_set_d(difference, got, MPFR_RNDN);
    mpfr_sub(difference, difference, value, MPFR_RNDN);
    mpfr_mul_2si(difference, difference, -exponent, MPFR_RNDN);
    return std::fabs(mpfr_get_d(difference, MPFR_RNDN));
  }
};

Worst measure_part(const Range& range, Implementation implementation, std::size_t n,
                   std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  Exact exact;
  Worst worst;
  for (std::size_t k = 0; k < n; ++k) {
    // All three numbers are drawn for every argument, used or not, so the same seed gives both
    // implementations the same arguments.
    const double u = uniform(random);
    const double v = uniform(random);
    const std::uint64_t bits = random();
    double x = 0.0, y = 0.0;
    range.draw(u, v, bits, &x, &y);
    exact.compute(range.function, x, y);
    const double e = exact.ulps(evaluate(range.function, implementation, x, y));
    // The second condition records the first argument even when its error is 0; count stays 0
    // until the loop ends.
    if (e > worst.ulps || (k == 0 && worst.count == 0)) {
      worst.ulps = e;
      worst.x = x;
      worst.y = y;
    }
  }
  worst.count = n;
  mpfr_free_cache();  // this thread's constants
  return worst;
}

}  // namespace

const std::vector<Range>& ranges() { return all_ranges; }

Worst measure(const Range& range, Implementation implementation, std::size_t n,
              std::uint64_t seed, int threads) {
  if (threads < 1) threads = 1;
  std::vector<Worst> parts(static_cast<std::size_t>(threads));
  std::vector<std::thread> workers;
  const std::size_t share = n / static_cast<std::size_t>(threads);
  for (int t = 0; t < threads; ++t) {
    // The last thread takes the remainder: 10 arguments on 4 threads are split 2, 2, 2 and 4.
    const std::size_t count =
        t == threads - 1 ? n - share * static_cast<std::size_t>(threads - 1) : share;
    // t and count are copied because they change or end with each pass of the loop; the references
    // stay valid until the joins below.
    workers.emplace_back([&, t, count] {
      parts[static_cast<std::size_t>(t)] =
          measure_part(range, implementation, count, seed * 1000003u + static_cast<std::uint64_t>(t));
    });
  }
  for (std::thread& w : workers) w.join();
  Worst worst;
  for (const Worst& p : parts) {
    // With >= a part whose error is 0 still hands over its arguments. The running count is saved
    // first, as the assignment overwrites it.
    if (p.ulps >= worst.ulps) {
      const std::size_t count = worst.count;
      worst = p;
      worst.count = count;
    }
    worst.count += p.count;
  }
  return worst;
}

}  // namespace elementary_accuracy

// Our exp, log and pow against MPFR on a sample of each range: below 0.52
// ulp over the libraries' arguments and the whole double range
// (elementary_accuracy measures 10^7 arguments a range for the documentation), and
// the special values as IEEE 754 and C give them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "accuracy.h"
#include "ussa76/elementary.h"

namespace {

using namespace elementary_accuracy;

// The fixed seed and thread count make a failure repeatable, since both determine which arguments
// are drawn.
TEST(ElementaryMpfr, WorstErrorOfEachRangeIsBelowHalfAnUlpAndABit) {
  for (const Range& r : ranges()) {
    SCOPED_TRACE(r.name);
    const Worst w = measure(r, Implementation::ours, 40000, 7, 2);
    // Confirms that the two threads' shares of 20000 add up to the whole sample.
    EXPECT_EQ(w.count, 40000u);
    // Correct rounding alone allows up to 0.5 ulp, which leaves 0.02 for the functions' own error.
    // A wrong infinity or NaN scores as infinite and fails here as well.
    EXPECT_LT(w.ulps, 0.52) << "at x = " << w.x << ", y = " << w.y;
  }
}

TEST(ElementaryMpfr, SpecialValuesAreTheStandardOnes) {
  namespace e = ussa76::detail::elementary;
  constexpr double inf = std::numeric_limits<double>::infinity();
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    double got;
    double expected;
  };
  // The constant 0x1.62e42fefa39efp-1 is ln 2 rounded to a double. An exponent of 0 gives 1 for
  // every base, even NaN, and a base of 1 gives 1 for every exponent. With an infinite exponent
  // the base's side of 1 decides between 0 and infinity.
  const Case cases[] = {
      {"exp(0)", e::exp(0.0), 1.0},
      {"exp(-0)", e::exp(-0.0), 1.0},
      {"exp(inf)", e::exp(inf), inf},
      {"exp(-inf)", e::exp(-inf), 0.0},
      {"exp(710), overflow", e::exp(710.0), inf},
      {"exp(1000)", e::exp(1000.0), inf},
      {"exp(-746), below half the least subnormal", e::exp(-746.0), 0.0},
      {"exp(-1e300)", e::exp(-1e300), 0.0},
      {"exp(1e-300)", e::exp(1e-300), 1.0},
      {"log(1)", e::log(1.0), 0.0},
      {"log(0)", e::log(0.0), -inf},
      {"log(-0)", e::log(-0.0), -inf},
      {"log(inf)", e::log(inf), inf},
      {"log(2^-1074)", e::log(0x1p-1074), -1074 * 0x1.62e42fefa39efp-1},
      {"log(2)", e::log(2.0), 0x1.62e42fefa39efp-1},
      {"pow(3, 0)", e::pow(3.0, 0.0), 1.0},
      {"pow(1, 1e6)", e::pow(1.0, 1e6), 1.0},
      {"pow(2, 10)", e::pow(2.0, 10.0), 1024.0},
      {"pow(0.25, -0.5)", e::pow(0.25, -0.5), 2.0},
      {"pow(0, 2)", e::pow(0.0, 2.0), 0.0},
      {"pow(0, -2)", e::pow(0.0, -2.0), inf},
      {"pow(inf, 2)", e::pow(inf, 2.0), inf},
      {"pow(inf, -2)", e::pow(inf, -2.0), 0.0},
      {"pow(1, inf)", e::pow(1.0, inf), 1.0},
      {"pow(1, -inf)", e::pow(1.0, -inf), 1.0},
      {"pow(1, nan)", e::pow(1.0, nan), 1.0},
      {"pow(nan, 0)", e::pow(nan, 0.0), 1.0},
      {"pow(nan, -0)", e::pow(nan, -0.0), 1.0},
      {"pow(0, 0)", e::pow(0.0, 0.0), 1.0},
      {"pow(inf, 0)", e::pow(inf, 0.0), 1.0},
      {"pow(-2, 0)", e::pow(-2.0, 0.0), 1.0},
      {"pow(2^-1074, 0)", e::pow(0x1p-1074, 0.0), 1.0},
      {"pow(2, -inf)", e::pow(2.0, -inf), 0.0},
      {"pow(2, inf)", e::pow(2.0, inf), inf},
      {"pow(0.5, inf)", e::pow(0.5, inf), 0.0},
      {"pow(2^-1074, -inf)", e::pow(0x1p-1074, -inf), inf},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Compares with ==, so the match must be exact, but 0 and -0 count as equal.
    EXPECT_EQ(c.got, c.expected);
  }
  // NaN equals nothing, itself included, so these results cannot go in the table above. They come
  // from a NaN argument, the logarithm of a negative number, or a negative base with a fractional
  // exponent.
  const double nans[] = {e::exp(nan), e::log(nan), e::log(-1.0), e::log(-inf), e::pow(-2.0, 0.5),
                         e::pow(nan, 2.0), e::pow(2.0, nan)};
  for (double v : nans) EXPECT_TRUE(std::isnan(v));
}

}  // namespace

// The pitot relation's inverse against the same relation solved in long
// double (64-bit significand, by bisection to its last bit): at every node
// of both start tables, one ulp either side of each and half way between,
// the Mach number is within a few roundings of the exact inverse of the
// ratio given. A table one node short or a Newton step left out starts
// 1e-10 or more away and fails here; an index one past a table is read
// here at its last node (run under AddressSanitizer by make ci).
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "airdata/pitot.h"

namespace {

// q_c/p at Mach m, in long double: (1 + 0.2m²)^3.5 - 1 as expm1(3.5·log1p)
// below Mach 1; Rayleigh's (1.2m²)^3.5·(6/(7m² - 1))^2.5 - 1 above.
long double ratio_ld(long double m) {
  if (m <= 1.0L) return std::expm1(3.5L * std::log1p(0.2L * m * m));
  return std::pow(1.2L * m * m, 3.5L) * std::pow(6.0L / (7.0L * m * m - 1.0L), 2.5L) - 1.0L;
}

// The Mach number of a ratio: bisection of the increasing relation.
long double mach_ld(long double ratio) {
  long double low = 0.0L, high = 1.0L;
  while (ratio_ld(high) < ratio) high *= 2.0L;
  for (int i = 0; i < 200; ++i) {
    const long double middle = (low + high) / 2.0L;
    if (middle <= low || middle >= high) break;
    (ratio_ld(middle) < ratio ? low : high) = middle;
  }
  return (low + high) / 2.0L;
}

// The ratios at, beside and between the nodes of both tables: the subsonic
// one at k·f(1)/64, the supersonic one at c_k = k·c(1)/64 with ratio
// K/(7·c) - 1, K = large_mach_constant (c(1) the value at Mach 1).
std::vector<double> sweep_ratios() {
  constexpr int nodes = 64;
  const double f1 = airdata::detail::sonic_impact_ratio;
  const double k_const = airdata::detail::large_mach_constant;
  const double c1 = (k_const / (1.0 + f1)) / 7.0;
  std::vector<double> ratios;
  const auto add = [&ratios](double r) {
    for (const double x : {std::nextafter(r, 0.0), r, std::nextafter(r, 1e300)})
      if (x > 1e-300) ratios.push_back(x);  // Mach² of subnormal ratios underflows
  };
  for (int k = 0; k <= nodes; ++k) {
    add(f1 * k / nodes);
    if (k < nodes) add(f1 * (k + 0.5) / nodes);
  }
  for (int k = 1; k <= nodes; ++k) {
    add(k_const / (7.0 * (c1 * k / nodes)) - 1.0);
    if (k < nodes) add(k_const / (7.0 * (c1 * (k + 0.5) / nodes)) - 1.0);
  }
  // And the small ratios of slow flight.
  for (double r = 1e-12; r < 1e-2; r *= 7.3) add(r);
  return ratios;
}

TEST(AirdataPitotSweep, InverseWithinAFewRoundingsOfLongDouble) {
  static_assert(LDBL_MANT_DIG >= 64, "long double holds 11 more bits than double here");
  double worst = 0.0;
  for (const double ratio : sweep_ratios()) {
    SCOPED_TRACE(testing::Message() << "ratio " << ratio);
    const double mach = airdata::detail::mach_of_impact_ratio(ratio);
    const long double exact = mach_ld(ratio);
    const double error = static_cast<double>(std::fabs((mach - exact) / exact)) / DBL_EPSILON;
    worst = std::fmax(worst, error);
    EXPECT_LE(error, 4.0) << "Mach " << mach << " vs " << static_cast<double>(exact);
  }
  RecordProperty("worst_error_in_eps", std::to_string(worst));
}

}  // namespace

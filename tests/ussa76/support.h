// What the ussa76 tests share: relative differences and the NaN invariants
// of a State.
#ifndef TESTS_USSA76_SUPPORT_H
#define TESTS_USSA76_SUPPORT_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

#include "ussa76/ussa76.h"

namespace ussa76 {
// Statuses by name in test messages.
inline void PrintTo(Status status, std::ostream* os) { *os << to_string(status); }
}  // namespace ussa76

namespace ussa76_test {

// Half a unit of the last stated digit of a number written as `text`
// ("1.447265382e20": 5e10), the most a correctly rounded value lies from it.
inline double half_unit(const char* text) {
  int digits = 0;
  bool leading = true;
  for (const char* p = text; *p != '\0' && *p != 'e' && *p != 'E'; ++p) {
    if (*p < '0' || *p > '9') continue;
    if (leading && *p == '0') continue;
    leading = false;
    ++digits;
  }
  const double value = std::fabs(std::strtod(text, nullptr));
  return 0.5 * std::pow(10.0, std::floor(std::log10(value)) - digits + 1);
}

inline double relative_difference(double computed, double expected) {
  if (computed == expected) return 0.0;  // also two zeros (n_H below 150 km)
  return std::fabs(computed - expected) / std::fabs(expected);
}

// The quantities the standard leaves undefined at a geometric altitude:
// the species below 86 km, the transport quantities above.
inline bool defined_at(ussa76::Quantity q, double z) {
  using ussa76::Quantity;
  const bool species = q >= Quantity::nN2;
  const bool transport = q >= Quantity::a && q <= Quantity::k;
  if (species) return z >= 86000.0;
  if (transport) return z <= 86000.0;
  return true;
}

// Every quantity NaN, as every failed call must leave it.
inline ::testing::AssertionResult all_nan(const ussa76::State& s) {
  for (const ussa76::QuantityInfo& q : ussa76::quantities()) {
    if (!std::isnan(s.*q.field)) {
      return ::testing::AssertionFailure() << q.short_name << " is " << s.*q.field;
    }
  }
  return ::testing::AssertionSuccess();
}

// An ok state at geometric z: every defined quantity finite and (except the
// altitudes) positive, every undefined one NaN. Hydrogen is zero below
// 150 km.
inline ::testing::AssertionResult well_formed(const ussa76::State& s) {
  if (s.status != ussa76::Status::ok) {
    return ::testing::AssertionFailure() << "status " << ussa76::to_string(s.status);
  }
  const double z = s.geometric_altitude;
  for (std::size_t i = 0; i < ussa76::quantity_count; ++i) {
    const ussa76::QuantityInfo& q = ussa76::quantities()[i];
    const double v = s.*q.field;
    const bool altitude = q.quantity == ussa76::Quantity::Z || q.quantity == ussa76::Quantity::H;
    const bool may_be_zero = q.quantity == ussa76::Quantity::nH && z < 150000.0;
    if (!defined_at(q.quantity, z)) {
      if (!std::isnan(v)) return ::testing::AssertionFailure() << q.short_name << " is " << v;
    } else if (!std::isfinite(v) || (!altitude && !(v > 0.0 || (may_be_zero && v == 0.0)))) {
      return ::testing::AssertionFailure() << q.short_name << " is " << v << " at " << z;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace ussa76_test

#endif  // TESTS_USSA76_SUPPORT_H

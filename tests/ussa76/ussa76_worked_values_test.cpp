// Worked values of the standard's equations to the digits they are stated
// with (ten significant digits, fewer where fewer are given): the result
// must round to the stated value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "tests/ussa76/support.h"
#include "tests/ussa76/upper_worked_values.h"

namespace {

using ussa76::Quantity;

struct Worked {
  char kind;  // 'Z' geometric, 'H' geopotential
  double altitude;
  Quantity quantity;
  const char* value;  // as stated
};

// `slack`, relative, covers a stated value that is itself the rounding of a
// result a few ulps from a half (1e-13), and above 86 km the integration's
// stated tolerance: the worked values come from an integration too.
constexpr double kClosedFormSlack = 1e-13;

void check(const Worked& w, double slack) {
  const ussa76::State s =
      w.kind == 'H' ? ussa76::at_geopotential(w.altitude) : ussa76::at_geometric(w.altitude);
  SCOPED_TRACE(std::string(ussa76::info(w.quantity).short_name) + " at " + w.kind + " " +
               std::to_string(w.altitude));
  ASSERT_EQ(s.status, ussa76::Status::ok);
  const double expected = std::strtod(w.value, nullptr);
  const double got = ussa76::value(s, w.quantity);
  EXPECT_LE(std::fabs(got - expected),
            ussa76_test::half_unit(w.value) + slack * std::fabs(expected))
      << "computed " << got << ", stated " << w.value;
}

const Worked kLower[] = {
    {'Z', 0, Quantity::T, "288.15"},
    {'Z', 0, Quantity::p, "101325"},
    {'Z', 0, Quantity::rho, "1.224999156"},
    {'Z', 0, Quantity::g, "9.80665"},
    {'Z', 0, Quantity::a, "340.2941078"},
    {'Z', 0, Quantity::mu, "1.789380278e-5"},
    {'Z', 0, Quantity::k, "0.02532588426"},
    {'Z', 0, Quantity::n, "2.546972125e25"},
    {'Z', 0, Quantity::L, "6.633232328e-8"},
    {'Z', 0, Quantity::nu, "6.918871423e9"},
    {'Z', 0, Quantity::Hp, "8434.515631"},
    {'H', 11000, Quantity::Z, "11019.06783"},
    {'H', 11000, Quantity::T, "216.65"},
    {'H', 11000, Quantity::p, "22632.06397"},
    {'H', 11000, Quantity::rho, "0.3639177759"},
    {'H', 11000, Quantity::g, "9.772739733"},
    {'H', 11000, Quantity::a, "295.0695974"},
    {'Z', 50000, Quantity::T, "270.65"},
    {'Z', 50000, Quantity::p, "79.779093"},
    {'Z', 50000, Quantity::rho, "1.026878034e-3"},
    {'Z', 50000, Quantity::Hp, "8047.385933"},
    {'Z', 50000, Quantity::n, "2.135046148e22"},
    // 85 km in the kinetic convention, T = TM·M/M0.
    {'Z', 85000, Quantity::T, "188.8353724"},
    {'Z', 85000, Quantity::p, "0.445680763"},
    {'Z', 85000, Quantity::rho, "8.219500504e-6"},
    {'Z', 85000, Quantity::TM, "188.8931737"},
    {'Z', 85000, Quantity::M, "28.95553689"},
    {'Z', 85000, Quantity::mu, "1.26435671e-5"},
    {'Z', 85000, Quantity::a, "275.5200757"},
};


TEST(Ussa76WorkedValues, LowerAtmosphere) {
  for (const Worked& w : kLower) check(w, kClosedFormSlack);
}

TEST(Ussa76WorkedValues, UpperAtmosphere) {
  for (const upper_test::Printed& row : upper_test::worked_values) {
    check({'Z', row.z, row.quantity, row.text}, upper_test::integration_tolerance);
  }
}

// At 86 km the transport quantities are the lower atmosphere's limit, the
// printed tables' last row.
TEST(Ussa76WorkedValues, SpeedOfSoundAtEightySixKilometresIsTheLowerLimit) {
  const ussa76::State s = ussa76::at_geometric(86000.0);
  ASSERT_EQ(s.status, ussa76::Status::ok);
  EXPECT_NEAR(s.speed_of_sound, 274.10, 0.005);
}

}  // namespace

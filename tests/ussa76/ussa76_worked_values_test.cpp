// Worked values of the standard's equations to the digits they are stated
// with (ten significant digits, fewer where fewer are given): the result
// must round to the stated value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>

#include "tests/ussa76/support.h"

namespace {

using ussa76::Quantity;

struct Worked {
  char kind;  // 'Z' geometric, 'H' geopotential
  double altitude;
  Quantity quantity;
  const char* value;  // as stated
};

// Half a unit of the last stated digit of `text`, relative to its value.
double half_unit(const std::string& text) {
  const std::size_t e = text.find_first_of("eE");
  const std::string mantissa = text.substr(0, e);
  int digits = 0;
  bool leading = true;
  for (char c : mantissa) {
    if (c < '0' || c > '9') continue;
    if (leading && c == '0') continue;
    leading = false;
    ++digits;
  }
  const double v = std::fabs(std::strtod(text.c_str(), nullptr));
  return 0.5 * std::pow(10.0, std::floor(std::log10(v)) - digits + 1);
}

// `slack`, relative, covers a stated value that is itself the rounding of a
// result a few ulps from a half (1e-13), and above 86 km the integration's
// stated tolerance (1e-9): the worked values come from an integration too.
constexpr double kClosedFormSlack = 1e-13;
constexpr double kIntegrationSlack = 1e-9;

void check(const Worked* rows, std::size_t count, double slack) {
  for (std::size_t i = 0; i < count; ++i) {
    const Worked& w = rows[i];
    const ussa76::State s =
        w.kind == 'H' ? ussa76::at_geopotential(w.altitude) : ussa76::at_geometric(w.altitude);
    SCOPED_TRACE(std::string(ussa76::info(w.quantity).short_name) + " at " + w.kind + " " +
                 std::to_string(w.altitude));
    ASSERT_EQ(s.status, ussa76::Status::ok);
    const double expected = std::strtod(w.value, nullptr);
    const double got = ussa76::value(s, w.quantity);
    EXPECT_LE(std::fabs(got - expected), half_unit(w.value) + slack * std::fabs(expected))
        << "computed " << got << ", stated " << w.value;
  }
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

const Worked kUpper[] = {
    {'Z', 86000, Quantity::T, "186.8673"},
    {'Z', 86000, Quantity::p, "0.3733844903"},
    {'Z', 86000, Quantity::rho, "6.957879833e-6"},
    {'Z', 86000, Quantity::M, "28.95220791"},
    {'Z', 86000, Quantity::n, "1.447265382e20"},
    {'Z', 86000, Quantity::Hp, "5621.211788"},
    {'Z', 100000, Quantity::T, "195.0813443"},
    {'Z', 100000, Quantity::p, "0.0320109913"},
    {'Z', 100000, Quantity::rho, "5.604053607e-7"},
    {'Z', 100000, Quantity::M, "28.39531075"},
    {'Z', 100000, Quantity::nN2, "9.209655114e18"},
    {'Z', 100000, Quantity::nO, "4.297841405e17"},
    {'Z', 100000, Quantity::nO2, "2.150698901e18"},
    {'Z', 100000, Quantity::nAr, "9.50060248e16"},
    {'Z', 100000, Quantity::nHe, "1.132842389e14"},
    {'Z', 150000, Quantity::T, "634.3920331"},
    {'Z', 150000, Quantity::p, "4.542197452e-4"},
    {'Z', 150000, Quantity::rho, "2.075621072e-9"},
    {'Z', 150000, Quantity::nH, "3.767459488e11"},
    {'Z', 150000, Quantity::nO, "1.779960573e16"},
    {'Z', 500000, Quantity::T, "999.2356018"},
    {'Z', 500000, Quantity::p, "3.02353772e-7"},
    {'Z', 500000, Quantity::rho, "5.215185882e-13"},
    {'Z', 500000, Quantity::M, "14.33012666"},
    {'Z', 500000, Quantity::nO, "1.835748906e13"},
    {'Z', 500000, Quantity::nHe, "3.21528613e12"},
    {'Z', 500000, Quantity::nH, "8e10"},
    {'Z', 1000000, Quantity::T, "999.9996856"},
    {'Z', 1000000, Quantity::p, "7.51341719e-9"},
    {'Z', 1000000, Quantity::rho, "3.560589802e-15"},
    {'Z', 1000000, Quantity::M, "3.94014343"},
    {'Z', 1000000, Quantity::nHe, "4.849817559e11"},
    {'Z', 1000000, Quantity::nH, "4.966097689e10"},
    {'Z', 1000000, Quantity::L, "3.104463438e6"},
};

TEST(Ussa76WorkedValues, LowerAtmosphere) { check(kLower, std::size(kLower), kClosedFormSlack); }

TEST(Ussa76WorkedValues, UpperAtmosphere) {
  check(kUpper, std::size(kUpper), kIntegrationSlack);
}

// At 86 km the transport quantities are the lower atmosphere's limit, the
// printed tables' last row.
TEST(Ussa76WorkedValues, SpeedOfSoundAtEightySixKilometresIsTheLowerLimit) {
  const ussa76::State s = ussa76::at_geometric(86000.0);
  ASSERT_EQ(s.status, ussa76::Status::ok);
  EXPECT_NEAR(s.speed_of_sound, 274.10, 0.005);
}

}  // namespace

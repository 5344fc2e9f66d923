#include "calc/atmos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// True when `actual` shows as `expected` to seven significant digits.
void expect_digits(double actual, double expected, const char* what) {
  SCOPED_TRACE(what);
  if (expected == 0.0) {
    EXPECT_EQ(actual, 0.0);
    return;
  }
  const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - 6);
  EXPECT_NEAR(actual, expected, 0.5 * unit * (1 + 1e-9));
}

// Geometric altitude (km) of a geopotential altitude, with the model's radius.
double geometric(double h) { return h * 6369.0 / (6369.0 - h); }

TEST(Atmos, LayerTableValues) {
  struct Row {
    double z, t, theta, delta, sigma;
  };
  static const Row rows[] = {
      {0.0, 288.15, 1.0, 1.0, 1.0},
      {11.0, 216.7733, 0.7522932, 0.2240299, 0.2977960},
      {20.0, 216.65, 0.7518653, 0.05456903, 0.07257820},
      {25.0, 221.5523, 0.7688782, 0.02515815, 0.03272059},
      {50.0, 270.65, 0.9392677, 0.0007872845, 0.0008381896},
      {60.0, 247.0179, 0.8572545, 0.0002166832, 0.0002527641},
      {80.0, 198.6348, 0.6893451, 1.038374e-05, 1.506319e-05},
      {85.9977, 186.9460, 0.6487803, 3.685021e-06, 5.679922e-06},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("z = " + std::to_string(r.z));
    calc::atmos(r.z);
    EXPECT_NEAR(calc::theta * 288.15, r.t, 0.00005);
    expect_digits(calc::theta, r.theta, "theta");
    expect_digits(calc::delta, r.delta, "delta");
    expect_digits(calc::sigma, r.sigma, "sigma");
  }
}

TEST(Atmos, SeaLevelRatiosAreExactlyOne) {
  calc::atmos(0.0);
  EXPECT_EQ(calc::theta, 1.0);
  EXPECT_EQ(calc::delta, 1.0);
  EXPECT_EQ(calc::sigma, 1.0);
}

TEST(Atmos, AltitudeOnABoundaryBelongsToTheLayerAbove) {
  // Its geopotential altitude is 11 km exactly: the isothermal layer, whose
  // pressure there is the stored base value times exp(0).
  calc::atmos(11.019031141868512);
  EXPECT_EQ(calc::theta, 216.65 / 288.15);
  EXPECT_EQ(calc::delta, 0.2233611);
  // Exactly 11 km geometric is still in the lowest layer.
  calc::atmos(11.0);
  EXPECT_GT(calc::theta, 216.65 / 288.15);
}

TEST(Atmos, RatiosAreContinuousAcrossEveryBoundary) {
  static const double boundaries[] = {11.0, 20.0, 32.0, 47.0, 51.0, 71.0};
  for (double h : boundaries) {
    SCOPED_TRACE("H = " + std::to_string(h));
    const double z = geometric(h);
    calc::atmos(std::nextafter(z, 0.0));
    const double below[] = {calc::theta, calc::delta, calc::sigma};
    calc::atmos(z);
    const double above[] = {calc::theta, calc::delta, calc::sigma};
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(below[k] / above[k], 1.0, 1e-7) << "ratio " << k;
  }
}

TEST(Atmos, BelowSeaLevelTheLowestLayerContinues) {
  calc::atmos(-1e-12);
  EXPECT_NEAR(calc::theta, 1.0, 1e-12);
  EXPECT_NEAR(calc::delta, 1.0, 1e-11);

  calc::atmos(-0.3048);  // -1,000 ft: warmer and denser than sea level
  EXPECT_GT(calc::theta, 1.0);
  EXPECT_GT(calc::delta, 1.0);
  EXPECT_GT(calc::sigma, 1.0);
  EXPECT_EQ(calc::sigma, calc::delta / calc::theta);
}

TEST(Atmos, EveryDepthAboveTheCentreIsTheLowestLayerContinued) {
  // Worked to 50 digits from H = z R / (z + R), T = 288.15 - 6.5 H and
  // delta = (288.15 / T)^(34.163195 / -6.5).
  struct Row {
    double z, theta, delta, sigma;
  };
  static const Row rows[] = {
      {-1.0, 1.0225612, 1.1244131, 1.0996047},
      {-100.0, 3.2917525, 524.24360, 159.25973},
      {-6000.0, 2337.0970, 5.0739678e+17, 2.1710557e+14},
      {-6368.99, 91503257.0, 6.9875436e+41, 7.6363878e+33},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("z = " + std::to_string(r.z));
    calc::atmos(r.z);
    expect_digits(calc::theta, r.theta, "theta");
    expect_digits(calc::delta, r.delta, "delta");
    expect_digits(calc::sigma, r.sigma, "sigma");
  }
  // The deepest point the doubles hold above the centre: huge, still finite.
  calc::atmos(std::nextafter(-6369.0, 0.0));
  EXPECT_TRUE(std::isfinite(calc::theta) && std::isfinite(calc::delta) &&
              std::isfinite(calc::sigma));
  EXPECT_GT(calc::sigma, 7.6363878e+33);
}

TEST(Atmos, NoFiniteAltitudeGivesNotANumber) {
  // Far above the table the geopotential altitude tends to the radius,
  // 6369 km: the isothermal top, where the pressure has long underflowed.
  // At the centre and below it, the lowest layer's limit: all infinite.
  const double top = 186.946 / 288.15;
  const double inf = std::numeric_limits<double>::infinity();
  const double dbl_max = std::numeric_limits<double>::max();
  struct Row {
    const char* what;
    double z, theta, delta, sigma;
  };
  static const Row rows[] = {
      {"1e300 km", 1e300, top, 0.0, 0.0},
      {"2.9e304 km, where z times the radius overflows", 2.9e304, top, 0.0, 0.0},
      {"9.3e307 ft", 9.3e307 / 3280.839895, top, 0.0, 0.0},
      {"the largest double", dbl_max, top, 0.0, 0.0},
      {"the centre of the earth", -6369.0, inf, inf, inf},
      {"just beyond the centre", std::nextafter(-6369.0, -inf), inf, inf, inf},
      {"-1e8 ft", -1e8 / 3280.839895, inf, inf, inf},
      {"minus the largest double", -dbl_max, inf, inf, inf},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    calc::atmos(r.z);
    EXPECT_EQ(calc::theta, r.theta);
    EXPECT_EQ(calc::delta, r.delta);
    EXPECT_EQ(calc::sigma, r.sigma);
  }
}

TEST(Atmos, AboveTheTableTheTopRowIsIsothermal) {
  const double top = geometric(84.852);
  calc::atmos(top);
  EXPECT_EQ(calc::theta, 186.946 / 288.15);
  EXPECT_EQ(calc::delta, 3.68501e-06);

  calc::atmos(86.0);
  EXPECT_EQ(calc::theta, 186.946 / 288.15);
  EXPECT_LT(calc::delta, 3.68501e-06);
  EXPECT_GT(calc::delta, 0.0);

  // The stored top pressure and layer 6's own formula agree to within the
  // table's rounding.
  calc::atmos(std::nextafter(top, 0.0));
  EXPECT_NEAR(calc::delta / 3.68501e-06, 1.0, 1e-5);
}

TEST(Atmos, NotANumberGivesNotANumber) {
  // A NaN of either sign, too: the ratios are NaN without a sign, so the
  // report never shows "-NAN".
  const double inputs[] = {std::numeric_limits<double>::quiet_NaN(),
                           -std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()};
  for (double z : inputs) {
    SCOPED_TRACE(std::signbit(z) ? "negative" : "positive");
    calc::atmos(z);
    EXPECT_TRUE(std::isnan(calc::theta) && std::isnan(calc::delta) && std::isnan(calc::sigma))
        << z;
    EXPECT_FALSE(std::signbit(calc::theta) || std::signbit(calc::delta) ||
                 std::signbit(calc::sigma))
        << z;
  }
}

}  // namespace

// Eddy diffusion, molecular diffusion and the vertical-transport terms of
// the upper atmosphere, against values worked by hand from their formulas.
#include "ussa76/upper/transport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using ussa76::detail::upper::eddy_diffusion;
using ussa76::detail::upper::molecular_diffusion;
using ussa76::detail::upper::Species;
using ussa76::detail::upper::vertical_transport;

constexpr double km = 1000.0;

TEST(EddyDiffusion, ByHand) {
  struct Row {
    double z, k;  // m, m^2/s
  };
  static const Row rows[] = {
      {86 * km, 120.0},
      {std::nextafter(95 * km, 0.0), 120.0},
      {95 * km, 120.0},                  // exp(1 - 400/400)
      {105 * km, 85.98375726885472},     // 120 exp(1 - 4/3)
      {115 * km, 0.0},
      {600 * km, 0.0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("z = " + std::to_string(r.z / km) + " km");
    EXPECT_NEAR(eddy_diffusion(r.z), r.k, 1e-13 * r.k);
  }
}

// Approaching 115 km from below the exponent's denominator falls to zero
// (or rounds to it): K must go to 0, never to infinity or NaN.
TEST(EddyDiffusion, VanishesSmoothlyAtItsSingularity) {
  double z = 115 * km;
  for (int i = 0; i < 64; ++i) {
    z = std::nextafter(z, 0.0);
    SCOPED_TRACE("z = " + std::to_string(z) + " m");
    const double k = eddy_diffusion(z);
    EXPECT_GE(k, 0.0);
    EXPECT_LT(k, 1e-300);
  }
  EXPECT_GT(eddy_diffusion(114.5 * km), 0.0);
}

TEST(MolecularDiffusion, ByHand) {
  // a/N (T/273.15)^b: at the reference temperature, a/N.
  EXPECT_DOUBLE_EQ(molecular_diffusion(ussa76::detail::upper::O, 273.15, 1e18), 698.6);
  EXPECT_DOUBLE_EQ(molecular_diffusion(ussa76::detail::upper::H, 4 * 273.15, 1e18), 2 * 3305.0);
}

TEST(VerticalTransport, ByHand) {
  struct Row {
    Species species;
    double z, phi;  // m, 1/m
  };
  static const Row rows[] = {
      {ussa76::detail::upper::N2, 90 * km, 0.0},
      {ussa76::detail::upper::H, 300 * km, 0.0},
      {ussa76::detail::upper::O2, 86 * km, 0.0},                       // (Z - U)^2 = 0
      {ussa76::detail::upper::He, 90 * km, -3.7675624443437635e-06},    // Q 16 exp(-64 W) / 1000
      {ussa76::detail::upper::O, 96 * km, -0.00017963066920987584},     // both of O's terms
      {ussa76::detail::upper::He, 1000 * km, 0.0},                      // decayed to nothing
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("species " + std::to_string(r.species) + ", z = " + std::to_string(r.z / km));
    EXPECT_NEAR(vertical_transport(r.species, r.z), r.phi, 1e-12 * std::fabs(r.phi));
  }
  // O's second term ends at 97 km, where it is already zero.
  const double below = vertical_transport(ussa76::detail::upper::O, std::nextafter(97 * km, 0.0));
  const double at = vertical_transport(ussa76::detail::upper::O, 97 * km);
  EXPECT_NEAR(below, at, 1e-14 * std::fabs(at));  // a few units in the last place
}

}  // namespace

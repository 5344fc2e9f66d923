// The lower atmosphere's pressure in its sloped layers against MPFR:
// P_b·(TM_b/TM)^(G/L) worked at 256 bits from the layer's constants and the
// State's own TM, within 0.68 units in the last place: the result
// P_i + (P_i·t + P_i's tail) rounds once (0.5), and t = (1 + r)^-y - 1, with
// |t| <= 0.04, its first term's rounding of r, its own rounding, its product
// with P_i and the sum with the tail each add at most 0.04 of a unit, the
// series' other terms and the one left out 0.01 each. Computed as
// pow of the rounded ratio TM_b/TM, the same pressure was up to |G/L| (34 in
// layer 2) half-units off; as exp((G/L)·(ln TM_b - ln TM)), up to 1.43
// units. The ends of every layer are among the altitudes, where TM reaches
// the first and last of the layer's table entries. And ln TM_b's head and
// tail, which the table starts from, against MPFR's logarithm.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <random>

#include "ussa76/altitude.h"
#include "ussa76/constants.h"
#include "ussa76/lower_formulas.h"
#include "ussa76/lower_layers.h"
#include "ussa76/ussa76.h"

namespace {

using namespace ussa76::detail;

class Big {
 public:
  Big() { mpfr_init2(v_, 256); }
  ~Big() { mpfr_clear(v_); }
  Big(const Big&) = delete;
  Big& operator=(const Big&) = delete;
  mpfr_ptr get() { return v_; }

 private:
  mpfr_t v_;
};

// (got - exact)/ulp(exact), the exact value at 256 bits.
double ulps_off(double got, mpfr_ptr exact) {
  const double nearest = mpfr_get_d(exact, MPFR_RNDN);
  const double ulp = std::ldexp(1.0, std::ilogb(nearest) - 52);
  Big difference;
  mpfr_set_d(difference.get(), got, MPFR_RNDN);
  mpfr_sub(difference.get(), difference.get(), exact, MPFR_RNDN);
  return mpfr_get_d(difference.get(), MPFR_RNDN) / ulp;
}

TEST(LowerPressureMpfr, SlopedLayersAreWithinTwoThirdsOfAUnitInTheLastPlace) {
  std::mt19937_64 random(1976);
  for (std::size_t b = 0; b < layer_count; ++b) {
    if (layers[b].lapse_rate == 0.0) continue;
    // The layer's geopotential altitudes: from -5 km geometric in layer 0,
    // to the next layer's base (not included), and to 86 km geometric in
    // layer 6 (not included: there the upper atmosphere's pressure holds).
    const double low = b == 0 ? ussa76::detail::geopotential_from_geometric(ussa76::min_altitude)
                              : layers[b].base;
    const double top = b + 1 < layer_count
                           ? layers[b + 1].base
                           : ussa76::detail::geopotential_from_geometric(ussa76::detail::upper_boundary);
    const double high = std::nextafter(top, low);
    std::uniform_real_distribution<double> within(low, high);
    double worst = 0.0;
    for (int k = 0; k < 20000; ++k) {
      const double h = k == 0 ? low : k == 1 ? high : within(random);
      const ussa76::State s = ussa76::at_geopotential(h);
      ASSERT_EQ(s.status, ussa76::Status::ok) << h;
      Big exact, ratio, exponent;
      mpfr_set_d(ratio.get(), layers[b].temperature, MPFR_RNDN);
      mpfr_div_d(ratio.get(), ratio.get(), s.molecular_temperature, MPFR_RNDN);
      mpfr_set_d(exponent.get(), layer_constants.exponent[b], MPFR_RNDN);
      mpfr_pow(exact.get(), ratio.get(), exponent.get(), MPFR_RNDN);
      mpfr_mul_d(exact.get(), exact.get(), base_pressures[b], MPFR_RNDN);
      const double off = std::fabs(ulps_off(s.pressure, exact.get()));
      ASSERT_LE(off, 0.68) << "layer " << b << " at " << h << " m'";
      worst = std::fmax(worst, off);
    }
    RecordProperty("worst_ulps_layer_" + std::to_string(b), std::to_string(worst));
  }
}

TEST(LowerPressureMpfr, BaseTemperatureLogarithmsAreHeadsOfTwentyThreeBitsAndTheRest) {
  for (std::size_t b = 0; b < layer_count; ++b) {
    SCOPED_TRACE(b);
    const double hi = log_base_temperature[b].hi;
    const double lo = log_base_temperature[b].lo;
    EXPECT_EQ(std::fmod(hi, 0x1p-23), 0.0);
    EXPECT_GE(hi, 4.0);
    EXPECT_LT(hi, 8.0);
    Big exact, sum;
    mpfr_set_d(exact.get(), layers[b].temperature, MPFR_RNDN);
    mpfr_log(exact.get(), exact.get(), MPFR_RNDN);
    mpfr_set_d(sum.get(), hi, MPFR_RNDN);
    mpfr_add_d(sum.get(), sum.get(), lo, MPFR_RNDN);
    mpfr_sub(sum.get(), sum.get(), exact.get(), MPFR_RNDN);
    EXPECT_LE(std::fabs(mpfr_get_d(sum.get(), MPFR_RNDN)), 0x1p-76);
  }
}

}  // namespace

// The upper atmosphere as integrals: the state the standard integrates
// upward from 86 km, its derivative (the integrands, which are the exact
// derivatives of the logarithms of the number densities), and the number
// densities that follow from a state. Internal to the library.
#ifndef USSA76_UPPER_INTEGRANDS_H
#define USSA76_UPPER_INTEGRANDS_H

#include "ussa76/upper/air.h"
#include "ussa76/upper/temperature.h"

namespace ussa76::detail::upper {

// y = [I_N2, I_O, I_O2, I_Ar, I_He, G, F]: I_i = integral from 86 km of
// species i's integrand, so n_i = n_i(86 km) (T7/T) exp(-I_i); G and F are
// hydrogen's integrals from 150 km (both 0 below it).
enum Integral : int { hydrogen_g = He + 1, hydrogen_f, integral_count };
static_assert(hydrogen_g == 5, "the five diffused species come first");

struct Integrals {
  double v[integral_count];
};

// Which formulas hold; the standard takes them from a step's midpoint, so
// that no step mixes two.
struct Regime {
  bool background_weights;  // above 100 km: N2 its own weight, M-bar the background's
  bool hydrogen;     // above 150 km: G and F grow
  bool flux;         // 150..500 km: hydrogen's flux integral F grows
  TemperatureSegment temperature;
};
Regime regime_at(double z_mid) noexcept;

// Hydrogen's values at 500 km, which its density everywhere refers to.
struct HydrogenTop {
  double t11;         // K, temperature at 500 km
  double g11;         // G(500 km)
  double f11;         // F(500 km), 1/m^3
  double flux_scale;  // exp(-G(500 km))
};
HydrogenTop hydrogen_top(double t11, double g11, double f11) noexcept;

// dy/dz at geometric altitude z (m) in state y, 1/m (F: 1/m^4).
Integrals integrands(double z, const Integrals& y, const Regime& regime,
                     double t11) noexcept;

// Number densities at z from the state there and the temperature t(z);
// n_H is 0 below 150 km and needs `top` from 150 km up.
UpperAir upper_densities(double z, double t, const Integrals& y,
                         const HydrogenTop& top) noexcept;

}  // namespace ussa76::detail::upper

#endif  // USSA76_UPPER_INTEGRANDS_H

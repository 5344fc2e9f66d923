// The integrands of the upper atmosphere's species and the number densities
// that follow from their integrals.
#include "ussa76/upper/integrands.h"

#include <cmath>

#include "ussa76/altitude.h"
#include "ussa76/elementary.h"
#include "ussa76/upper/constants.h"
#include "ussa76/upper/transport.h"

namespace ussa76::detail::upper {

namespace {

// n_i = n_i(86 km) (T7/T) exp(-I_i): the 1/T dT/dZ term common to every
// species' integrand is integrated exactly into the factor T7/T.
double diffused_density(Species i, double t, const Integrals& y) noexcept {
  return n_at_z7[i] * (t7 / t) * elementary::exp(-y.v[i]);
}

// (T ratio)^(1 + alpha_H) for hydrogen, whose exponent is 3/4: two square
// roots (each correctly rounded) in place of a general power, a third of
// its cost.
static_assert(1.0 + alpha_h == 0.75, "hydrogen's temperature exponent is 3/4");
double hydrogen_temperature_factor(double ratio) noexcept {
  const double root = std::sqrt(ratio);
  return root * std::sqrt(root);
}

}  // namespace

Regime regime_at(double z_mid) noexcept {
  const bool hydrogen = z_mid > z_h;
  return {z_mid > z_mix, hydrogen, hydrogen && z_mid < z11,
          temperature_segment(z_mid)};
}

HydrogenTop hydrogen_top(double t11, double g11, double f11) noexcept {
  return {t11, g11, f11, elementary::exp(-g11)};
}

Integrals integrands(double z, const Integrals& y, const Regime& regime,
                     double t11) noexcept {
  const UpperTemperature temp = upper_temperature(z, regime.temperature);
  const double t = temp.t;
  const double g = gravity_at(z);
  const double g_rt = g / (gas_constant * t);
  const double dlnt_dz = 1.0 / t * temp.dt_dz;

  double n[He + 1];
  for (int i = N2; i <= He; ++i) n[i] = diffused_density(Species(i), t, y);

  Integrals dy{};
  // N2 diffuses in nothing: below 100 km it moves with the mixed air.
  const double m_n2 = species_molar_mass[N2];
  dy.v[N2] = g * (regime.background_weights ? m_n2 : M0) / (gas_constant * t);

  // O and O2 diffuse through N2; Ar and He through N2, O and O2.
  const double n_light = n[N2];
  const double n_heavy = n[N2] + n[O] + n[O2];
  const double m_light = regime.background_weights ? m_n2 : M0;
  const double m_heavy =
      regime.background_weights
          ? (n[N2] * species_molar_mass[N2] + n[O] * species_molar_mass[O] +
             n[O2] * species_molar_mass[O2]) / n_heavy
          : M0;
  const double k = eddy_diffusion(z);
  for (int s = O; s <= He; ++s) {
    const Species i = Species(s);
    const double m_i = species_molar_mass[i];
    const double alpha = i == He ? alpha_he : 0.0;
    const double phi = vertical_transport(i, z);
    if (k == 0.0) {
      // No eddy mixing: pure diffusive equilibrium plus transport.
      dy.v[i] = g * m_i / (gas_constant * t) + alpha * dlnt_dz + phi;
      continue;
    }
    const bool light = i == O || i == O2;
    const double d = molecular_diffusion(i, t, light ? n_light : n_heavy);
    const double m_bar = light ? m_light : m_heavy;
    dy.v[i] = g_rt * (d * m_i + k * m_bar) / (d + k) +
              alpha * (d / (d + k)) * dlnt_dz + phi;
  }

  if (regime.hydrogen) {
    dy.v[hydrogen_g] = g * species_molar_mass[H] / (gas_constant * t);
    if (regime.flux) {
      const double n_all = n[N2] + n[O] + n[O2] + n[Ar] + n[He];
      const double d_h = molecular_diffusion(H, t, n_all);
      dy.v[hydrogen_f] = h_flux / d_h * hydrogen_temperature_factor(t / t11) *
                         elementary::exp(y.v[hydrogen_g]);
    }
  }
  return dy;
}

UpperAir upper_densities(double z, double t, const Integrals& y,
                         const HydrogenTop& top) noexcept {
  UpperAir air{t, {}};
  for (int i = N2; i <= He; ++i) air.n[i] = diffused_density(Species(i), t, y);
  if (z < z_h) {
    air.n[H] = 0.0;
    return air;
  }
  // tau(Z) = G(Z) - G(500 km); below 500 km the flux integral from Z to
  // 500 km adds exp(-G(500 km)) (F(500 km) - F(Z)).
  const double tau = y.v[hydrogen_g] - top.g11;
  double n_h = n_h_at_z11;
  if (z < z11) n_h += top.flux_scale * (top.f11 - y.v[hydrogen_f]);
  air.n[H] = n_h * hydrogen_temperature_factor(top.t11 / t) * elementary::exp(-tau);
  return air;
}

}  // namespace ussa76::detail::upper

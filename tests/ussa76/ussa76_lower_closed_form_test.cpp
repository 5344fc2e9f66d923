// The lower atmosphere against an independent recomputation of the
// standard's closed-form equations, at every layer boundary, in the middle
// of every layer, and at every entry (and midpoint) of the 80-86 km
// molecular-weight table: every quantity to 1e-12 relative.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/ussa76/support.h"

namespace {

// The standard's constants and layers, copied here on purpose: the test
// must not share the library's tables.
constexpr double g0 = 9.80665, r0 = 6356766.0, Rstar = 8314.32, M0 = 28.9644;
constexpr double NA = 6.022169e26, sigma = 3.65e-10, gamma_air = 1.40;
constexpr double beta = 1.458e-6, S = 110.4, Ck = 2.64638e-3;
constexpr double pi = 3.14159265358979323846;
// About 0.0341632 K/m. Divided by a lapse rate it is the dimensionless exponent of the pressure
// power law; multiplied by dh/T it is the exponent of the isothermal layers.
constexpr double G = g0 * M0 / Rstar;

constexpr double kBase[] = {0, 11000, 20000, 32000, 47000, 51000, 71000};
constexpr double kLapse[] = {-0.0065, 0, 0.001, 0.0028, 0, -0.0028, -0.002};
constexpr int kLayers = 7;
constexpr double kTop = 84852.0;  // m', the standard's top of the last layer

// Ratio of molar mass to M0 every 500 m of geometric altitude from 80 to 86 km, so 13 entries
// bound 12 intervals.
constexpr double kRatio[] = {1.000000, 0.999996, 0.999989, 0.999971, 0.999941,
                             0.999909, 0.999870, 0.999829, 0.999786, 0.999741,
                             0.999694, 0.999641, 0.999579};

struct Expected {
  double T, TM, p, rho, g, M, Hp, sw, n, V, nu, L, a, mu, eta, k;
};

// Linear interpolation in geometric metres: at 80250 m, x is 0.5 and i is 0, giving 1 - 0.5 *
// 0.000004 = 0.999998.
double ratio_at(double z) {
  if (z <= 80000.0) return 1.0;
  const double x = (z - 80000.0) / 500.0;
  int i = static_cast<int>(x);
  // At 86000 m x is 12, and i + 1 would index past the table; held at 11, the fraction becomes 1
  // and the last entry comes out.
  if (i > 11) i = 11;
  return kRatio[i] + (kRatio[i + 1] - kRatio[i]) * (x - i);
}

// Takes geopotential metres. Below sea level the loop never advances, so layer 0 is extended
// downward with a negative height above its base.
Expected standard_at(double h) {
  // Walk the layers up from sea level: base temperature and pressure of
  // each in turn.
  double tb = 288.15, pb = 101325.0;
  int b = 0;
  // With >= an altitude exactly on a base belongs to the layer above it: at 11000 the walk ends
  // with b = 1 and tb = 288.15 - 71.5 = 216.65 K. The last layer has no upper limit, which the
  // point just below 86 km needs, lying about 0.05 m' above kTop.
  while (b + 1 < kLayers && h >= kBase[b + 1]) {
    const double dh = kBase[b + 1] - kBase[b];
    const double t_top = tb + kLapse[b] * dh;
    // The power law would divide by a zero lapse rate, hence the exponential for isothermal
    // layers. Both forms need the temperature at the base being left, so tb may change only after
    // this line.
    pb = kLapse[b] == 0 ? pb * std::exp(-G * dh / tb) : pb * std::pow(tb / t_top, G / kLapse[b]);
    tb = t_top;
    ++b;
  }
  Expected e{};
  const double z = r0 * h / (r0 - h);
  e.TM = tb + kLapse[b] * (h - kBase[b]);
  e.p = kLapse[b] == 0 ? pb * std::exp(-G * (h - kBase[b]) / tb)
                       : pb * std::pow(tb / e.TM, G / kLapse[b]);
  const double ratio = ratio_at(z);
  e.M = M0 * ratio;
  e.T = e.TM * ratio;
  // M0 with TM equals M with T, because both carry the same ratio.
  e.rho = e.p * M0 / (Rstar * e.TM);
  e.g = g0 * std::pow(r0 / (r0 + z), 2);
  e.Hp = Rstar * e.T / (e.M * e.g);
  e.sw = e.rho * e.g;
  e.n = NA * e.p / (Rstar * e.T);
  e.V = std::sqrt(8 * Rstar * e.T / (pi * e.M));
  // Needs n from above, and the collision frequency below needs this length.
  e.L = 1 / (std::sqrt(2.0) * pi * sigma * sigma * e.n);
  e.nu = e.V / e.L;
  e.a = std::sqrt(gamma_air * Rstar * e.T / e.M);
  e.mu = beta * std::pow(e.T, 1.5) / (e.T + S);
  e.eta = e.mu / e.rho;
  e.k = Ck * std::pow(e.T, 1.5) / (e.T + 245.4 * std::pow(10.0, -12.0 / e.T));
  return e;
}

// Geopotential altitudes to check, each with what it is.
std::vector<std::pair<double, std::string>> altitudes() {
  std::vector<std::pair<double, std::string>> h;
  h.push_back({r0 * -5000.0 / (r0 - 5000.0), "-5 km geometric"});
  for (int b = 0; b < kLayers; ++b) {
    h.push_back({kBase[b], "base of layer " + std::to_string(b)});
    const double top = b + 1 < kLayers ? kBase[b + 1] : kTop;
    h.push_back({0.5 * (kBase[b] + top), "middle of layer " + std::to_string(b)});
  }
  h.push_back({kTop, "the standard's top of the last layer"});
  for (int i = 0; i < 12; ++i) {
    // The half steps land midway between entries, where a wrong interpolation shows most clearly.
    for (double half : {0.0, 250.0}) {
      const double z = 80000.0 + 500.0 * i + half;
      h.push_back({r0 * z / (r0 + z), "molecular-weight table at Z " + std::to_string(z)});
    }
  }
  // The lower atmosphere stops short of 86 km, so the largest double below it stands for the upper
  // end.
  const double below86 = std::nextafter(86000.0, 0.0);
  h.push_back({r0 * below86 / (r0 + below86), "just below 86 km"});
  return h;
}

TEST(Ussa76LowerAtmosphere, AgreesWithTheClosedFormEverywhereToOnePartInATrillion) {
  constexpr double kTolerance = 1e-12;
  for (const auto& [h, what] : altitudes()) {
    SCOPED_TRACE(what + ", H = " + std::to_string(h));
    const ussa76::State s = ussa76::at_geopotential(h);
    ASSERT_EQ(s.status, ussa76::Status::ok);
    const Expected e = standard_at(h);
    const struct {
      const char* name;
      double got, expected;
    } rows[] = {
        {"T", s.temperature, e.T},
        {"TM", s.molecular_temperature, e.TM},
        {"p", s.pressure, e.p},
        {"rho", s.density, e.rho},
        {"g", s.gravity, e.g},
        {"M", s.molar_mass, e.M},
        {"Hp", s.scale_height, e.Hp},
        {"sw", s.specific_weight, e.sw},
        {"n", s.number_density, e.n},
        {"V", s.mean_particle_speed, e.V},
        {"nu", s.collision_frequency, e.nu},
        {"L", s.mean_free_path, e.L},
        {"a", s.speed_of_sound, e.a},
        {"mu", s.dynamic_viscosity, e.mu},
        {"eta", s.kinematic_viscosity, e.eta},
        {"k", s.thermal_conductivity, e.k},
    };
    for (const auto& r : rows) {
      EXPECT_LE(ussa76_test::relative_difference(r.got, r.expected), kTolerance)
          << r.name << ": " << r.got << " vs " << r.expected;
    }
    EXPECT_EQ(s.geopotential_altitude, h);
    // An absolute bound, since Z is 0 at the base of layer 0.
    EXPECT_NEAR(s.geometric_altitude, r0 * h / (r0 - h), 1e-9);
  }
}

}  // namespace

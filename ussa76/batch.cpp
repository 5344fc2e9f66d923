// The batch calls: many altitudes into columns. Below 86 km the layer
// formulas run as one loop without branches over a chunk of altitudes,
// which the compiler vectorises (the exp, log and pow are the library's own
// plain arithmetic, inline; each choice a select), writing only the groups
// of quantities asked for into a chunk of columns on the stack; the columns
// asked for are then copied out. Every other element (above 86 km, out of
// range, NaN) is the single call's State. The formulas are the single
// call's, operation for operation, so each element has the same bits.
// The loop is to vectorise in every build that compiles this file (the
// library's, the Python module's), whatever its -O level: GCC's
// vectoriser with its full cost model, and square roots without errno
// (their arguments are positive; the results are the same IEEE roots), and
// selects that assume no floating-point trap is enabled (none is).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("tree-vectorize", "vect-cost-model=dynamic", "no-math-errno", \
                     "no-trapping-math")
#endif

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "ussa76/altitude.h"
#include "ussa76/constants.h"
#include "ussa76/derived.h"
#include "ussa76/elementary.h"
#include "ussa76/lower_formulas.h"
#include "ussa76/lower_layers.h"
#include "ussa76/ussa76.h"


// AVX-512 (x86-64-v4: eight doubles a vector, about a fifth faster than
// AVX2 here) or AVX2 where the processor has it, chosen when the program
// starts (an ifunc, by the processor's features); the default build
// otherwise. None fuses a multiply and an add: the build keeps
// -ffp-contract=off, so each gives the same bits.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__ELF__)
#define USSA76_BATCH_CLONES __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define USSA76_BATCH_CLONES
#endif

namespace ussa76 {
namespace {

using namespace detail;
namespace elementary = detail::elementary;

constexpr std::size_t chunk = 64;

// The layers' columns, as arrays of doubles a vector loop can gather from.
struct LayerColumns {
  double base[layer_count];
  double lapse_rate[layer_count];
  double temperature[layer_count];
};
constexpr LayerColumns make_layer_columns() {
  LayerColumns c{};
  for (std::size_t b = 0; b < layer_count; ++b) {
    c.base[b] = layers[b].base;
    c.lapse_rate[b] = layers[b].lapse_rate;
    c.temperature[b] = layers[b].temperature;
  }
  return c;
}
constexpr LayerColumns layer_columns = make_layer_columns();

// One chunk of columns, by Quantity.
struct Chunk {
  double v[quantity_count][chunk];
};

// exp for the loop: its arguments here are within ±700 (-27.6/T for the
// conductivity), where exp_of_sum_in_range has exp's bits.
USSA76_ELEMENTARY_INLINE double exp_in_range(double x) noexcept {
  return elementary::exp_of_sum_in_range(x, 0.0);
}

constexpr std::size_t index(Quantity q) { return static_cast<std::size_t>(q); }

// a where `first`, else b, by their bits: GCC would otherwise move the work
// of the one not taken into a branch, which its vectoriser refuses.
inline __attribute__((always_inline)) double choose(bool first, double a, double b) noexcept {
  const std::uint64_t mask = std::uint64_t{0} - static_cast<std::uint64_t>(first);
  return elementary::from_bits((elementary::bits_of(a) & mask) |
                               (elementary::bits_of(b) & ~mask));
}

// The lower atmosphere at z (m) and h (m') for i < m, the quantities of
// lower_state with no offset: the basis always (gravity and the number
// density where asked, as the kinetic quantities need them), the kinetic
// and transport quantities where asked. z and h must be in the lower
// atmosphere's range.
template <bool kinetic, bool transport, bool gravity_and_number>
inline __attribute__((always_inline)) void lower_body(const double* __restrict z,
                                                      const double* __restrict h, std::size_t m,
                                                      Chunk& __restrict c) noexcept {
  constexpr double last_interval = static_cast<double>(molar_ratio_count - 2);
  for (std::size_t i = 0; i < m; ++i) {
    const double zi = z[i];
    const double hi = h[i];
    // The layer, counted as layer_of does.
    static_assert(layer_count == 7, "the count below names every base above layer 0");
    using Index = std::uint64_t;  // gathers take 64-bit indices
    const Index b = Index{hi >= layers[1].base} + Index{hi >= layers[2].base} +
                    Index{hi >= layers[3].base} + Index{hi >= layers[4].base} +
                    Index{hi >= layers[5].base} + Index{hi >= layers[6].base};
    const double base = layer_columns.base[b];
    const double lapse = layer_columns.lapse_rate[b];
    const double base_temperature = layer_columns.temperature[b];
    const double tm = base_temperature + lapse * (hi - base);
    // pow(TM_b/TM, G/L) where L != 0, exp(-G·(H - H_b)/TM_b) where L = 0:
    // both are exp of a sum, pow's from elementary::log_product, within
    // ±20 (|G/L| <= 35, TM_b/TM within [0.6, 1.6], |H - H_b| <= 20 km).
    const DoubleDouble power =
        elementary::log_product(base_temperature / tm, layer_constants.exponent[b]);
    const double isothermal = -hydrostatic_constant * (hi - base) / base_temperature;
    const bool sloped = lapse != 0.0;
    const double pressure =
        base_pressures[b] *
        elementary::exp_of_sum_in_range(choose(sloped, power.hi, isothermal),
                                         choose(sloped, power.lo, 0.0));
    // M/M0 as molar_ratio_at gives it (clamped below too, where it is unused).
    const double position = (zi - molar_ratio_start) / molar_ratio_step;
    double x = choose(position < last_interval, position, last_interval);
    x = choose(x > 0.0, x, 0.0);
    const int whole = static_cast<int>(x);
    const Index j = static_cast<Index>(whole);
    const double z_j = molar_ratio_start + molar_ratio_step * static_cast<double>(whole);
    const double above = molar_ratios[j] + (molar_ratios[j + 1] - molar_ratios[j]) *
                                               ((zi - z_j) / molar_ratio_step);
    const double ratio = choose(zi > molar_ratio_start, above, 1.0);
    // lower_state_of with no offset.
    const double molar_mass = M0 * ratio;
    const double temperature = tm * ratio;
    const double density = pressure * M0 / (gas_constant * tm);
    c.v[index(Quantity::Z)][i] = zi;
    c.v[index(Quantity::H)][i] = hi;
    c.v[index(Quantity::T)][i] = temperature;
    c.v[index(Quantity::TM)][i] = tm;
    c.v[index(Quantity::p)][i] = pressure;
    c.v[index(Quantity::rho)][i] = density;
    c.v[index(Quantity::M)][i] = molar_mass;
    static_assert(!kinetic || gravity_and_number, "the kinetic quantities need both");
    [[maybe_unused]] double number_density = 0.0;
    [[maybe_unused]] double gravity = 0.0;
    if constexpr (gravity_and_number) {
      number_density = avogadro * pressure / (gas_constant * temperature);
      gravity = gravity_at(zi);
      c.v[index(Quantity::g)][i] = gravity;
      c.v[index(Quantity::n)][i] = number_density;
    }
    if constexpr (kinetic) {
      const KineticQuantities q =
          kinetic_quantities(temperature, molar_mass, density, number_density, gravity);
      c.v[index(Quantity::Hp)][i] = q.scale_height;
      c.v[index(Quantity::sw)][i] = q.specific_weight;
      c.v[index(Quantity::V)][i] = q.mean_particle_speed;
      c.v[index(Quantity::nu)][i] = q.collision_frequency;
      c.v[index(Quantity::L)][i] = q.mean_free_path;
    }
    if constexpr (transport) {
      const TransportQuantities q =
          transport_quantities_with<exp_in_range>(temperature, molar_mass, density);
      c.v[index(Quantity::a)][i] = q.speed_of_sound;
      c.v[index(Quantity::mu)][i] = q.dynamic_viscosity;
      c.v[index(Quantity::eta)][i] = q.kinematic_viscosity;
      c.v[index(Quantity::k)][i] = q.thermal_conductivity;
    }
  }
}

// Each choice of groups, its own loop (the names: what they add to the
// basis of Z, H, T, TM, p, rho and M).
USSA76_BATCH_CLONES void lower_basis(const double* z, const double* h, std::size_t m,
                                     Chunk& c) noexcept {
  lower_body<false, false, false>(z, h, m, c);
}
USSA76_BATCH_CLONES void lower_gravity(const double* z, const double* h, std::size_t m,
                                       Chunk& c) noexcept {
  lower_body<false, false, true>(z, h, m, c);
}
USSA76_BATCH_CLONES void lower_kinetic(const double* z, const double* h, std::size_t m,
                                       Chunk& c) noexcept {
  lower_body<true, false, true>(z, h, m, c);
}
USSA76_BATCH_CLONES void lower_transport(const double* z, const double* h, std::size_t m,
                                         Chunk& c) noexcept {
  lower_body<false, true, false>(z, h, m, c);
}
USSA76_BATCH_CLONES void lower_gravity_transport(const double* z, const double* h,
                                                 std::size_t m, Chunk& c) noexcept {
  lower_body<false, true, true>(z, h, m, c);
}
USSA76_BATCH_CLONES void lower_all(const double* z, const double* h, std::size_t m,
                                   Chunk& c) noexcept {
  lower_body<true, true, true>(z, h, m, c);
}

bool asked_any(const Columns& out, std::initializer_list<Quantity> qs) noexcept {
  for (Quantity q : qs) {
    if (out.quantity[index(q)] != nullptr) return true;
  }
  return false;
}

// The single call's State written into element i of the columns asked for.
void write_state(const State& s, std::size_t i, const Columns& out) noexcept {
  const QuantityRange table = quantities();
  for (std::size_t q = 0; q < quantity_count; ++q) {
    if (out.quantity[q] != nullptr) out.quantity[q][i] = s.*(table[q].field);
  }
  if (out.status != nullptr) out.status[i] = s.status;
}

// The geometric altitude, the single call for one element, and whether an
// element goes through the chunk's loop, for either kind of input altitude.
// Which geometric altitudes of a chunk are in the lower atmosphere, with
// their geopotential altitudes; without a branch, so that the loop
// vectorises. An element outside gets z = h = 0, a harmless altitude,
// replaced by the single call's State afterwards.
USSA76_BATCH_CLONES void geometric_inputs(const double* __restrict metres, std::size_t m,
                                          double* __restrict z, double* __restrict h,
                                          bool* __restrict lower) noexcept {
  for (std::size_t i = 0; i < m; ++i) {
    // As at_geometric: NaN fails every comparison.
    const bool inside = (metres[i] >= min_altitude) & (metres[i] < upper_boundary);
    lower[i] = inside;
    const double zi = choose(inside, metres[i], 0.0);
    z[i] = zi;
    h[i] = geopotential_from_geometric(zi);
  }
}

struct ByGeometric {
  static void lower_all(const double* metres, std::size_t m, double* z, double* h,
                        bool* lower) noexcept {
    geometric_inputs(metres, m, z, h, lower);
  }
  static State single(double metres) noexcept { return ussa76::at_geometric(metres); }
};

struct ByGeopotential {
  static void lower_all(const double* metres, std::size_t m, double* z, double* h,
                        bool* lower) noexcept {
    for (std::size_t i = 0; i < m; ++i) {
      lower[i] = ByGeopotential::lower(metres[i], &z[i], &h[i]);
      if (!lower[i]) z[i] = h[i] = 0.0;  // a harmless altitude, replaced below
    }
  }
  static bool lower(double metres, double* z, double* h) noexcept {
    constexpr double min_geopotential = geopotential_from_geometric(min_altitude);
    constexpr double max_geopotential = geopotential_from_geometric(max_altitude);
    if (!(metres >= min_geopotential && metres <= max_geopotential)) return false;
    const double g = std::fmin(std::fmax(geometric_from_geopotential(metres), min_altitude),
                               max_altitude);
    if (!(g < upper_boundary)) return false;
    *z = g;
    *h = metres;
    return true;
  }
  static State single(double metres) noexcept { return ussa76::at_geopotential(metres); }
};

template <typename By>
void batch(const double* metres, std::size_t n, const Columns& out) noexcept {
  const bool kinetic = asked_any(out, {Quantity::Hp, Quantity::sw, Quantity::V, Quantity::nu,
                                       Quantity::L});
  const bool transport = asked_any(out, {Quantity::a, Quantity::mu, Quantity::eta, Quantity::k});
  const bool gravity = kinetic || asked_any(out, {Quantity::g, Quantity::n});
  Chunk c;
  double z[chunk];
  double h[chunk];
  bool lower[chunk];
  for (std::size_t start = 0; start < n; start += chunk) {
    const std::size_t m = n - start < chunk ? n - start : chunk;
    const double* in = metres + start;
    By::lower_all(in, m, z, h, lower);
    if (kinetic && transport) {
      lower_all(z, h, m, c);
    } else if (kinetic) {
      lower_kinetic(z, h, m, c);
    } else if (transport) {
      (gravity ? lower_gravity_transport : lower_transport)(z, h, m, c);
    } else {
      (gravity ? lower_gravity : lower_basis)(z, h, m, c);
    }
    for (std::size_t q = 0; q < quantity_count; ++q) {
      double* column = out.quantity[q];
      if (column == nullptr) continue;
      if (q >= index(Quantity::nN2)) {
        for (std::size_t i = 0; i < m; ++i) column[start + i] = State::nan;
      } else {
        std::memcpy(column + start, c.v[q], m * sizeof(double));
      }
    }
    if (out.status != nullptr) {
      for (std::size_t i = 0; i < m; ++i) out.status[start + i] = Status::ok;
    }
    for (std::size_t i = 0; i < m; ++i) {
      if (!lower[i]) write_state(By::single(in[i]), start + i, out);
    }
  }
}

}  // namespace

void at_geometric(const double* metres, std::size_t n, const Columns& out) noexcept {
  batch<ByGeometric>(metres, n, out);
}

void at_geopotential(const double* metres, std::size_t n, const Columns& out) noexcept {
  batch<ByGeopotential>(metres, n, out);
}

}  // namespace ussa76

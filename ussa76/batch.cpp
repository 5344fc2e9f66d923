// The batch calls: many altitudes into columns. Below 86 km the layer
// formulas run as loops without branches over a chunk of altitudes, which
// the compiler vectorises (the exp, log and pow are the library's own plain
// arithmetic, inline; each choice a select): T, TM, p, rho and M first,
// then gravity and the number density, the kinetic and the transport
// quantities only where asked, each loop writing straight into the columns
// asked for and into a chunk on the stack for what is only needed on the
// way. A chunk whose altitudes all lie in one layer (any sorted grid, for
// most of its chunks) runs a loop with that layer's constants held and only
// its own formula, sloped or isothermal; one wholly below 80 km leaves out
// the molecular weights (M/M0 is 1 there). Every other element (above
// 86 km, out of range, NaN) is the single call's State. The formulas are the
// single call's, operation for operation, so each element has the same bits.
// The loops are to vectorise in every build that compiles this file (the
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
#include "ussa76/sloped_pressure.h"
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

// A chunk of every column, where the quantities not asked for (and those
// the others are built from) are written.
struct Scratch {
  double v[quantity_count][chunk];
};

// exp for the loop: its arguments here are within ±700 (-27.6/T for the
// conductivity, and an isothermal layer's exponent within ±17 for any
// layer's constants and h), where exp_of_sum_in_range has exp's bits.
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

// A chunk's geometric and geopotential altitudes, in the lower atmosphere;
// an element outside it (above 86 km, out of range, NaN) gets z = h = 0, a
// harmless altitude whose values are replaced by the single call's State
// afterwards.
struct ChunkInputs {
  double z[chunk];
  double h[chunk];
  std::uint8_t lower[chunk];  // 1 where lower (a byte: a bool read stops the vectoriser)
  std::uint64_t layer[chunk];  // gathers take 64-bit indices
};

// What the chunk's lower elements have in common, which picks its loop.
struct ChunkSummary {
  std::size_t lower_count;
  std::uint64_t layers_seen;  // bit b set where a lower element is in layer b
  bool above_ratio_start;     // some z > molar_ratio_start (M/M0 not 1)
};

// Each element's layer, counted as layer_of does, and the summary; without
// a branch, so that the loop vectorises (the layers seen as bits of one
// word: an OR, where a least and a greatest layer would not vectorise).
USSA76_BATCH_CLONES ChunkSummary summarise(ChunkInputs& __restrict in, std::size_t m) noexcept {
  static_assert(layer_count == 7, "the count below names every base above layer 0");
  std::uint64_t lower_count = 0;
  std::uint64_t seen = 0;
  std::uint64_t above = 0;
  for (std::size_t i = 0; i < m; ++i) {
    const double hi = in.h[i];
    const std::uint64_t b =
        std::uint64_t{hi >= layers[1].base} + std::uint64_t{hi >= layers[2].base} +
        std::uint64_t{hi >= layers[3].base} + std::uint64_t{hi >= layers[4].base} +
        std::uint64_t{hi >= layers[5].base} + std::uint64_t{hi >= layers[6].base};
    in.layer[i] = b;
    const std::uint64_t lower = in.lower[i];
    lower_count += lower;
    seen |= lower << b;
    above |= std::uint64_t{in.z[i] > molar_ratio_start};
  }
  return {static_cast<std::size_t>(lower_count), seen, above != 0};
}

// How a chunk's loop finds its layers: each element's own (gathered), or
// one layer for the whole chunk, sloped or isothermal, whose constants the
// loop holds in registers and whose other formula it leaves out.
enum class Layers { mixed, one_sloped, one_isothermal };

// T, TM, p, rho and M of the lower atmosphere at z (m) and h (m') for
// i < m, as lower_state gives them with no offset, operation for
// operation. With `ratio` false no z exceeds molar_ratio_start, where
// M/M0 is 1 and T = TM, M = M0 exactly. In a one-layer loop, `one` is the
// layer.
template <Layers kind, bool ratio>
inline __attribute__((always_inline)) void basis_body(
    const ChunkInputs& __restrict in, std::uint64_t one, std::size_t m,
    double* __restrict tm_out, double* __restrict t_out, double* __restrict p_out,
    double* __restrict rho_out, double* __restrict mm_out) noexcept {
  constexpr double last_interval = static_cast<double>(molar_ratio_count - 2);
  for (std::size_t i = 0; i < m; ++i) {
    const double zi = in.z[i];
    const double hi = in.h[i];
    const std::uint64_t b = kind == Layers::mixed ? in.layer[i] : one;
    const double base = layer_columns.base[b];
    const double lapse = layer_columns.lapse_rate[b];
    const double base_temperature = layer_columns.temperature[b];
    const double tm = base_temperature + lapse * (hi - base);
    // (TM_b/TM)^(G/L) from the layer's table where L != 0 (sloped_pressure),
    // P_b·exp(-G·(H - H_b)/TM_b) where L = 0, as in_layer computes them; a
    // mixed chunk computes both and keeps its layer's.
    double pressure;
    if constexpr (kind == Layers::one_isothermal) {
      pressure = base_pressures[b] *
                 exp_in_range(-hydrostatic_constant * (hi - base) / base_temperature);
    } else {
      pressure = sloped_pressure(b, tm);
      if constexpr (kind == Layers::mixed) {
        const double isothermal =
            base_pressures[b] *
            exp_in_range(-hydrostatic_constant * (hi - base) / base_temperature);
        pressure = choose(lapse != 0.0, pressure, isothermal);
      }
    }
    // M/M0 as molar_ratio_at gives it (clamped below too, where it is unused).
    double molar_mass = M0;
    double temperature = tm;
    if constexpr (ratio) {
      const double position = (zi - molar_ratio_start) / molar_ratio_step;
      double x = choose(position < last_interval, position, last_interval);
      x = choose(x > 0.0, x, 0.0);
      const int whole = static_cast<int>(x);
      const std::uint64_t j = static_cast<std::uint64_t>(whole);
      const double z_j = molar_ratio_start + molar_ratio_step * static_cast<double>(whole);
      const double above = molar_ratios[j] + (molar_ratios[j + 1] - molar_ratios[j]) *
                                                 ((zi - z_j) / molar_ratio_step);
      const double ratio_value = choose(zi > molar_ratio_start, above, 1.0);
      molar_mass = M0 * ratio_value;
      temperature = tm * ratio_value;
    }
    tm_out[i] = tm;
    t_out[i] = temperature;
    p_out[i] = pressure;
    rho_out[i] = pressure * M0 / (gas_constant * tm);
    mm_out[i] = molar_mass;
  }
}

using BasisLoop = void (*)(const ChunkInputs&, std::uint64_t, std::size_t, double*, double*,
                           double*, double*, double*) noexcept;

// Each kind of chunk, its own loop. Only layer 6 (71 to 84.852 km', sloped)
// reaches above molar_ratio_start.
#define USSA76_BASIS_LOOP(name, kind, ratio)                                                 \
  USSA76_BATCH_CLONES void name(const ChunkInputs& in, std::uint64_t one, std::size_t m,     \
                                double* tm, double* t, double* p, double* rho,               \
                                double* mm) noexcept {                                       \
    basis_body<kind, ratio>(in, one, m, tm, t, p, rho, mm);                                  \
  }
USSA76_BASIS_LOOP(basis_mixed_ratio, Layers::mixed, true)
USSA76_BASIS_LOOP(basis_mixed, Layers::mixed, false)
USSA76_BASIS_LOOP(basis_sloped_ratio, Layers::one_sloped, true)
USSA76_BASIS_LOOP(basis_sloped, Layers::one_sloped, false)
USSA76_BASIS_LOOP(basis_isothermal, Layers::one_isothermal, false)
#undef USSA76_BASIS_LOOP

// The one layer of a chunk whose lower elements are all in one, else
// layer_count.
std::uint64_t one_layer(const ChunkSummary& s) noexcept {
  std::uint64_t b = 0;
  while (b < layer_count && s.layers_seen != std::uint64_t{1} << b) ++b;
  return b;
}

BasisLoop basis_loop(const ChunkSummary& s, std::uint64_t one) noexcept {
  if (one < layer_count) {
    if (layers[one].lapse_rate == 0.0) return basis_isothermal;
    return s.above_ratio_start ? basis_sloped_ratio : basis_sloped;
  }
  return s.above_ratio_start ? basis_mixed_ratio : basis_mixed;
}

// Gravity and the number density, from z and the basis.
USSA76_BATCH_CLONES void gravity_and_number(const double* __restrict z,
                                            const double* __restrict pressure,
                                            const double* __restrict temperature, std::size_t m,
                                            double* __restrict g, double* __restrict n) noexcept {
  for (std::size_t i = 0; i < m; ++i) {
    n[i] = avogadro * pressure[i] / (gas_constant * temperature[i]);
    g[i] = gravity_at(z[i]);
  }
}

// The kinetic quantities, from the basis, gravity and the number density.
USSA76_BATCH_CLONES void kinetic(const double* __restrict t, const double* __restrict mm,
                                 const double* __restrict rho, const double* __restrict n,
                                 const double* __restrict g, std::size_t m,
                                 double* __restrict hp, double* __restrict sw,
                                 double* __restrict v, double* __restrict nu,
                                 double* __restrict l) noexcept {
  for (std::size_t i = 0; i < m; ++i) {
    const KineticQuantities q = kinetic_quantities(t[i], mm[i], rho[i], n[i], g[i]);
    hp[i] = q.scale_height;
    sw[i] = q.specific_weight;
    v[i] = q.mean_particle_speed;
    nu[i] = q.collision_frequency;
    l[i] = q.mean_free_path;
  }
}

// The transport quantities, from the basis.
USSA76_BATCH_CLONES void transport(const double* __restrict t, const double* __restrict mm,
                                   const double* __restrict rho, std::size_t m,
                                   double* __restrict a, double* __restrict mu,
                                   double* __restrict eta, double* __restrict k) noexcept {
  for (std::size_t i = 0; i < m; ++i) {
    const TransportQuantities q = transport_quantities_with<exp_in_range>(t[i], mm[i], rho[i]);
    a[i] = q.speed_of_sound;
    mu[i] = q.dynamic_viscosity;
    eta[i] = q.kinematic_viscosity;
    k[i] = q.thermal_conductivity;
  }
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
// element goes through the chunk's loop, for either kind of input altitude;
// without a branch for geometric altitudes, so that the loop vectorises.
USSA76_BATCH_CLONES void geometric_inputs(const double* __restrict metres, std::size_t m,
                                          ChunkInputs& __restrict in) noexcept {
  for (std::size_t i = 0; i < m; ++i) {
    // As at_geometric: NaN fails every comparison.
    const bool inside = (metres[i] >= min_altitude) & (metres[i] < upper_boundary);
    in.lower[i] = inside;
    const double zi = choose(inside, metres[i], 0.0);
    in.z[i] = zi;
    in.h[i] = geopotential_from_geometric(zi);
  }
}

struct ByGeometric {
  static void inputs(const double* metres, std::size_t m, ChunkInputs& in) noexcept {
    geometric_inputs(metres, m, in);
  }
  static State single(double metres) noexcept { return ussa76::at_geometric(metres); }
};

struct ByGeopotential {
  static void inputs(const double* metres, std::size_t m, ChunkInputs& in) noexcept {
    for (std::size_t i = 0; i < m; ++i) {
      in.lower[i] = ByGeopotential::lower(metres[i], &in.z[i], &in.h[i]);
      if (!in.lower[i]) in.z[i] = in.h[i] = 0.0;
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

// The chunks' loops write straight into the columns asked for, and into
// the scratch chunk for what is not asked for but needed on the way.
template <typename By>
void batch(const double* metres, std::size_t n, const Columns& out) noexcept {
  const bool kinetic_asked = asked_any(out, {Quantity::Hp, Quantity::sw, Quantity::V,
                                             Quantity::nu, Quantity::L});
  const bool transport_asked =
      asked_any(out, {Quantity::a, Quantity::mu, Quantity::eta, Quantity::k});
  const bool gravity_asked = kinetic_asked || asked_any(out, {Quantity::g, Quantity::n});
  Scratch scratch;
  ChunkInputs in;
  for (std::size_t start = 0; start < n; start += chunk) {
    const std::size_t m = n - start < chunk ? n - start : chunk;
    const double* from = metres + start;
    By::inputs(from, m, in);
    const ChunkSummary summary = summarise(in, m);
    // The altitudes the single call is to take, kept before any column is
    // written: `metres` may be one of the columns.
    double outside[chunk];
    if (summary.lower_count != m) std::memcpy(outside, from, m * sizeof(double));
    double* column[quantity_count];
    for (std::size_t q = 0; q < quantity_count; ++q) {
      column[q] = out.quantity[q] != nullptr ? out.quantity[q] + start : scratch.v[q];
    }
    const auto at = [&column](Quantity q) { return column[index(q)]; };
    if (summary.lower_count != 0) {
      const std::uint64_t one = one_layer(summary);
      basis_loop(summary, one)(in, one, m, at(Quantity::TM), at(Quantity::T), at(Quantity::p),
                               at(Quantity::rho), at(Quantity::M));
      if (gravity_asked) {
        gravity_and_number(in.z, at(Quantity::p), at(Quantity::T), m, at(Quantity::g),
                           at(Quantity::n));
      }
      if (kinetic_asked) {
        kinetic(at(Quantity::T), at(Quantity::M), at(Quantity::rho), at(Quantity::n),
                at(Quantity::g), m, at(Quantity::Hp), at(Quantity::sw), at(Quantity::V),
                at(Quantity::nu), at(Quantity::L));
      }
      if (transport_asked) {
        transport(at(Quantity::T), at(Quantity::M), at(Quantity::rho), m, at(Quantity::a),
                  at(Quantity::mu), at(Quantity::eta), at(Quantity::k));
      }
      if (out.quantity[index(Quantity::Z)] != nullptr) {
        std::memcpy(at(Quantity::Z), in.z, m * sizeof(double));
      }
      if (out.quantity[index(Quantity::H)] != nullptr) {
        std::memcpy(at(Quantity::H), in.h, m * sizeof(double));
      }
      // The composition is the upper atmosphere's alone.
      for (std::size_t q = index(Quantity::nN2); q < quantity_count; ++q) {
        if (out.quantity[q] == nullptr) continue;
        for (std::size_t i = 0; i < m; ++i) column[q][i] = State::nan;
      }
      if (out.status != nullptr) {
        for (std::size_t i = 0; i < m; ++i) out.status[start + i] = Status::ok;
      }
    }
    if (summary.lower_count == m) continue;
    for (std::size_t i = 0; i < m; ++i) {
      if (!in.lower[i]) write_state(By::single(outside[i]), start + i, out);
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

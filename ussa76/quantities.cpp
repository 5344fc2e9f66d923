// The table of quantities: names, units and the exact US customary factors.
#include <cmath>
#include <cstring>
#include <limits>

#include "ussa76/constants.h"
#include "ussa76/ussa76.h"

namespace ussa76 {
namespace {

// The exact definitions the US factors are built from: the foot, the pound,
// and the pound-force, a pound under standard gravity (the standard's g0).
using detail::metres_per_foot;
constexpr double kg_per_lb = 0.45359237;
// Multiplying by g0 turns the pound of mass into the force it weighs: 0.45359237 · 9.80665 =
// 4.4482 N.
constexpr double newton_per_lbf = kg_per_lb * detail::g0;
// The mass that one lbf accelerates by 1 ft/s^2: 4.4482 / 0.3048 = 14.594 kg.
constexpr double kg_per_slug = newton_per_lbf / metres_per_foot;  // lbf s^2/ft
// A bare factor is enough, with no added constant, because both scales start at absolute zero:
// 288.15 K is 518.67 R.
constexpr double rankine_per_kelvin = 1.8;

constexpr double per_length = 1.0 / metres_per_foot;                          // m -> ft
constexpr double per_area = 1.0 / (metres_per_foot * metres_per_foot);           // m^2 -> ft^2
// Multiplied, not divided, because a cubic foot is the smaller volume and holds less: 1 per m^3 is
// 0.0283 per ft^3.
constexpr double per_volume = metres_per_foot * metres_per_foot * metres_per_foot;  // 1/m^3 -> 1/ft^3
// Serves dynamic viscosity too: Pa s becomes lbf s/ft^2, which is the same unit as slug/(ft s).
constexpr double per_pressure = metres_per_foot * metres_per_foot / newton_per_lbf;  // Pa -> lbf/ft^2
// Sea-level air as a check: 1.225 kg/m^3 · 0.028317 / 14.594 = 0.002377 slug/ft^3.
constexpr double per_density = per_volume / kg_per_slug;                   // kg/m^3 -> slug/ft^3
constexpr double per_weight = per_volume / newton_per_lbf;                 // N/m^3 -> lbf/ft^3
// W/(m K) = N/(s K) -> lbf/(s degree R).
constexpr double per_conductivity = 1.0 / (newton_per_lbf * rankine_per_kelvin);

using Q = Quantity;
// Rows must stand in the order of the enumeration, since the lookups below use a Quantity's value
// as the row index. The last column is a pointer to member, which lets one expression or loop
// reach whichever field of State a row describes.
constexpr QuantityInfo table[quantity_count] = {
    {Q::Z, "Z", "geometric_altitude", "geometric altitude", "m", "ft", per_length,
     &State::geometric_altitude},
    {Q::H, "H", "geopotential_altitude", "geopotential altitude", "m'", "ft'", per_length,
     &State::geopotential_altitude},
    {Q::T, "T", "temperature", "kinetic temperature", "K", "R", rankine_per_kelvin,
     &State::temperature},
    {Q::TM, "TM", "molecular_temperature", "molecular-scale temperature", "K", "R",
     rankine_per_kelvin, &State::molecular_temperature},
    {Q::p, "p", "pressure", "pressure", "Pa", "lbf/ft^2", per_pressure, &State::pressure},
    {Q::rho, "rho", "density", "density", "kg/m^3", "slug/ft^3", per_density, &State::density},
    {Q::g, "g", "gravity", "acceleration of gravity", "m/s^2", "ft/s^2", per_length,
     &State::gravity},
    {Q::M, "M", "molar_mass", "mean molecular weight", "kg/kmol", "kg/kmol", 1.0,
     &State::molar_mass},
    {Q::Hp, "Hp", "scale_height", "pressure scale height", "m", "ft", per_length,
     &State::scale_height},
    {Q::sw, "sw", "specific_weight", "specific weight", "N/m^3", "lbf/ft^3", per_weight,
     &State::specific_weight},
    {Q::n, "n", "number_density", "number density", "1/m^3", "1/ft^3", per_volume,
     &State::number_density},
    {Q::V, "V", "mean_particle_speed", "mean particle speed", "m/s", "ft/s", per_length,
     &State::mean_particle_speed},
    {Q::nu, "nu", "collision_frequency", "mean collision frequency", "1/s", "1/s", 1.0,
     &State::collision_frequency},
    {Q::L, "L", "mean_free_path", "mean free path", "m", "ft", per_length,
     &State::mean_free_path},
    {Q::a, "a", "speed_of_sound", "speed of sound", "m/s", "ft/s", per_length,
     &State::speed_of_sound},
    {Q::mu, "mu", "dynamic_viscosity", "dynamic viscosity", "Pa s", "slug/(ft s)", per_pressure,
     &State::dynamic_viscosity},
    {Q::eta, "eta", "kinematic_viscosity", "kinematic viscosity", "m^2/s", "ft^2/s", per_area,
     &State::kinematic_viscosity},
    {Q::k, "k", "thermal_conductivity", "thermal conductivity", "W/(m K)", "lbf/(s R)",
     per_conductivity, &State::thermal_conductivity},
    {Q::nN2, "nN2", "n_N2", "number density of molecular nitrogen", "1/m^3", "1/ft^3",
     per_volume, &State::n_N2},
    {Q::nO, "nO", "n_O", "number density of atomic oxygen", "1/m^3", "1/ft^3", per_volume,
     &State::n_O},
    {Q::nO2, "nO2", "n_O2", "number density of molecular oxygen", "1/m^3", "1/ft^3", per_volume,
     &State::n_O2},
    {Q::nAr, "nAr", "n_Ar", "number density of argon", "1/m^3", "1/ft^3", per_volume,
     &State::n_Ar},
    {Q::nHe, "nHe", "n_He", "number density of helium", "1/m^3", "1/ft^3", per_volume,
     &State::n_He},
    {Q::nH, "nH", "n_H", "number density of atomic hydrogen", "1/m^3", "1/ft^3", per_volume,
     &State::n_H},
};

// Evaluated at compile time, so a misplaced row stops the build instead of returning another
// quantity's value. A missing row is caught as well: the zeroed row left at the end would carry
// quantity 0.
constexpr bool in_enum_order() {
  for (std::size_t i = 0; i < quantity_count; ++i) {
    if (table[i].quantity != static_cast<Quantity>(i)) return false;
  }
  return true;
}
static_assert(in_enum_order(), "quantities()[i].quantity == Quantity(i)");
// Ties quantity_count to the enumeration, with nH as its last member; an enumerator added after nH
// needs this line changed too.
static_assert(static_cast<std::size_t>(Quantity::nH) + 1 == quantity_count,
              "one row per quantity");
// The extra double's width is the status with its padding. A double added to State without a row
// makes the sizes differ.
static_assert(sizeof(State) == sizeof(double) * (quantity_count + 1),
              "a row for every field of State");

// One comparison covers both ends, because a negative value would wrap to a huge unsigned one.
bool valid(Quantity q) noexcept { return static_cast<std::size_t>(q) < quantity_count; }

}  // namespace

QuantityRange quantities() noexcept { return QuantityRange(table, quantity_count); }

// A reference cannot be null, so a value outside the enumeration gets row 0, geometric altitude,
// where value() gives NaN.
const QuantityInfo& info(Quantity q) noexcept {
  return table[valid(q) ? static_cast<std::size_t>(q) : 0];
}

// Matches the short name exactly, case included: "T" finds the kinetic temperature, "temperature"
// finds nothing. The result points into the static table, so the caller must not free it.
const QuantityInfo* find_quantity(const char* short_name) noexcept {
  if (short_name == nullptr) return nullptr;
  for (const QuantityInfo& row : table) {
    if (std::strcmp(row.short_name, short_name) == 0) return &row;
  }
  return nullptr;
}

// The status is not consulted; a failed State's NaN quantities simply come through.
double value(const State& state, Quantity q) noexcept {
  if (!valid(q)) return std::numeric_limits<double>::quiet_NaN();
  return state.*(table[static_cast<std::size_t>(q)].field);
}

double us_value(const State& state, Quantity q) noexcept {
  // Checked here as well as in value(), because the factor's own table index must be in range.
  if (!valid(q)) return std::numeric_limits<double>::quiet_NaN();
  return value(state, q) * table[static_cast<std::size_t>(q)].us_per_si;
}

State to_us_customary(const State& si) noexcept {
  // The copy carries the status over; the loop then replaces every quantity.
  State us = si;
  // NaN stays NaN. The result has the same type as its input and nothing marks its units, so
  // converting it again would apply the factors twice.
  for (const QuantityInfo& row : table) us.*(row.field) = si.*(row.field) * row.us_per_si;
  return us;
}

}  // namespace ussa76

// The U.S. Standard Atmosphere 1976, whole: -5 km to 1000 km geometric
// altitude, every quantity its tables give, and the number densities of the
// upper atmosphere's six species.
//
// SI at the core; US customary units are a thin view with exact factors.
// Every function is pure (no global or hidden mutable state: the upper
// atmosphere's tables are immutable once made), noexcept, allocates nothing
// on the heap and may be called from any number of threads at once.
#ifndef USSA76_USSA76_H
#define USSA76_USSA76_H

#include <cstddef>

namespace ussa76 {

// What a State holds. Every status but `ok` comes with every quantity NaN.
enum class Status : signed char {
  ok = 0,              // the quantities are the standard's at this altitude
  out_of_range = 1,    // outside -5..1000 km geometric (or what the input maps to)
  not_a_number = 2,    // the input (altitude, pressure or density) was NaN
  invalid_offset = 3,  // a temperature offset that is not finite, exceeds
                       // max_temperature_offset in size, makes the
                       // temperature zero or negative, or is nonzero at or
                       // above 86 km, where the standard defines no offset
};

// A short English phrase for a status ("ok", "out of range", ...).
const char* to_string(Status status) noexcept;

// The standard atmosphere at one altitude, in SI units.
//
// A quantity the standard leaves undefined at that altitude is NaN with
// status ok: speed of sound, viscosities and thermal conductivity above
// 86 km; the species' number densities below 86 km (atomic hydrogen is 0
// from 86 km to 150 km). At exactly 86 km both are defined: the species and
// the totals from the upper atmosphere, the speed of sound, viscosities and
// conductivity from the lower atmosphere's limit, as the printed tables do.
struct State {
  Status status = Status::not_a_number;

  double geometric_altitude = 0;     // Z, m
  double geopotential_altitude = 0;  // H, m' (geopotential metres)
  double temperature = 0;            // T, K, kinetic
  double molecular_temperature = 0;  // TM, K, molecular-scale (T·M0/M)
  double pressure = 0;               // p, Pa
  double density = 0;                // rho, kg/m^3
  double gravity = 0;                // g, m/s^2
  double molar_mass = 0;             // M, kg/kmol, mean molecular weight
  double scale_height = 0;           // Hp, m, pressure scale height
  double specific_weight = 0;        // sw, N/m^3 (rho·g)
  double number_density = 0;         // n, 1/m^3, all particles
  double mean_particle_speed = 0;    // V, m/s
  double collision_frequency = 0;    // nu, 1/s
  double mean_free_path = 0;         // L, m
  double speed_of_sound = 0;         // a, m/s (to 86 km)
  double dynamic_viscosity = 0;      // mu, Pa s (to 86 km)
  double kinematic_viscosity = 0;    // eta, m^2/s (to 86 km)
  double thermal_conductivity = 0;   // k, W/(m K) (to 86 km)
  double n_N2 = 0;                   // nN2, 1/m^3, molecular nitrogen (from 86 km)
  double n_O = 0;                    // nO, 1/m^3, atomic oxygen (from 86 km)
  double n_O2 = 0;                   // nO2, 1/m^3, molecular oxygen (from 86 km)
  double n_Ar = 0;                   // nAr, 1/m^3, argon (from 86 km)
  double n_He = 0;                   // nHe, 1/m^3, helium (from 86 km)
  double n_H = 0;                    // nH, 1/m^3, atomic hydrogen (from 86 km; 0 below 150 km)
};

// The range of the standard, geometric altitude in metres.
constexpr double min_altitude = -5000.0;
constexpr double max_altitude = 1000000.0;

// The standard at a geometric altitude Z (metres above mean sea level).
State at_geometric(double metres) noexcept;
// The same for a geopotential altitude H (geopotential metres); its range
// is the range's ends converted, H = r0·Z/(r0 + Z), about -5003.94 m' to
// 864070.71 m', every State's own H included.
State at_geopotential(double metres) noexcept;

// The largest temperature offset accepted, K: far beyond any day on earth,
// and small enough that every derived quantity stays a finite positive
// number.
constexpr double max_temperature_offset = 1000.0;

// Hot and cold days: the standard with its temperature shifted by
// `temperature_offset` kelvin (ISA ± ΔT). Below 86 km the pressure stays the
// standard's at that altitude; temperature (kinetic and molecular-scale)
// is offset, and density and every quantity that depends on temperature
// follow from the offset temperature. Gravity, molar mass and the altitudes
// are unchanged. In 80-86 km the kinetic temperature is shifted by exactly
// the offset and TM stays T·M0/M. At or above 86 km a nonzero offset gives
// invalid_offset (the upper atmosphere's composition follows from its
// temperature profile, so there is no offset day there); an offset of
// exactly zero is the plain standard everywhere.
State at_geometric(double metres, double temperature_offset) noexcept;
State at_geopotential(double metres, double temperature_offset) noexcept;

// Feet as the input unit (1 ft = 0.3048 m exactly).
State at_geometric_feet(double feet, double temperature_offset = 0.0) noexcept;
State at_geopotential_feet(double feet, double temperature_offset = 0.0) noexcept;

// Pressure altitude and density altitude: the State at the geometric
// altitude within -5..1000 km where the standard's pressure (density)
// equals the argument. A value the standard does not reach there (or zero,
// negative, infinite) gives out_of_range, NaN gives not_a_number.
// At 86 km the standard's pressure and density rise by about 1e-5 relative
// (its rounded boundary densities), so a value in that sliver is reached at
// two altitudes about 6 cm apart; the lower one, just below 86 km, is the one
// returned. Where atomic hydrogen starts, at 150 km, pressure steps up again
// by 7.3e-6 (density by 3e-7), so a value in that step is reached just below
// 150 km and again up to 17 cm (density: 5 mm) above it; the one returned is
// again the lower. Every result is the lowest altitude with that pressure
// (density). At 110 km the standard's temperature steps up by 2.7e-4 K (its
// rounded constants), so density drops there by 1.1e-6 relative: a density
// inside that gap is reached nowhere and gives 110 km, approached from
// below.
State from_pressure(double pascals) noexcept;
State from_density(double kg_per_m3) noexcept;

// The quantities of a State, in the order of its fields, for programs that
// walk them (tables, bindings).
enum class Quantity : unsigned char {
  Z, H, T, TM, p, rho, g, M, Hp, sw, n, V, nu, L, a, mu, eta, k,
  nN2, nO, nO2, nAr, nHe, nH,
};
constexpr std::size_t quantity_count = 24;

struct QuantityInfo {
  Quantity quantity;
  const char* short_name;  // "Z", "rho", "nO2", ...
  const char* field_name;  // the State member: "geometric_altitude", ...
  const char* description; // "geometric altitude", ...
  const char* si_unit;     // "m", "Pa", "kg/m^3", ... ASCII
  const char* us_unit;     // "ft", "lbf/ft^2", "slug/ft^3", "R" (degrees Rankine), ...
  double us_per_si;        // value in US units = value in SI units · us_per_si
  double State::*field;
};

// The quantities in Quantity order; quantities()[i].quantity == Quantity(i).
const QuantityInfo* quantities() noexcept;
// The row of q; a value cast from outside the enumeration gets the first
// row (Z), never a read outside the table.
const QuantityInfo& info(Quantity q) noexcept;
// The quantity of a short name ("rho"), or nullptr for an unknown name.
const QuantityInfo* find_quantity(const char* short_name) noexcept;

// One quantity of a state, in SI or in US customary units (NaN for a value
// cast from outside the enumeration).
double value(const State& state, Quantity q) noexcept;
double us_value(const State& state, Quantity q) noexcept;

// US customary units as a view: the same State with every field in its US
// unit (ft, degrees Rankine, lbf/ft^2, slug/ft^3, ft/s^2, kg/kmol unchanged,
// lbf/ft^3, 1/ft^3, ft/s, 1/s unchanged, slug/(ft s), ft^2/s,
// lbf/(s degree R)). Exact factors: 1 ft = 0.3048 m, 1 lb = 0.45359237 kg,
// 1 lbf = 0.45359237 kg · 9.80665 m/s^2, 1 K = 1.8 degrees R.
State to_us_customary(const State& si) noexcept;

}  // namespace ussa76

#endif  // USSA76_USSA76_H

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
#include <limits>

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

// A status's stable name, its enumerator's own: "ok", "out_of_range",
// "not_a_number", "invalid_offset" ("unknown_status" for a value cast from
// outside the enumeration). Faces show and compare these names, never
// phrases of their own.
const char* to_string(Status status) noexcept;

// The most statuses (codes 0 .. status_count - 1).
constexpr std::size_t status_count = 4;

// What a status asks of the input, as one sentence that can follow
// "allowed: " in a message, its limits written from the constants below:
// for invalid_offset "an offset from -1000 to 1000 K, only below 86 km,
// keeping the temperature above 0 K". Written into `buffer` (at most `size`
// bytes, always terminated when size > 0; nothing is allocated), as
// snprintf does; returns the sentence's length, which may exceed size - 1
// when it was cut. max_message_size always holds it.
constexpr std::size_t max_message_size = 256;
std::size_t message(Status status, char* buffer, std::size_t size) noexcept;

// The standard atmosphere at one altitude, in SI units.
//
// A quantity the standard leaves undefined at that altitude is NaN with
// status ok: speed of sound, viscosities and thermal conductivity above
// 86 km; the species' number densities below 86 km (atomic hydrogen is 0
// from 86 km to 150 km). At exactly 86 km both are defined: the species and
// the totals from the upper atmosphere, the speed of sound, viscosities and
// conductivity from the lower atmosphere's limit, as the printed tables do.
struct State {
  // What every quantity holds until it is given a value.
  static constexpr double nan = std::numeric_limits<double>::quiet_NaN();

  Status status = Status::not_a_number;

  double geometric_altitude = nan;     // Z, m
  double geopotential_altitude = nan;  // H, m' (geopotential metres)
  double temperature = nan;            // T, K, kinetic
  double molecular_temperature = nan;  // TM, K, molecular-scale (T·M0/M)
  double pressure = nan;               // p, Pa
  double density = nan;                // rho, kg/m^3
  double gravity = nan;                // g, m/s^2
  double molar_mass = nan;             // M, kg/kmol, mean molecular weight
  double scale_height = nan;           // Hp, m, pressure scale height
  double specific_weight = nan;        // sw, N/m^3 (rho·g)
  double number_density = nan;         // n, 1/m^3, all particles
  double mean_particle_speed = nan;    // V, m/s
  double collision_frequency = nan;    // nu, 1/s
  double mean_free_path = nan;         // L, m
  double speed_of_sound = nan;         // a, m/s (to 86 km)
  double dynamic_viscosity = nan;      // mu, Pa s (to 86 km)
  double kinematic_viscosity = nan;    // eta, m^2/s (to 86 km)
  double thermal_conductivity = nan;   // k, W/(m K) (to 86 km)
  double n_N2 = nan;                   // nN2, 1/m^3, molecular nitrogen (from 86 km)
  double n_O = nan;                    // nO, 1/m^3, atomic oxygen (from 86 km)
  double n_O2 = nan;                   // nO2, 1/m^3, molecular oxygen (from 86 km)
  double n_Ar = nan;                   // nAr, 1/m^3, argon (from 86 km)
  double n_He = nan;                   // nHe, 1/m^3, helium (from 86 km)
  double n_H = nan;                    // nH, 1/m^3, atomic hydrogen (from 86 km; 0 below 150 km)
};

// The range of the standard, geometric altitude in metres.
constexpr double min_altitude = -5000.0;
constexpr double max_altitude = 1000000.0;

// The standard at a geometric altitude Z (metres above mean sea level).
// Status: ok within min_altitude..max_altitude, out_of_range outside,
// not_a_number for NaN.
State at_geometric(double metres) noexcept;
// The same for a geopotential altitude H (geopotential metres). Status: ok
// within the range's ends converted, H = r0·Z/(r0 + Z), about -5003.94 m' to
// 864070.71 m' (every State's own H is accepted back), out_of_range outside,
// not_a_number for NaN.
State at_geopotential(double metres) noexcept;

// The largest temperature offset accepted, K: far beyond any day on earth,
// and small enough that every derived quantity stays a finite positive
// number.
constexpr double max_temperature_offset = 1000.0;

// Hot and cold days: the standard at an altitude as above, its temperature
// shifted by `temperature_offset` kelvin (ISA ± ΔT). Status: as above for
// the altitude (checked first), then invalid_offset for an offset that is
// NaN, infinite or larger than max_temperature_offset in size, that makes
// the temperature zero or negative, or that is nonzero at or above 86 km.
//
// Below 86 km the pressure stays the standard's at that altitude;
// temperature (kinetic and molecular-scale) is offset, and density and
// every quantity that depends on temperature follow from the offset
// temperature. Gravity, molar mass and the altitudes are unchanged. In
// 80-86 km the kinetic temperature is shifted by exactly the offset and TM
// stays T·M0/M. The upper atmosphere's composition follows from its
// temperature profile, so there is no offset day from 86 km on; an offset of
// exactly zero is the plain standard everywhere.
State at_geometric(double metres, double temperature_offset) noexcept;
State at_geopotential(double metres, double temperature_offset) noexcept;

// The same with the altitude in feet (1 ft = 0.3048 m exactly).
State at_geometric_feet(double feet, double temperature_offset = 0.0) noexcept;
State at_geopotential_feet(double feet, double temperature_offset = 0.0) noexcept;

// Pressure altitude and density altitude: the State at the lowest geometric
// altitude within -5..1000 km where the standard's pressure (Pa) or density
// (kg/m^3) equals the argument. Status: ok; out_of_range for a value the
// standard does not reach there, zero, negative or infinite; not_a_number
// for NaN.
//
// Where the standard's values step, the lower altitude is the one returned:
// - At 86 km pressure and density rise by about 1e-5 relative (the rounded
//   boundary densities), so a value in that sliver is reached at two
//   altitudes about 6 cm apart; the answer is the one just below 86 km.
// - Where atomic hydrogen starts, at 150 km, pressure steps up again by
//   7.3e-6 (density by 3e-7), so a value in that step is reached just below
//   150 km and again up to 17 cm (density: 5 mm) above it; the answer is the
//   one below.
// - At 110 km the temperature steps up by 2.7e-4 K (rounded constants), so
//   density drops there by 1.1e-6 relative: a density inside that gap is
//   reached nowhere and gives 110 km, approached from below.
State from_pressure(double pascals) noexcept;
State from_density(double kg_per_m3) noexcept;

// The same on a day `temperature_offset` K off the standard, as
// at_geometric(Z, dT) gives it: its pressure at each altitude is the
// standard's, its temperature shifted.
// - from_pressure(p, dT): the pressure altitude, from_pressure(p), with
//   that day's state there (at_geometric(Z, dT) of its geometric altitude).
// - from_density(rho, dT): the geometric altitude below 86 km where that
//   day's density is rho, with its state. Density falls with altitude on
//   every such day (no layer's lapse rate comes near g·M0/R*), so the
//   altitude is one; it is found by bisection to adjacent doubles and the
//   lower one returned. Status: not_a_number for a NaN density;
//   invalid_offset for an offset at_geometric refuses at -5 km, or when
//   that day reaches rho only at or above 86 km, where the standard has no
//   offset day; out_of_range for a density denser than that day at -5 km,
//   or one the standard reaches nowhere (zero, negative, infinite).
// An offset of exactly 0 gives the one-argument answers, bit for bit.
State from_pressure(double pascals, double temperature_offset) noexcept;
State from_density(double kg_per_m3, double temperature_offset) noexcept;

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

// A view of the table of quantities: `for (const QuantityInfo& q :
// quantities())`, size(), [i]. It also converts to a pointer to the first
// row, for code that indexes the table through a pointer.
class QuantityRange {
 public:
  constexpr QuantityRange(const QuantityInfo* first, std::size_t size) noexcept
      : first_(first), size_(size) {}
  constexpr const QuantityInfo* begin() const noexcept { return first_; }
  constexpr const QuantityInfo* end() const noexcept { return first_ + size_; }
  constexpr const QuantityInfo* data() const noexcept { return first_; }
  constexpr std::size_t size() const noexcept { return size_; }
  // i < size(), as for an array.
  constexpr const QuantityInfo& operator[](std::size_t i) const noexcept { return first_[i]; }
  constexpr operator const QuantityInfo*() const noexcept { return first_; }

 private:
  const QuantityInfo* first_;
  std::size_t size_;
};

// The quantities in Quantity order, quantity_count of them;
// quantities()[i].quantity == Quantity(i).
QuantityRange quantities() noexcept;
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

// Many altitudes at once, as columns (structure of arrays). `quantity[q]`
// points to n doubles for Quantity q, or is nullptr for a quantity not
// wanted, which is then neither computed nor written; `status`, if not
// nullptr, receives each element's Status. Element i is to the bit what the
// single call at_geometric(metres[i]) (or at_geopotential) gives: the same
// values, NaN where it has NaN, the same status. The loop below 86 km runs
// vectorised where the processor allows (chosen at run time). No allocation.
// The columns are distinct arrays; `metres` may be one of them (each chunk
// of altitudes is read before its results are written).
struct Columns {
  Status* status = nullptr;
  double* quantity[quantity_count] = {};
};

void at_geometric(const double* metres, std::size_t n, const Columns& out) noexcept;
void at_geopotential(const double* metres, std::size_t n, const Columns& out) noexcept;

}  // namespace ussa76

// Days that are not standard (hot, cold and measured profiles): the class
// Day, in its own header, part of this face.
#include "ussa76/day.h"

#endif  // USSA76_USSA76_H

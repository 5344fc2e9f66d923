// A day that is not standard: the standard's air, below 86 km, under
// another temperature profile.
//
// A Day is built once, from one of
//   - the standard itself;
//   - an offset dT added to the standard's kinetic temperature at every
//     altitude, with the pressure either held at the standard's (the
//     aircraft-performance convention of at_geopotential(H, dT)) or carried
//     hydrostatically from a sea-level pressure (the air of a real hot or
//     cold day, in which a given pressure lies higher or lower);
//   - a profile: points of altitude and temperature (optionally dew point),
//     joined linearly in geopotential altitude, with the pressure given at
//     one altitude inside the profile.
// Building allocates once (the day's segments); every query after that is
// pure, noexcept, allocation-free and safe from any number of threads.
//
// Where the pressure is the day's own (hydrostatic offset days and
// profiles), it is the hydrostatic equation dp/dH = -(g0·M0/R*)·p/T_v
// integrated segment by segment with the standard's constants: in closed
// form where the temperature is linear in H (a power of T, or an
// exponential where the temperature is constant), and by Gauss-Legendre
// quadrature where it is not (humid air, whose virtual temperature is not
// linear; the standard's falling molecular weight in 80-86 km on an offset
// day).
#ifndef USSA76_DAY_H
#define USSA76_DAY_H

#include <cstddef>
#include <memory>

#include "ussa76/ussa76.h"

namespace ussa76 {

// Why a Day could not be built (ok when it could).
enum class DayStatus : signed char {
  ok = 0,
  too_few_points = 1,            // a profile needs two points at least
  altitudes_not_increasing = 2,  // each point must lie above the one before (NaN too)
  invalid_temperature = 3,       // a temperature NaN, infinite, at or below 0 K
  invalid_dewpoint = 4,          // a dew point NaN, at or below 0 K, above the
                                 // temperature, or with a vapour pressure at or
                                 // above the air's pressure
  invalid_pressure = 5,          // the given pressure NaN, infinite, at or below 0
  anchor_outside = 6,            // the pressure's altitude outside the profile (NaN too)
  out_of_range = 7,              // a point outside -5 km..86 km geometric
  invalid_offset = 8,            // an offset NaN, infinite, beyond
                                 // max_temperature_offset, or making the
                                 // temperature zero or negative somewhere
  invalid_kind = 9,              // an AltitudeKind or DayPressure outside its enumeration
};
constexpr std::size_t day_status_count = 10;

// A status's stable name, its enumerator's own ("too_few_points";
// "unknown_status" for a value cast from outside the enumeration), and what
// it asks of the day as one sentence, its limits from the constants,
// written into `buffer` as ussa76::message(Status, ...) writes (at most
// `size` bytes, terminated, nothing allocated; returns the sentence's
// length; max_message_size holds it).
const char* to_string(DayStatus status) noexcept;
std::size_t message(DayStatus status, char* buffer, std::size_t size) noexcept;

// What a profile's altitudes (and its pressure's altitude) are.
enum class AltitudeKind : unsigned char { geopotential = 0, geometric = 1 };

// How an offset day's pressure is found.
enum class DayPressure : unsigned char {
  held = 0,         // the standard's pressure at each altitude
  hydrostatic = 1,  // from the sea-level pressure through the day's temperatures
};

// One number with its status, as queries give it. Not ok means NaN.
struct DayValue {
  Status status = Status::not_a_number;
  double value = State::nan;
};

// The day's pressure altitude and density altitude of its air at one
// altitude (m'): the standard's geopotential altitudes of that pressure and
// of that density. Either is NaN (status out_of_range) where the standard's
// lower atmosphere does not reach the value.
struct DayAltitudes {
  Status status = Status::not_a_number;
  double pressure_altitude = State::nan;  // m'
  double density_altitude = State::nan;   // m'
};

namespace detail {
struct DaySegment;  // day_segments.h
}

class Day {
 public:
  // The standard day: every query gives what at_geopotential gives.
  static Day standard();
  // ISA ± dT. Held: the standard's pressure at each altitude, as
  // at_geopotential(H, dT). Hydrostatic: the pressure from
  // sea_level_pressure (Pa) at 0 m' through the day's temperatures.
  // Either reaches from -5 km to 86 km geometric.
  static Day offset(double temperature_offset, DayPressure pressure = DayPressure::held,
                    double sea_level_pressure = 101325.0);
  // A profile of `count` points: altitudes (m' or m, as `kind` says) in
  // strictly increasing order, temperatures (K), and dew points (K) or
  // nullptr for dry air. The pressure is `pressure` (Pa) at altitude `at`
  // (of the same kind), which must lie within the profile. The day reaches
  // from the first point to the last. The air is the standard's
  // composition (M0) with, where dew points are given, the vapour they
  // mean: its density is humid air's.
  static Day profile(const double* altitude, const double* temperature, const double* dewpoint,
                     std::size_t count, AltitudeKind kind = AltitudeKind::geopotential,
                     double pressure = 101325.0, double at = 0.0);

  // Whether the day was built; queries on a day that was not give
  // invalid_offset with every value NaN.
  DayStatus status() const noexcept { return status_; }
  bool humid() const noexcept { return humid_; }
  // The day's extent, geopotential m' (NaN for a day not built).
  double bottom() const noexcept { return bottom_; }
  double top() const noexcept { return top_; }

  // The day at a geopotential (m') or geometric (m) altitude: the
  // lower-atmosphere quantities of a State from the day's T and p. Status:
  // not_a_number for NaN, out_of_range outside the day's extent.
  //
  // T is the day's kinetic temperature. On a humid day the density is
  // humid air's, p·M0/(R*·T_v) with T_v = T/(1 - (e/p)(1 - eps)), and
  // specific weight and kinematic viscosity follow from it; the other
  // quantities are the standard composition's at the day's T and p. On
  // offset days TM and M in 80-86 km are as at_geopotential(H, dT) gives
  // them; on profiles M is M0 and TM is T.
  State at_geopotential(double metres) const noexcept;
  State at_geometric(double metres) const noexcept;
  // The day at the lowest altitude where its pressure is `pascals`.
  // Status: not_a_number for NaN, out_of_range where the day does not have
  // that pressure.
  State at_pressure(double pascals) const noexcept;
  // The standard's pressure and density altitudes of the day's air at a
  // geopotential altitude (m').
  DayAltitudes altitudes_at_geopotential(double metres) const noexcept;

  // The day's temperatures with the pressure pinned elsewhere, as an
  // altimeter's station pins it: the pressure (Pa) at `metres` when the
  // pressure at `anchor` (m') is `anchor_pressure`, carried through the
  // day's temperatures (and vapour) by the hydrostatic equation, whatever
  // the day's own pressure. And its inverse, the geopotential altitude (m')
  // of `pascals` on that column (the lowest, within the day's extent).
  DayValue pressure_through(double metres, double anchor, double anchor_pressure) const noexcept;
  DayValue altitude_through(double pascals, double anchor, double anchor_pressure) const noexcept;

  Day(const Day&);
  Day(Day&&) noexcept;
  Day& operator=(const Day&);
  Day& operator=(Day&&) noexcept;
  ~Day();

 private:
  Day() noexcept;
  friend struct DayBuilder;

  DayStatus status_ = DayStatus::invalid_kind;
  bool held_ = false;  // queries are at_geopotential(H, offset_)'s
  bool humid_ = false;
  double offset_ = 0.0;
  double bottom_ = State::nan;
  double top_ = State::nan;
  double top_pressure_ = State::nan;  // the day's own pressure at top_
  // The segments, allocated once when the day is built (an array, not a
  // std::vector: none of the standard library's out-of-line code for the
  // library's own types then joins its exported face).
  std::unique_ptr<detail::DaySegment[]> segments_;
  // The segments' bases, then their base pressures, side by side for the
  // queries' searches (2·count_ of them).
  std::unique_ptr<double[]> keys_;
  std::size_t count_ = 0;
};

}  // namespace ussa76

#endif  // USSA76_DAY_H

// The units table: every unit the project's faces accept, its spellings and
// its exact factor to SI, as one constexpr array, so that the spelling lists
// for messages and the checks on the table's shape are made at compile
// time. Internal to the library; callers see it through airdata.h.
#ifndef AIRDATA_UNIT_TABLE_H
#define AIRDATA_UNIT_TABLE_H

#include "airdata/airdata.h"
#include "ussa76/constants.h"

namespace airdata::detail {

// The exact definitions the factors are built from.
constexpr double metre_per_ft = ussa76::detail::metres_per_foot;  // international foot
constexpr double metre_per_in = 0.0254;          // international inch
constexpr double metre_per_mile = 1609.344;      // international statute mile
constexpr double metre_per_nautical_mile = 1852.0;
constexpr double seconds_per_hour = 3600.0;
constexpr double kg_per_lb = 0.45359237;         // international avoirdupois pound
constexpr double standard_gravity = ussa76::detail::g0;  // m/s^2, defines the pound-force
constexpr double newton_per_lbf = kg_per_lb * standard_gravity;
constexpr double kg_per_slug = newton_per_lbf / metre_per_ft;  // lbf s^2/ft
constexpr double pa_per_inhg = 3386.389;         // conventional inch of mercury
constexpr double pa_per_mmhg = 133.322387415;    // conventional millimetre of mercury
constexpr double kelvin_per_rankine = 5.0 / 9.0;
constexpr double celsius_zero = 273.15;          // K at 0 °C
constexpr double fahrenheit_zero = 459.67;       // °R at 0 °F

using D = Dimension;
// Grouped by dimension in Dimension order, the SI unit first in each group;
// within a group, the order lists show.
constexpr Unit unit_table[unit_count] = {
    // speed
    {D::speed, "m/s", "metre per second", 1.0, 0.0, {"m/s", "mps"}},
    {D::speed, "kt", "knot", metre_per_nautical_mile / seconds_per_hour, 0.0,
     {"kt", "kts", "knot", "knots", "kn"}},
    {D::speed, "km/h", "kilometre per hour", 1000.0 / seconds_per_hour, 0.0,
     {"km/h", "kmh", "kph"}},
    {D::speed, "mph", "mile per hour", metre_per_mile / seconds_per_hour, 0.0, {"mph", "mi/h"}},
    {D::speed, "ft/s", "foot per second", metre_per_ft, 0.0, {"ft/s", "fps"}},
    // pressure
    {D::pressure, "Pa", "pascal", 1.0, 0.0, {"Pa"}},
    {D::pressure, "hPa", "hectopascal (millibar)", 100.0, 0.0, {"hPa", "mb", "mbar", "millibar"}},
    {D::pressure, "kPa", "kilopascal", 1000.0, 0.0, {"kPa"}},
    {D::pressure, "inHg", "inch of mercury", pa_per_inhg, 0.0, {"inHg"}},
    {D::pressure, "mmHg", "millimetre of mercury", pa_per_mmhg, 0.0, {"mmHg"}},
    {D::pressure, "psi", "pound-force per square inch", newton_per_lbf / (metre_per_in * metre_per_in),
     0.0, {"psi", "lbf/in^2", "lbf/in2", "lbf/in\u00b2"}},
    {D::pressure, "lbf/ft^2", "pound-force per square foot",
     newton_per_lbf / (metre_per_ft * metre_per_ft), 0.0,
     {"lbf/ft^2", "lbf/ft2", "lbf/ft\u00b2", "psf"}},
    // temperature
    {D::temperature, "K", "kelvin", 1.0, 0.0, {"K", "kelvin"}},
    {D::temperature, "degC", "degree Celsius", 1.0, celsius_zero,
     {"degC", "C", "\u00b0C", "\u2103", "celsius"}},
    {D::temperature, "degF", "degree Fahrenheit", kelvin_per_rankine, fahrenheit_zero,
     {"degF", "F", "\u00b0F", "\u2109", "fahrenheit"}},
    {D::temperature, "degR", "degree Rankine", kelvin_per_rankine, 0.0,
     {"degR", "R", "\u00b0R", "rankine"}},
    // length
    {D::length, "m", "metre", 1.0, 0.0, {"m", "metre", "meter", "metres", "meters"}},
    {D::length, "km", "kilometre", 1000.0, 0.0, {"km"}},
    {D::length, "ft", "foot", metre_per_ft, 0.0, {"ft", "foot", "feet"}},
    {D::length, "mi", "statute mile", metre_per_mile, 0.0, {"mi", "mile", "miles"}},
    {D::length, "FL", "flight level (100 ft)", metres_per_flight_level, 0.0, {"FL"}},
    // density
    {D::density, "kg/m^3", "kilogram per cubic metre", 1.0, 0.0,
     {"kg/m^3", "kg/m3", "kg/m\u00b3"}},
    {D::density, "g/m^3", "gram per cubic metre", 0.001, 0.0, {"g/m^3", "g/m3", "g/m\u00b3"}},
    {D::density, "slug/ft^3", "slug per cubic foot",
     kg_per_slug / (metre_per_ft * metre_per_ft * metre_per_ft), 0.0,
     {"slug/ft^3", "slug/ft3", "slug/ft\u00b3"}},
};

static_assert(metres_per_flight_level == 100.0 * metre_per_ft, "a flight level is 100 ft");

// ASCII letters in either case; every other byte (the UTF-8 of °, ², ³)
// exactly.
constexpr char fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool same_spelling(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

constexpr bool table_is_well_formed() {
  for (std::size_t i = 0; i < unit_count; ++i) {
    const Unit& u = unit_table[i];
    // Grouped in Dimension order, each group opened by its SI unit.
    if (i > 0 && u.dimension < unit_table[i - 1].dimension) return false;
    const bool opens_group = i == 0 || u.dimension != unit_table[i - 1].dimension;
    if (opens_group != (u.factor == 1.0 && u.offset == 0.0)) return false;
    if (!(u.factor > 0.0)) return false;
    if (u.spellings[0] == nullptr || std::string_view(u.spellings[0]) != u.symbol) return false;
    // Spellings packed at the front.
    for (std::size_t s = 1; s < max_spellings; ++s) {
      if (u.spellings[s] != nullptr && u.spellings[s - 1] == nullptr) return false;
    }
  }
  return unit_table[unit_count - 1].dimension == Dimension::density;
}

// No spelling names two units, even ignoring case: a lookup never has to
// choose.
constexpr bool spellings_are_unique() {
  for (std::size_t i = 0; i < unit_count; ++i) {
    for (std::size_t s = 0; s < max_spellings; ++s) {
      const char* a = unit_table[i].spellings[s];
      if (a == nullptr) continue;
      for (std::size_t j = 0; j < unit_count; ++j) {
        for (std::size_t t = 0; t < max_spellings; ++t) {
          const char* b = unit_table[j].spellings[t];
          if (b == nullptr || (i == j && s == t)) continue;
          if (same_spelling(a, b)) return false;
        }
      }
    }
  }
  return true;
}

static_assert(table_is_well_formed(),
              "rows grouped by dimension, SI unit first, positive factors, symbol first");
static_assert(spellings_are_unique(), "no spelling is shared by two units, ignoring case");

}  // namespace airdata::detail

#endif  // AIRDATA_UNIT_TABLE_H

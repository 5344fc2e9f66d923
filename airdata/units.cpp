// Looking units up by their spellings, converting with their factors, and
// the per-dimension lists of spellings for messages (made at compile time
// from the table, so they can never disagree with it).
#include <cstddef>
#include <limits>
#include <string_view>

#include "airdata/airdata.h"
#include "airdata/unit_table.h"

namespace airdata {
namespace {

using detail::unit_table;

// Room for one dimension's list. The longest, pressure's, is about 130
// characters; the build fails (static_assert below) if a list ever outgrows
// this.
constexpr std::size_t list_capacity = 256;

struct SpellingLists {
  char text[dimension_count][list_capacity] = {};
  bool fits = true;
};

// Appends `s` at text[*at], keeping one byte for the terminating zero.
constexpr void append(char (&text)[list_capacity], std::size_t* at, std::string_view s,
                      bool* fits) {
  for (char c : s) {
    if (*at + 1 >= list_capacity) {
      *fits = false;
      return;
    }
    text[(*at)++] = c;
  }
}

// "kt (kts, knot, knots, kn), km/h (kmh, kph)" for each dimension.
constexpr SpellingLists make_lists() {
  SpellingLists lists{};
  std::size_t length[dimension_count] = {};
  for (const Unit& u : unit_table) {
    const auto d = static_cast<std::size_t>(u.dimension);
    char(&text)[list_capacity] = lists.text[d];
    if (length[d] > 0) append(text, &length[d], ", ", &lists.fits);
    append(text, &length[d], u.symbol, &lists.fits);
    for (std::size_t s = 1; s < max_spellings && u.spellings[s] != nullptr; ++s) {
      append(text, &length[d], s == 1 ? " (" : ", ", &lists.fits);
      append(text, &length[d], u.spellings[s], &lists.fits);
    }
    if (u.spellings[1] != nullptr) append(text, &length[d], ")", &lists.fits);
  }
  return lists;
}
constexpr SpellingLists lists = make_lists();
static_assert(lists.fits, "every dimension's list of spellings fits its buffer");

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

bool valid(Dimension d) noexcept { return static_cast<std::size_t>(d) < dimension_count; }

}  // namespace

const char* to_string(Dimension dimension) noexcept {
  switch (dimension) {
    case Dimension::speed: return "speed";
    case Dimension::pressure: return "pressure";
    case Dimension::temperature: return "temperature";
    case Dimension::length: return "length";
    case Dimension::density: return "density";
    case Dimension::temperature_difference: return "temperature_difference";
  }
  return "unknown_dimension";
}

const Unit* units() noexcept { return unit_table; }

namespace {
// The dimension whose rows measure `dimension`.
Dimension rows_of(Dimension dimension) noexcept {
  return dimension == Dimension::temperature_difference ? Dimension::temperature : dimension;
}
}  // namespace

const Unit& si_unit(Dimension dimension) noexcept {
  for (const Unit& u : unit_table) {
    if (u.dimension == rows_of(dimension)) return u;
  }
  return unit_table[0];
}

bool measures(const Unit& unit, Dimension dimension) noexcept {
  return unit.dimension == rows_of(dimension);
}

namespace {
// Each system's unit of each dimension by symbol, in Dimension order of the
// table's rows (speed, pressure, temperature, length, density).
constexpr const char* system_symbols[unit_system_count][dimension_count - 1] = {
    {"m/s", "Pa", "K", "m", "kg/m^3"},
    {"ft/s", "lbf/ft^2", "degR", "ft", "slug/ft^3"},
    {"kt", "hPa", "degC", "ft", "kg/m^3"},
};

constexpr bool system_symbols_are_units() {
  for (std::size_t s = 0; s < unit_system_count; ++s) {
    for (std::size_t d = 0; d + 1 < dimension_count; ++d) {
      bool found = false;
      for (const Unit& u : unit_table) {
        if (static_cast<std::size_t>(u.dimension) == d &&
            std::string_view(u.symbol) == system_symbols[s][d]) {
          found = true;
        }
      }
      if (!found) return false;
    }
  }
  return true;
}
static_assert(system_symbols_are_units(), "every system's unit is a row of its dimension");
}  // namespace

const Unit& system_unit(UnitSystem system, Dimension dimension) noexcept {
  const auto s = static_cast<std::size_t>(system);
  if (s >= unit_system_count || !valid(dimension)) return si_unit(dimension);
  const Dimension rows = rows_of(dimension);
  const char* symbol = system_symbols[s][static_cast<std::size_t>(rows)];
  for (const Unit& u : unit_table) {
    if (u.dimension == rows && std::string_view(u.symbol) == symbol) return u;
  }
  return si_unit(dimension);
}

const char* spellings(Dimension dimension) noexcept {
  return valid(dimension) ? lists.text[static_cast<std::size_t>(rows_of(dimension))] : "";
}

UnitLookup find_unit(std::string_view spelling) noexcept {
  for (const Unit& u : unit_table) {
    for (const char* s : u.spellings) {
      if (s != nullptr && detail::same_spelling(spelling, s)) return {UnitStatus::ok, &u};
    }
  }
  return {UnitStatus::unknown_unit, nullptr};
}

UnitLookup find_unit_for(Dimension dimension, std::string_view spelling) noexcept {
  UnitLookup found = find_unit(spelling);
  if (found.status == UnitStatus::ok && !measures(*found.unit, dimension)) {
    found.status = UnitStatus::wrong_dimension;
  }
  return found;
}

double to_si(const Unit& unit, double value) noexcept {
  // Adding the offset in the unit's own scale first keeps 0 °C at exactly
  // 273.15 K and 32 °F within one rounding of it.
  return (value + unit.offset) * unit.factor;
}

double from_si(const Unit& unit, double si) noexcept {
  return si / unit.factor - unit.offset;
}

double difference_to_si(const Unit& unit, double difference) noexcept {
  return difference * unit.factor;
}

double difference_from_si(const Unit& unit, double si_difference) noexcept {
  return si_difference / unit.factor;
}

Conversion convert(double value, std::string_view from, std::string_view to) noexcept {
  const UnitLookup source = find_unit(from);
  if (source.status != UnitStatus::ok) return {source.status, nan};
  const UnitLookup target = find_unit_for(source.unit->dimension, to);
  if (target.status != UnitStatus::ok) return {target.status, nan};
  // A unit to itself (any of its spellings) is the value, bit for bit.
  if (target.unit == source.unit) return {UnitStatus::ok, value};
  return {UnitStatus::ok, from_si(*target.unit, to_si(*source.unit, value))};
}

Conversion to_si(Dimension dimension, std::string_view unit, double value) noexcept {
  const UnitLookup found = find_unit_for(dimension, unit);
  if (found.status != UnitStatus::ok) return {found.status, nan};
  if (dimension == Dimension::temperature_difference)
    return {UnitStatus::ok, difference_to_si(*found.unit, value)};
  return {UnitStatus::ok, to_si(*found.unit, value)};
}

Conversion from_si(Dimension dimension, std::string_view unit, double si) noexcept {
  const UnitLookup found = find_unit_for(dimension, unit);
  if (found.status != UnitStatus::ok) return {found.status, nan};
  if (dimension == Dimension::temperature_difference)
    return {UnitStatus::ok, difference_from_si(*found.unit, si)};
  return {UnitStatus::ok, from_si(*found.unit, si)};
}

}  // namespace airdata

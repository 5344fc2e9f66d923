// Plausible values: a bare number, read in the unit a face states, that no
// air on Earth has is refused, with the unit in which it would make sense.
#include <cstdio>

#include "airdata/airdata.h"

namespace airdata {
namespace {

// Judges whether a number typed without a unit makes sense in the unit assumed for it, and looks
// for another unit in which it would. check_plausible takes a quantity already read from the text,
// compares its SI value with the limits for its meaning, and records the number and a suggested
// unit. message then words that record for people. Both take their limits from range_of, so the
// sentence quotes the same bounds the check applied.
struct Range {
  double lowest, highest;  // SI
  Dimension dimension;
  const char* what;        // for the message
};

Range range_of(Meaning meaning) noexcept {
  switch (meaning) {
    case Meaning::altimeter_setting:
      return {min_plausible_altimeter_setting, max_plausible_altimeter_setting,
              Dimension::pressure, "an altimeter setting"};
    case Meaning::air_temperature:
      return {min_plausible_air_temperature, max_plausible_air_temperature,
              Dimension::temperature, "an air temperature"};
    // Dew points leave the switch for the last return, which uses the air temperature's limits
    // under a different name.
    case Meaning::dewpoint:
      break;
  }
  return {min_plausible_air_temperature, max_plausible_air_temperature, Dimension::temperature,
          "a dew point"};
}

// The spellings a suggestion is typed in, in the order they are tried.
constexpr std::string_view pressure_suggestions[] = {"hPa", "inHg", "mmHg", "kPa", "Pa", "psi"};
// Order matters: the first spelling that brings the number into range is the one suggested.
constexpr std::string_view temperature_suggestions[] = {"C", "F", "K", "R"};

// Both ends belong to the range, and NaN fails both comparisons.
bool within(const Range& r, double si) noexcept { return si >= r.lowest && si <= r.highest; }

}  // namespace

// The text must be the one that was read, because the positions stored in the reading are applied
// to it again.
PlausibilityCheck check_plausible(Meaning meaning, std::string_view text,
                                  const QuantityText& read) noexcept {
  PlausibilityCheck check;
  check.meaning = meaning;
  const Range r = range_of(meaning);
  // The null test must come before the unit is dereferenced. The last test keeps substr from
  // throwing on a start beyond the text, which would end the program in a noexcept function.
  if (read.status != ReadStatus::ok || read.unit == nullptr ||
      !measures(*read.unit, r.dimension) ||
      read.parts.number_start + read.parts.number_length > text.size())
    return check;  // not_read
  check.status = Plausibility::plausible;
  // A unit the user typed is taken at its word; only an assumed one is questioned.
  if (!read.bare || within(r, read.value)) return check;
  check.status = Plausibility::implausible;
  check.read_in = read.unit;
  check.number = text.substr(read.parts.number_start, read.parts.number_length);
  // The value already read is in SI through the doubtful unit, so the typed number is read afresh
  // for conversion through the others.
  const NumberValue x = read_number(check.number);
  const auto try_spellings = [&](const auto& spellings) {
    for (const std::string_view s : spellings) {
      const UnitLookup u = find_unit_for(r.dimension, s);
      // For 29.92 read in hPa, hPa is skipped as already refused; inHg is tried next and gives
      // about 101,320 Pa.
      if (u.unit == nullptr || u.unit == read.unit) continue;
      if (within(r, to_si(*u.unit, x.value))) {
        check.suggested = u.unit;
        check.suggested_spelling = s;
        return;
      }
    }
  };
  if (r.dimension == Dimension::pressure)
    try_spellings(pressure_suggestions);
  else
    try_spellings(temperature_suggestions);
  return check;
}

std::size_t message(const PlausibilityCheck& check, char* buffer, std::size_t size) noexcept {
  if (check.status != Plausibility::implausible || check.read_in == nullptr) {
    if (size > 0) buffer[0] = '\0';
    return 0;
  }
  const Range r = range_of(check.meaning);
  const bool pressure = r.dimension == Dimension::pressure;
  // The range in the unit people quote it in: hPa for settings, K for air.
  const double scale = pressure ? 100.0 : 1.0;
  const char* unit = pressure ? "hPa" : "K";
  // The precision in "%.*s" must be an int, and it bounds the print because the number need not
  // end in a terminator.
  const int number = static_cast<int>(check.number.size());
  int n = std::snprintf(buffer, size, "%.*s %s is not %s (%g to %g %s)", number,
                        check.number.data(), check.read_in->symbol, r.what, r.lowest / scale,
                        r.highest / scale, unit);
  if (n < 0) return 0;
  if (check.suggested != nullptr) {
    // The question starts over the first part's terminator, or at the last byte if that part was
    // cut.
    const std::size_t at = static_cast<std::size_t>(n) < size ? static_cast<std::size_t>(n)
                                                               : (size > 0 ? size - 1 : 0);
    const int more =
        std::snprintf(size > 0 ? buffer + at : buffer, size > at ? size - at : 0,
                      "; did you mean %.*s%.*s?", number, check.number.data(),
                      static_cast<int>(check.suggested_spelling.size()),
                      check.suggested_spelling.data());
    // If the second print fails, the first part's length still stands.
    if (more > 0) n += more;
  }
  return static_cast<std::size_t>(n);
}

}  // namespace airdata

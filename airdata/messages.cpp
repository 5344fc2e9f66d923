// The names of every status of the library and the sentences that explain
// them: the one place they are written, for atmtable, the page and Python.
#include <algorithm>
#include <cstdio>

#include "airdata/airdata.h"

namespace airdata {
namespace {

// Gives the library's status and meaning codes two forms: a fixed identifier from to_string, and a
// phrase for people from message. Most phrases name what would have been accepted, so a caller can
// put its own words in front. They are written with snprintf into the caller's buffer, cut to fit,
// and the value returned is the length of the whole phrase without its terminator. A result of
// size or more therefore means truncation, and a size of 0 only measures. The helper here turns
// snprintf's negative error result into 0, so it can't become a huge unsigned length.
std::size_t length(int n) noexcept { return n < 0 ? 0 : static_cast<std::size_t>(n); }

}  // namespace

// The names are string literals: they live as long as the program and nobody frees them. The
// switch has no default, so a compiler can warn when an enumerator is added without a name.
const char* to_string(Status status) noexcept {
  switch (status) {
    case Status::ok: return "ok";
    case Status::out_of_range: return "out_of_range";
    case Status::not_a_number: return "not_a_number";
    case Status::invalid_input: return "invalid_input";
  }
  return "unknown_status";  // a value cast from outside the enumeration
}

const char* to_string(UnitStatus status) noexcept {
  switch (status) {
    case UnitStatus::ok: return "ok";
    case UnitStatus::unknown_unit: return "unknown_unit";
    case UnitStatus::wrong_dimension: return "wrong_dimension";
  }
  return "unknown_status";
}

const char* to_string(ReadStatus status) noexcept {
  switch (status) {
    case ReadStatus::ok: return "ok";
    case ReadStatus::empty: return "empty";
    case ReadStatus::not_a_number: return "not_a_number";
    case ReadStatus::unknown_unit: return "unknown_unit";
    case ReadStatus::wrong_dimension: return "wrong_dimension";
    case ReadStatus::missing_unit: return "missing_unit";
    case ReadStatus::out_of_range: return "out_of_range";
  }
  return "unknown_status";
}

const char* to_string(Meaning meaning) noexcept {
  switch (meaning) {
    case Meaning::altimeter_setting: return "altimeter_setting";
    case Meaning::air_temperature: return "air_temperature";
    case Meaning::dewpoint: return "dewpoint";
  }
  return "unknown_meaning";
}

const char* to_string(Plausibility status) noexcept {
  switch (status) {
    case Plausibility::plausible: return "plausible";
    case Plausibility::implausible: return "implausible";
    case Plausibility::not_read: return "not_read";
  }
  return "unknown_status";
}

// With a size of 10, "numbers, not NaN" is cut to its first 9 characters and a terminator, and the
// result is still 16.
std::size_t message(Status status, char* buffer, std::size_t size) noexcept {
  switch (status) {
    case Status::ok:
      return length(std::snprintf(buffer, size, "the relations' answer"));
    case Status::out_of_range:
      // The limits are passed as arguments, so the sentence follows the constants and the computed
      // pressure range when they change.
      return length(std::snprintf(
          buffer, size,
          "values the standard reaches below 86 km (static pressures from %.4g to %.6g Pa, "
          "pressure altitudes from %.6g to %.6g m') and Mach numbers up to %g",
          min_static_pressure(), max_static_pressure(), min_pressure_altitude,
          max_pressure_altitude, max_mach));
    case Status::not_a_number:
      return length(std::snprintf(buffer, size, "numbers, not NaN"));
    case Status::invalid_input:
      return length(std::snprintf(buffer, size,
                                  "inputs air can have: pressures and temperatures above 0, "
                                  "speeds of 0 or more, a dew point the air can hold"));
  }
  return length(std::snprintf(buffer, size, "a status of the library"));
}

std::size_t message(UnitStatus status, char* buffer, std::size_t size) noexcept {
  switch (status) {
    case UnitStatus::ok:
      return length(std::snprintf(buffer, size, "a unit of the table"));
    case UnitStatus::unknown_unit:
      return length(std::snprintf(buffer, size, "a spelling of the units table"));
    case UnitStatus::wrong_dimension:
      return length(std::snprintf(buffer, size, "a unit of the quantity's dimension"));
  }
  return length(std::snprintf(buffer, size, "a status of the library"));
}

std::size_t message(ReadStatus status, Dimension dimension, char* buffer,
                    std::size_t size) noexcept {
  const char* what = to_string(dimension);
  const char* units = spellings(dimension);
  switch (status) {
    case ReadStatus::ok:
      return length(std::snprintf(buffer, size, "a %s", what));
    // Both cases need the same advice, since an empty field and an unreadable one are mended by
    // typing a number.
    case ReadStatus::empty:
    case ReadStatus::not_a_number:
      return length(std::snprintf(buffer, size, "a finite number with an optional unit (%s)",
                                  units));
    case ReadStatus::unknown_unit:
    case ReadStatus::wrong_dimension:
      // The list goes through "%s" and not as the format itself, so a percent sign in a spelling
      // could not be taken for a conversion.
      return length(std::snprintf(buffer, size, "%s", units));
    case ReadStatus::missing_unit:
      return length(std::snprintf(buffer, size, "a number with its unit (%s)", units));
    case ReadStatus::out_of_range:
      return length(std::snprintf(buffer, size, "a number within the doubles' range (%g)",
                                  std::numeric_limits<double>::max()));
  }
  return length(std::snprintf(buffer, size, "a status of the library"));
}

// An airspeed may also be typed as a Mach number, so the speed dimension's phrase is extended with
// that alternative.
std::size_t airspeed_message(ReadStatus status, Speed speed, char* buffer,
                             std::size_t size) noexcept {
  constexpr const char* mach = "a Mach number, alone or after M (M0.8)";
  if (speed == Speed::mach) return length(std::snprintf(buffer, size, "%s", mach));
  const std::size_t n = message(status, Dimension::speed, buffer, size);
  // This is where the first phrase's terminator stands, and the second overwrites it. With a size
  // of 20 and n of 50, it is 19, leaving one byte for a terminator. A size of 0 is handled apart
  // because size - 1 would wrap around.
  const std::size_t used = size == 0 ? 0 : std::min(n, size - 1);
  // Adding both full lengths keeps the result right even when either phrase was cut.
  return n + length(std::snprintf(buffer + used, size - used, "; or %s", mach));
}

}  // namespace airdata

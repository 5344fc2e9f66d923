// The headings of a day's profile, as a csv file or a data frame names its
// columns: a name and, in brackets, the unit its numbers are in ("H (ft)",
// "T (degC)", "Td (degC)", "Z (m)", "p (hPa)"). One reading for every face
// (atmtable's --day, Python's Day.profile of a DataFrame).
#ifndef AIRDATA_DAY_PROFILE_H
#define AIRDATA_DAY_PROFILE_H

#include <cstddef>
#include <string_view>

#include "airdata/airdata.h"

namespace airdata {

// What a column of a profile holds.
enum class ProfileColumn : unsigned char {
  H = 0,   // geopotential altitude, length
  Z = 1,   // geometric altitude, length
  T = 2,   // temperature
  Td = 3,  // dew point, temperature
  p = 4,   // pressure
};
constexpr std::size_t profile_column_count = 5;
// "H", "Z", "T", "Td", "p" ("unknown_column" for a value cast from outside).
const char* to_string(ProfileColumn column) noexcept;

enum class HeadingStatus : signed char {
  ok = 0,
  unknown_column = 1,   // the name is none of the columns'
  unknown_unit = 2,     // the bracketed unit is in no row of the units table
  wrong_dimension = 3,  // it measures something else than the column does
  missing_bracket = 4,  // "H (ft" or a unit not in brackets
};
constexpr std::size_t heading_status_count = 5;
const char* to_string(HeadingStatus status) noexcept;
// What a heading must be, as one sentence (as the other statuses' messages
// are written: into `buffer`, nothing allocated, the length returned).
std::size_t message(HeadingStatus status, char* buffer, std::size_t size) noexcept;

struct ProfileHeading {
  HeadingStatus status = HeadingStatus::unknown_column;
  ProfileColumn column = ProfileColumn::H;
  const Unit* unit = nullptr;  // the SI unit when none is written; nullptr unless ok
};

// A heading: blanks around it and its parts allowed, the name matched
// exactly ("Td", not "td"), the unit in any spelling of the units table.
ProfileHeading read_profile_heading(std::string_view heading) noexcept;

}  // namespace airdata

#endif  // AIRDATA_DAY_PROFILE_H

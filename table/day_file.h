// A day's profile from the text of a csv file (atmtable's --day FILE): a
// heading line naming each column with its unit ("H (ft),T (degC),Td
// (degC)" or "Z (m),T (K)"), then one point a line. An optional p column's
// first row gives the pressure at the first point; without it the pressure
// is 101325 Pa at sea level.
#ifndef TABLE_DAY_FILE_H
#define TABLE_DAY_FILE_H

#include <memory>
#include <string>
#include <string_view>

#include "ussa76/day.h"

namespace atmtable {

struct DayFileReading {
  std::shared_ptr<const ussa76::Day> day;  // nullptr when the text is refused
  std::string message;  // then: one line, "line 3: ...", without the option's name
};

DayFileReading read_day_file(std::string_view text);

}  // namespace atmtable

#endif  // TABLE_DAY_FILE_H

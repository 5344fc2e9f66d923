// Numbers with units as atmtable's arguments write them, read through
// airdata's grammar of a typed quantity: "8500ft", "2.5 km", "FL350",
// "1013.25hPa", "35C", and ranges whose parts carry one unit
// ("0:35000:5000ft", "FL100:FL200:FL10").
#ifndef TABLE_UNIT_WORDS_H
#define TABLE_UNIT_WORDS_H

#include "airdata/airdata.h"

#include <string>
#include <string_view>

namespace atmtable {

// A word split into its number (or range) and its unit's spelling.
struct UnitWord {
  bool ok = false;       // false: the parts of a range carry different units
  // The word without its unit, each part's number in ASCII ("8500",
  // "-5000:0:500" for "−5000:0:500"); a part that holds no number keeps
  // its text, for parse_value to refuse.
  std::string number;
  std::string unit;      // the unit's spelling as typed: "ft", "FL"; "" for none
};

UnitWord split_unit(std::string_view word);

// The unit spelled `spelling` for a quantity of `dimension`; on failure the
// message's end, "unknown unit 'x'; allowed: ..." or "unit 'hPa' of
// pressure, not of length; allowed: ...", and nullptr.
const airdata::Unit* unit_for(airdata::Dimension dimension, std::string_view spelling,
                              std::string& problem);

// How a message says that a number was not read: "is empty", "is not a
// number", "is beyond the largest double" (empty, out_of_range, and every
// other refusal of a number).
const char* reading_phrase(airdata::ReadStatus status);

// What is wrong with a quantity `word` that read_quantity refused, as the
// end of a message: "is not a number; allowed: a finite number with an
// optional unit (...)", "has unknown unit 'x'; allowed: ...".
std::string reading_problem(const airdata::QuantityText& read, std::string_view word,
                            airdata::Dimension dimension);

}  // namespace atmtable

#endif  // TABLE_UNIT_WORDS_H

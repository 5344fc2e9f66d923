// Numbers with units as atmtable's arguments write them: "8500ft",
// "2.5km", "FL350", "1013.25hPa", "35C", and ranges whose parts carry one
// unit ("0:35000:5000ft"). Units are looked up in airdata's units table.
#ifndef TABLE_UNIT_WORDS_H
#define TABLE_UNIT_WORDS_H

#include "airdata/airdata.h"

#include <string>
#include <string_view>

namespace atmtable {

// A word split into its number (or range) and its unit's spelling.
struct UnitWord {
  bool ok = false;       // false: the parts of a range carry different units
  std::string number;    // the word without its unit: "8500", "0:35000:5000"
  std::string unit;      // the unit's spelling as typed: "ft", "FL"; "" for none
};

UnitWord split_unit(std::string_view word);

// The unit spelled `spelling` for a quantity of `dimension`; on failure the
// message's end, "unknown unit 'x'; allowed: ..." or "unit 'hPa' of
// pressure, not of length; allowed: ...", and nullptr.
const airdata::Unit* unit_for(airdata::Dimension dimension, std::string_view spelling,
                              std::string& problem);

// A single number with an optional unit, in SI: "35C" is 308.15 K; a bare
// number is in `bare`. false, with `problem`, when it is no such number.
bool quantity_in_si(std::string_view word, airdata::Dimension dimension,
                    const airdata::Unit& bare, double& si, std::string& problem);

}  // namespace atmtable

#endif  // TABLE_UNIT_WORDS_H

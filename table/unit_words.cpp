#include "table/unit_words.h"

#include "table/command_line.h"
#include "table/value_list.h"

namespace atmtable {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The length of the number at the front of `text`: sign, digits, point,
// digits, and an exponent only when digits follow its 'e' (so that "1e5Pa"
// is 1e5 pascals and "5e" is 5 in a unit "e"); 0 when it has no digit.
std::size_t number_length(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  const std::size_t digits_start = i;
  while (i < text.size() && is_digit(text[i])) ++i;
  bool any_digit = i > digits_start;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fraction_start = ++i;
    while (i < text.size() && is_digit(text[i])) ++i;
    any_digit = any_digit || i > fraction_start;
  }
  // A sign or a point alone is no number ("-inf" is refused as a whole).
  if (!any_digit) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
    if (j < text.size() && is_digit(text[j])) {
      while (j < text.size() && is_digit(text[j])) ++j;
      i = j;
    }
  }
  return i;
}

// A flight level is written before its number: FL350.
bool flight_level_prefix(std::string_view part) {
  return part.size() > 2 && (part[0] == 'F' || part[0] == 'f') && (part[1] == 'L' || part[1] == 'l');
}

}  // namespace

UnitWord split_unit(std::string_view word) {
  UnitWord result;
  result.ok = true;
  std::size_t start = 0;
  bool first = true;
  while (true) {
    const std::size_t colon = std::min(word.find(':', start), word.size());
    std::string_view part = word.substr(start, colon - start);
    std::string unit;
    if (flight_level_prefix(part)) {
      unit = std::string(part.substr(0, 2));
      part.remove_prefix(2);
    } else {
      const std::size_t n = number_length(part);
      // A part that is no number at all keeps its text, for parse_value to refuse.
      if (n > 0) {
        unit = std::string(part.substr(n));
        part = part.substr(0, n);
      }
    }
    if (!first) result.number += ':';
    first = false;
    result.number += part;
    if (!unit.empty()) {
      if (!result.unit.empty()) {
        // Parts in two different units; an unknown spelling is refused later.
        const airdata::Unit* a = airdata::find_unit(result.unit).unit;
        const airdata::Unit* b = airdata::find_unit(unit).unit;
        if (a != nullptr && b != nullptr && a != b) result.ok = false;
      } else {
        result.unit = unit;
      }
    }
    if (colon == word.size()) break;
    start = colon + 1;
  }
  return result;
}

const airdata::Unit* unit_for(airdata::Dimension dimension, std::string_view spelling,
                              std::string& problem) {
  const airdata::UnitLookup found = airdata::find_unit_for(dimension, spelling);
  switch (found.status) {
    case airdata::UnitStatus::ok:
      return found.unit;
    case airdata::UnitStatus::wrong_dimension:
      problem = "unit " + quote(spelling) + " of " + airdata::to_string(found.unit->dimension) +
                ", not of " + airdata::to_string(dimension) + "; allowed: " +
                airdata::spellings(dimension);
      return nullptr;
    case airdata::UnitStatus::unknown_unit:
      break;
  }
  problem = "unknown unit " + quote(spelling) + "; allowed: " + airdata::spellings(dimension);
  return nullptr;
}

bool quantity_in_si(std::string_view word, airdata::Dimension dimension,
                    const airdata::Unit& bare, double& si, std::string& problem) {
  const UnitWord split = split_unit(word);
  double x = 0;
  if (split.number.find(':') != std::string::npos || !parse_number(split.number, x)) {
    problem = "is not a number; allowed: a finite number with an optional unit (" +
              std::string(airdata::spellings(dimension)) + ")";
    return false;
  }
  const airdata::Unit* unit = &bare;
  if (!split.unit.empty()) {
    std::string why;
    unit = unit_for(dimension, split.unit, why);
    if (unit == nullptr) {
      problem = "has " + why;
      return false;
    }
  }
  si = airdata::to_si(*unit, x);
  return true;
}

}  // namespace atmtable

/*
 * Takes typed quantities and ranges apart into number text and a unit spelling, and words the
 * message when one cannot be read. `split_unit` works on text alone and leaves the numbers
 * unconverted; it looks units up only to compare two spellings within one range. `reading_problem`
 * borrows the text that `unit_for` builds for a bad unit and starts from `reading_phrase` for the
 * other refusals.
 */
#include "table/unit_words.h"

#include "table/words.h"

namespace atmtable {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view part) {
  while (!part.empty() && is_blank(part.front())) part.remove_prefix(1);
  while (!part.empty() && is_blank(part.back())) part.remove_suffix(1);
  return part;
}

// A flight level written before its number.
bool flight_level_prefix(std::string_view part) {
  return part.size() >= 2 && (part[0] == 'F' || part[0] == 'f') &&
         (part[1] == 'L' || part[1] == 'l');
}

// The number at the front of `part` in ASCII, and its length there.
std::string ascii_number(std::string_view part, const airdata::NumberText& n) {
  // The sign may take several bytes (U+2212 is three in UTF-8), so it is skipped by `sign_length`
  // and written anew as '-'; a plus sign is dropped.
  std::string number = n.negative ? "-" : "";
  number += part.substr(n.sign_length, n.length - n.sign_length);
  return number;
}

}  // namespace

UnitWord split_unit(std::string_view word) {
  UnitWord result;
  result.ok = true;
  std::size_t start = 0;
  bool first = true;
  while (true) {
    // With no colon left, `find` gives npos and `min` turns it into the word's end, which marks
    // the last part. A trailing colon still yields one more, empty part: "100:" stays "100:".
    const std::size_t colon = std::min(word.find(':', start), word.size());
    const std::string_view raw = word.substr(start, colon - start);
    std::string_view part = trimmed(raw);
    // Blanks alone are no text at all.
    std::string number(part.empty() ? part : raw), unit;
    if (flight_level_prefix(part)) {
      std::string_view rest = part.substr(2);
      if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
      const airdata::NumberText n = airdata::scan_number(rest);
      // The number must fill the rest: "FL100ft" keeps its whole text as the number and gets no
      // unit.
      if (n.length > 0 && n.length == rest.size()) {
        unit = std::string(part.substr(0, 2));
        number = ascii_number(rest, n);
      }
    } else {
      const airdata::NumberText n = airdata::scan_number(part);
      if (n.length > 0) {
        number = ascii_number(part, n);
        std::string_view rest = part.substr(n.length);
        if (!rest.empty() && rest.front() == ' ' && rest.size() > 1) rest.remove_prefix(1);
        unit = std::string(rest);
      }
    }
    // Put back even around empty parts, so the result has as many colons as the word.
    if (!first) result.number += ':';
    first = false;
    result.number += number;
    if (!unit.empty()) {
      if (!result.unit.empty()) {
        // Parts in two different units; an unknown spelling is refused later.
        const airdata::Unit* a = airdata::find_unit(result.unit).unit;
        const airdata::Unit* b = airdata::find_unit(unit).unit;
        // Table entries are compared, not spellings, so two spellings of one unit agree. The loop
        // goes on after a mismatch, and `number` is still complete.
        if (a != nullptr && b != nullptr && a != b) result.ok = false;
      } else {
        // The first unit found, on whichever part, serves the whole range: "0:35000:5000ft" gives
        // "0:35000:5000" and "ft".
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
  // `problem` is written only on failure; on success it keeps what it held.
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

const char* reading_phrase(airdata::ReadStatus status) {
  switch (status) {
    case airdata::ReadStatus::empty: return "is empty";
    case airdata::ReadStatus::out_of_range: return "is beyond the largest double";
    default: return "is not a number";
  }
}

std::string reading_problem(const airdata::QuantityText& read, std::string_view word,
                            airdata::Dimension dimension) {
  char sentence[airdata::max_message_size];
  airdata::message(read.status, dimension, sentence, sizeof sentence);
  switch (read.status) {
    case airdata::ReadStatus::ok:
      return "";
    case airdata::ReadStatus::unknown_unit:
    case airdata::ReadStatus::wrong_dimension: {
      std::string why;
      // Called for its message alone. The offsets count bytes in the text that was read, so `word`
      // must be that same text.
      unit_for(dimension, word.substr(read.parts.unit_start, read.parts.unit_length), why);
      return "has " + why;
    }
    case airdata::ReadStatus::empty:
    case airdata::ReadStatus::out_of_range:
    case airdata::ReadStatus::not_a_number:
    case airdata::ReadStatus::missing_unit:
      break;
  }
  return std::string(reading_phrase(read.status)) + "; allowed: " + sentence;
}

}  // namespace atmtable

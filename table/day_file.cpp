// Reading a day's profile: the headings by airdata's reading of them, every
// number through airdata's grammar in its column's unit, the profile
// checked by the library.
#include "table/day_file.h"

#include <cstddef>
#include <optional>
#include <vector>

#include "airdata/airdata.h"
#include "airdata/day_profile.h"

namespace atmtable {
namespace {

// Each comma ends a cell, so there is one cell more than commas: "a,,b" gives three, the middle
// one empty, and a trailing comma adds an empty last cell. Quotes have no meaning here, and the
// cells are views into the caller's text.
std::vector<std::string_view> cells_of(std::string_view line) {
  std::vector<std::string_view> cells;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = line.find(',', start);
    cells.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos
                                                                       : comma - start));
    if (comma == std::string_view::npos) return cells;
    start = comma + 1;
  }
}

// An empty line is blank, and '\r' counts as blank so that the empty lines of a file with CRLF
// endings are skipped too.
bool blank(std::string_view line) {
  for (char c : line)
    if (c != ' ' && c != '\t' && c != '\r') return false;
  return true;
}

airdata::Dimension dimension_of(airdata::ProfileColumn c) {
  switch (c) {
    case airdata::ProfileColumn::H:
    case airdata::ProfileColumn::Z: return airdata::Dimension::length;
    case airdata::ProfileColumn::T:
    case airdata::ProfileColumn::Td: return airdata::Dimension::temperature;
    case airdata::ProfileColumn::p: return airdata::Dimension::pressure;
  }
  return airdata::Dimension::length;
}

DayFileReading refused(std::string message) { return {nullptr, std::move(message)}; }

}  // namespace

DayFileReading read_day_file(std::string_view text) {
  struct Heading {
    airdata::ProfileColumn column;
    const airdata::Unit* unit;
  };
  std::vector<Heading> headings;
  constexpr std::size_t none = static_cast<std::size_t>(-1);
  // For each column, the position of its heading in the file, or none. The subscript is the
  // enumerator's value, and the literals 0 to 4 further down stand for H, Z, T, Td and p, so a
  // change to the order of ProfileColumn must be carried over to them.
  std::size_t index[airdata::profile_column_count];
  for (std::size_t& i : index) i = none;
  std::vector<double> values[airdata::profile_column_count];
  std::size_t line_number = 0, start = 0;
  // With <= a text that ends in a newline gives one more, empty line, which is skipped as blank;
  // start is then size + 1 and the loop ends. An empty text goes the same way and leaves headings
  // empty.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Counted before blank lines are skipped, so the number in a message is the line's place in
    // the file.
    ++line_number;
    if (blank(line)) continue;
    const std::vector<std::string_view> cells = cells_of(line);
    const std::string where = "line " + std::to_string(line_number) + ": ";
    // The first line that is not blank holds the headings. Once accepted it has left at least two
    // entries here, so later lines are read as points.
    if (headings.empty()) {
      for (std::string_view cell : cells) {
        const airdata::ProfileHeading h = airdata::read_profile_heading(cell);
        if (h.status != airdata::HeadingStatus::ok) {
          char why[ussa76::max_message_size];
          airdata::message(h.status, why, sizeof why);
          return refused(where + "heading \"" + std::string(cell) + "\" is not allowed; allowed: " +
                         why);
        }
        std::size_t& slot = index[static_cast<std::size_t>(h.column)];
        if (slot != none)
          return refused(where + "the column " + airdata::to_string(h.column) + " twice");
        slot = headings.size();
        headings.push_back({h.column, h.unit});
      }
      const bool has_h = index[0] != none, has_z = index[1] != none;
      // Equal flags mean both altitudes or neither; past this check exactly one of H and Z is
      // present.
      if (has_h == has_z || index[2] == none)
        return refused(where + "the headings need an altitude (H or Z, not both) and T");
      continue;
    }
    // This check keeps headings[c] in range below. It also makes each accepted row add one value
    // to every named column, so the columns stay equally long and a row's values share one
    // position.
    if (cells.size() != headings.size())
      return refused(where + std::to_string(cells.size()) + " fields, the headings name " +
                     std::to_string(headings.size()));
    for (std::size_t c = 0; c < cells.size(); ++c) {
      const airdata::Dimension d = dimension_of(headings[c].column);
      const airdata::QuantityText q = airdata::read_quantity(cells[c], d, headings[c].unit);
      if (q.status != airdata::ReadStatus::ok) {
        char why[ussa76::max_message_size];
        airdata::message(q.status, d, why, sizeof why);
        return refused(where + "\"" + std::string(cells[c]) + "\" is not allowed in column " +
                       airdata::to_string(headings[c].column) + "; allowed: " + why);
      }
      values[static_cast<std::size_t>(headings[c].column)].push_back(q.value);
    }
  }
  if (headings.empty()) return refused("the file has no headings");
  const bool geometric = index[1] != none;
  const std::vector<double>& altitude = values[geometric ? 1 : 0];
  const std::vector<double>& temperature = values[2];
  const std::vector<double>& dewpoint = values[3];
  const std::vector<double>& pressure = values[4];
  // A file with headings but no points has a p column with no first value to read.
  const bool has_p = index[4] != none && !pressure.empty();
  // Only the first p is used, paired with the first altitude; those in later rows must still be
  // readable numbers.
  ussa76::Day day = ussa76::Day::profile(
      altitude.data(), temperature.data(), index[3] == none ? nullptr : dewpoint.data(),
      altitude.size(), geometric ? ussa76::AltitudeKind::geometric : ussa76::AltitudeKind::geopotential,
      has_p ? pressure[0] : 101325.0, has_p ? altitude[0] : 0.0);
  if (day.status() != ussa76::DayStatus::ok) {
    char why[ussa76::max_message_size];
    ussa76::message(day.status(), why, sizeof why);
    return refused(std::string("the profile is refused (") + ussa76::to_string(day.status()) +
                   "); allowed: " + why);
  }
  return {std::make_shared<const ussa76::Day>(std::move(day)), ""};
}

}  // namespace atmtable

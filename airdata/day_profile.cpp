// Reading a profile's column headings.
#include "airdata/day_profile.h"

#include <cstdio>

namespace airdata {
namespace {

// Splits a column heading into a name and an optional bracketed unit and looks both up, the name
// in one constant table and the unit among those of the column's dimension. The same table turns a
// column back into its name, so reading and printing cannot disagree. Nothing is allocated: the
// text is handled as views into the caller's string.
struct Column {
  ProfileColumn column;
  const char* name;
  Dimension dimension;
};
// Rows are searched, not indexed, so their order is free. Raising the count without adding a row
// would leave a null name for the heading comparison to read.
constexpr Column columns[profile_column_count] = {
    {ProfileColumn::H, "H", Dimension::length},
    {ProfileColumn::Z, "Z", Dimension::length},
    {ProfileColumn::T, "T", Dimension::temperature},
    {ProfileColumn::Td, "Td", Dimension::temperature},
    {ProfileColumn::p, "p", Dimension::pressure},
};

// A carriage return is dropped at the end only, where a line ending in CR LF leaves one.
std::string_view trimmed(std::string_view s) noexcept {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

}  // namespace

const char* to_string(ProfileColumn column) noexcept {
  for (const Column& c : columns) {
    if (c.column == column) return c.name;
  }
  return "unknown_column";
}

const char* to_string(HeadingStatus status) noexcept {
  switch (status) {
    case HeadingStatus::ok: return "ok";
    case HeadingStatus::unknown_column: return "unknown_column";
    case HeadingStatus::unknown_unit: return "unknown_unit";
    case HeadingStatus::wrong_dimension: return "wrong_dimension";
    case HeadingStatus::missing_bracket: return "missing_bracket";
  }
  return "unknown_status";
}

std::size_t message(HeadingStatus status, char* buffer, std::size_t size) noexcept {
  // Stays negative for a status outside the enum or a failed snprintf, and either leads to the
  // general sentence below.
  int n = -1;
  switch (status) {
    case HeadingStatus::ok: n = std::snprintf(buffer, size, "a column of a profile"); break;
    case HeadingStatus::unknown_column:
    case HeadingStatus::missing_bracket:
      n = std::snprintf(buffer, size,
                        "a heading H, Z, T, Td or p, its unit in brackets after it, as in "
                        "\"H (ft)\" or \"T (degC)\"");
      break;
    case HeadingStatus::unknown_unit:
    case HeadingStatus::wrong_dimension:
      n = std::snprintf(buffer, size,
                        "a unit of the column's kind: lengths for H and Z, temperatures for T "
                        "and Td, pressures for p");
      break;
  }
  if (n < 0) n = std::snprintf(buffer, size, "a status of the library");
  // This is the full sentence's length without its terminator, so a result of size or more means
  // the text was cut.
  return n < 0 ? 0 : static_cast<std::size_t>(n);
}

ProfileHeading read_profile_heading(std::string_view heading) noexcept {
  std::string_view s = trimmed(heading);
  std::string_view unit_text;
  const std::size_t open = s.find('(');
  if (open != std::string_view::npos) {
    if (s.back() != ')') return {HeadingStatus::missing_bracket, ProfileColumn::H, nullptr};
    // For "H (ft)" open is 2 and the size 6, so two characters are taken from index 3. The closing
    // bracket checked above keeps the length from wrapping below zero.
    unit_text = trimmed(s.substr(open + 1, s.size() - open - 2));
    s = trimmed(s.substr(0, open));
  } else if (s.find(')') != std::string_view::npos) {
    return {HeadingStatus::missing_bracket, ProfileColumn::H, nullptr};
  }
  for (const Column& c : columns) {
    if (s != c.name) continue;
    // No brackets and empty ones, as in "H ()", both select the SI unit.
    if (unit_text.empty()) return {HeadingStatus::ok, c.column, &si_unit(c.dimension)};
    const UnitLookup u = find_unit_for(c.dimension, unit_text);
    if (u.status == UnitStatus::ok) return {HeadingStatus::ok, c.column, u.unit};
    return {u.status == UnitStatus::wrong_dimension ? HeadingStatus::wrong_dimension
                                                    : HeadingStatus::unknown_unit,
            c.column, nullptr};
  }
  return {HeadingStatus::unknown_column, ProfileColumn::H, nullptr};
}

}  // namespace airdata

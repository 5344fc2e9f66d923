#include "table/table_format.h"

#include "table/charconv.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace atmtable {

namespace {

// Columns of text tables are apart by this many spaces.
constexpr std::string_view column_gap = "  ";
constexpr std::string_view undefined_text = "-";

// The widest number std::to_chars writes with `digits` significant digits
// in general form: sign, digits, point, and "e-308" (e, sign, three digits).
constexpr int widest_number(int digits) { return 1 + digits + 1 + 5; }

// Room for one field: a shortest round-trip double is at most 24 characters
// ("-2.2250738585072014e-308"), a 17-digit general one no more, a plain
// altitude (below 10^17) fewer, plus the padding of a text column.
constexpr std::size_t field_room = 64;
static_assert(widest_number(max_digits) <= 32, "a text column fits its buffer");
static_assert(field_room <= Writer::max_reserve, "a field is one reservation");

// Doubles beyond 2^53 are not all integers a reader can hold exactly; such
// a number written as digits (55465278245106409472) becomes an object or an
// error in some readers, so it goes in exponent form.
constexpr double largest_plain_integer = 9007199254740992.0;  // 2^53

// Text altitudes keep plain digits up to here (1000 km is 3280840 ft).
constexpr double largest_plain_altitude = 1e15;

// Whole numbers up to 2^53 in plain digits (1000000, not the shorter
// 1e+06), as a VALUE is usually typed; beyond, exponent form; anything else
// in the shortest form.
char* machine_number(double x, char* at) noexcept {
  const double size = std::fabs(x);
  if (size > largest_plain_integer)
    return atmtable::to_chars(at, at + field_room, x, std::chars_format::scientific).ptr;
  if (x == std::trunc(x)) return atmtable::to_chars(at, at + field_room, x, std::chars_format::fixed).ptr;
  return atmtable::to_chars(at, at + field_room, x).ptr;
}

char* text_number(double x, int digits, bool plain, char* at) noexcept {
  char* end = atmtable::to_chars(at, at + field_room, x, std::chars_format::general, digits).ptr;
  if (!plain || std::fabs(x) < 1 || std::fabs(x) >= largest_plain_altitude ||
      std::find(at, end, 'e') == end)
    return end;
  // 1e+06 as 1000000: the same digits, rounded as general form rounds them,
  // without the exponent.
  double rounded = x;
  atmtable::from_chars(at, end, rounded);
  return atmtable::to_chars(at, at + field_room, rounded, std::chars_format::fixed, 0).ptr;
}

void put_padded(std::string_view text, int width, Writer& out) noexcept {
  for (int pad = width - static_cast<int>(text.size()); pad > 0; --pad) out.put(' ');
  out.put(text);
}

// Which column is the VALUEs' own quantity.
bool is_input(const Request& request, const ColumnKind& kind) noexcept {
  // An indicated altitude is typed in the IA column.
  if (request.indicated) return !kind.standard && kind.extra == Extra::IA;
  if (!kind.standard) return false;
  switch (request.kind) {
    case InputKind::geometric:
      return kind.quantity == ussa76::Quantity::Z;
    case InputKind::geopotential:
      return kind.quantity == ussa76::Quantity::H;
    case InputKind::pressure:
      return kind.quantity == ussa76::Quantity::p;
    case InputKind::density:
      return kind.quantity == ussa76::Quantity::rho;
  }
  return false;
}

}  // namespace

bool TableFormat::Shown::typed_unit(const ValueWord& value) const noexcept {
  if (value.unit == unit) return true;
  if (unit != nullptr || value.unit == nullptr || !kind->standard) return false;
  // The standard's US view names its units as the units table does (ft,
  // lbf/ft^2, slug/ft^3), geopotential feet with a prime.
  std::string_view us = ussa76::info(kind->quantity).us_unit;
  if (!us.empty() && us.back() == '\'') us.remove_suffix(1);
  return us == value.unit->symbol;
}

std::string_view TableFormat::unit_label(const Column& column) noexcept {
  const ColumnKind& kind = *column.kind;
  if (column.unit != nullptr) {
    // Geopotential altitudes in metres and feet are m' and ft'.
    if (kind.geopotential) {
      if (std::strcmp(column.unit->symbol, "m") == 0) return "m'";
      if (std::strcmp(column.unit->symbol, "ft") == 0) return "ft'";
    }
    return column.unit->symbol;
  }
  if (!kind.standard) return "";
  const ussa76::QuantityInfo& info = ussa76::info(kind.quantity);
  return column.us ? info.us_unit : info.si_unit;
}

TableFormat::TableFormat(const Request& request) : request_(request) {
  width_ = widest_number(request.digits);
  for (const Column& c : request.columns) {
    // A JSON object names each key once (a reader of a repeated one keeps
    // either value, or refuses the line), so a quantity asked for twice is
    // one key there; the other formats show it twice, as asked.
    const bool repeated = std::any_of(columns_.begin(), columns_.end(),
                                      [&](const Shown& s) { return s.kind == c.kind; });
    const ColumnKind& kind = *c.kind;
    const double us_per_si = c.us && kind.standard ? ussa76::info(kind.quantity).us_per_si : 1.0;
    const bool plain = kind.has_dimension && kind.dimension == airdata::Dimension::length &&
                       (!kind.standard || kind.quantity == ussa76::Quantity::Z ||
                        kind.quantity == ussa76::Quantity::H);
    if (request.format != Format::json || !repeated)
      columns_.push_back({c.kind, c.unit, us_per_si, is_input(request, kind), plain});
    const int name = static_cast<int>(std::strlen(kind.name));
    const int unit = static_cast<int>(unit_label(c).size());
    width_ = std::max({width_, name, unit});
    if (kind.text) {
      // The longest layer name.
      width_ = std::max(width_, static_cast<int>(std::strlen("lower stratosphere")));
    }
  }
}

void TableFormat::write_header(Writer& out) const noexcept {
  const auto fields = [&](std::string_view gap, bool with_units) {
    bool first = true;
    for (const Column& c : request_.columns) {
      if (!first) out.put(gap);
      first = false;
      out.put(c.kind->name);
      const std::string_view unit = unit_label(c);
      if (with_units && !unit.empty()) {
        out.put(" (");
        out.put(unit);
        out.put(')');
      }
    }
    out.put('\n');
  };
  const bool units = request_.header == Header::units;
  switch (request_.format) {
    case Format::text: {
      bool first = true;
      for (const Column& c : request_.columns) {
        if (!first) out.put(column_gap);
        first = false;
        put_padded(c.kind->name, width_, out);
      }
      out.put('\n');
      first = true;
      for (const Column& c : request_.columns) {
        if (!first) out.put(column_gap);
        first = false;
        put_padded(unit_label(c), width_, out);
      }
      out.put('\n');
      break;
    }
    case Format::csv:
      fields(",", units);
      break;
    case Format::tsv:
      fields("\t", units);
      break;
    case Format::json:
      break;  // every line names its own keys
  }
}

void TableFormat::put_field(const Shown& column, const Row& row, const ValueWord& value,
                            bool blank, Writer& out) const noexcept {
  const bool text = request_.format == Format::text;
  const bool json = request_.format == Format::json;
  double x = std::numeric_limits<double>::quiet_NaN();
  if (column.kind->text) {
    if (!blank) {
      if (json) out.put('"');
      if (text) {
        put_padded(row.layer, width_, out);
      } else {
        out.put(row.layer);
      }
      if (json) out.put('"');
      return;
    }
  } else if (column.input && column.typed_unit(value)) {
    // The VALUE shown in the unit it was typed in: its own digits, not a
    // round trip through SI (1000 ft stays 1000, not 999.9999999999999).
    x = row.input;
  } else if (column.input && blank) {
    x = value.unit != nullptr ? airdata::to_si(*value.unit, row.input) : row.input;
    x = column.unit != nullptr ? airdata::from_si(*column.unit, x) : x * column.us_per_si;
  } else if (!blank) {
    const double si = si_value(row, *column.kind);
    x = column.unit != nullptr ? airdata::from_si(*column.unit, si) : si * column.us_per_si;
  }
  if (!std::isfinite(x)) {
    if (text) put_padded(undefined_text, width_, out);
    if (json) out.put("null");
    return;
  }
  if (text) {
    char number[field_room];
    const char* end = text_number(x, request_.digits, column.plain, number);
    put_padded(std::string_view(number, static_cast<std::size_t>(end - number)), width_, out);
    return;
  }
  char* at = out.reserve(field_room);
  out.commit(machine_number(x, at));
}

void TableFormat::put_row(const Row& row, const ValueWord& value, bool blank,
                          Writer& out) const noexcept {
  const std::string_view gap = request_.format == Format::text  ? column_gap
                               : request_.format == Format::tsv ? std::string_view("\t")
                                                                : std::string_view(",");
  if (request_.format == Format::json) out.put('{');
  bool first = true;
  for (const Shown& column : columns_) {
    if (!first) out.put(gap);
    first = false;
    if (request_.format == Format::json) {
      // Column names are letters and digits: nothing in them needs escaping.
      out.put('"');
      out.put(column.kind->name);
      out.put("\":");
    }
    put_field(column, row, value, blank, out);
  }
  out.put(request_.format == Format::json ? std::string_view("}\n") : std::string_view("\n"));
}

void TableFormat::write_row(const Row& row, const ValueWord& value, Writer& out) const noexcept {
  put_row(row, value, false, out);
}

void TableFormat::write_blank_row(const Row& row, const ValueWord& value,
                                  Writer& out) const noexcept {
  put_row(row, value, true, out);
}

}  // namespace atmtable

#include "table/table_format.h"

#include <algorithm>
#include <charconv>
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
// ("-2.2250738585072014e-308"), a 17-digit general one no more, plus the
// padding of a text column.
constexpr std::size_t field_room = 64;
static_assert(widest_number(max_digits) <= 32, "a text column fits its buffer");
static_assert(field_room <= Writer::max_reserve, "a field is one reservation");

void put_shortest(double x, Writer& out) noexcept {
  char* at = out.reserve(field_room);
  out.commit(std::to_chars(at, at + field_room, x).ptr);
}

void put_padded(std::string_view text, int width, Writer& out) noexcept {
  for (int pad = width - static_cast<int>(text.size()); pad > 0; --pad) out.put(' ');
  out.put(text);
}

}  // namespace

TableFormat::TableFormat(const Request& request) : request_(request) {
  width_ = widest_number(request.digits);
  for (const ussa76::Quantity q : request.columns) {
    // A JSON object names each key once (a reader of a repeated one keeps
    // either value, or refuses the line), so a quantity asked for twice is
    // one key there; the other formats show it twice, as asked.
    const bool repeated = std::any_of(columns_.begin(), columns_.end(), [&](const Column& c) {
      return c.field == ussa76::info(q).field;
    });
    if (request.format != Format::json || !repeated)
      columns_.push_back({ussa76::info(q).field, ussa76::info(q).short_name});
    const int name = static_cast<int>(std::strlen(ussa76::info(q).short_name));
    const int unit = static_cast<int>(std::strlen(unit_of(q)));
    if (name > width_) width_ = name;
    if (unit > width_) width_ = unit;
  }
}

const char* TableFormat::unit_of(ussa76::Quantity q) const noexcept {
  const ussa76::QuantityInfo& info = ussa76::info(q);
  return request_.units == Units::us ? info.us_unit : info.si_unit;
}

void TableFormat::write_header(Writer& out) const noexcept {
  const auto names = [&](std::string_view gap, int width) {
    bool first = true;
    for (const ussa76::Quantity q : request_.columns) {
      if (!first) out.put(gap);
      first = false;
      put_padded(ussa76::info(q).short_name, width, out);
    }
    out.put('\n');
  };
  switch (request_.format) {
    case Format::text: {
      names(column_gap, width_);
      bool first = true;
      for (const ussa76::Quantity q : request_.columns) {
        if (!first) out.put(column_gap);
        first = false;
        put_padded(unit_of(q), width_, out);
      }
      out.put('\n');
      break;
    }
    case Format::csv:
      names(",", 0);
      break;
    case Format::tsv:
      names("\t", 0);
      break;
    case Format::json:
      break;  // every line names its own keys
  }
}

void TableFormat::write_row(const ussa76::State& si, Writer& out) const noexcept {
  const ussa76::State state = request_.units == Units::us ? ussa76::to_us_customary(si) : si;
  switch (request_.format) {
    case Format::text:
      write_text_row(state, out);
      break;
    case Format::csv:
      write_separated_row(state, ',', out);
      break;
    case Format::tsv:
      write_separated_row(state, '\t', out);
      break;
    case Format::json:
      write_json_row(state, out);
      break;
  }
}

void TableFormat::write_text_row(const ussa76::State& state, Writer& out) const noexcept {
  bool first = true;
  for (const Column& column : columns_) {
    if (!first) out.put(column_gap);
    first = false;
    const double x = state.*column.field;
    if (!std::isfinite(x)) {
      put_padded(undefined_text, width_, out);
      continue;
    }
    char number[32];
    const auto result = std::to_chars(number, number + sizeof number, x,
                                      std::chars_format::general, request_.digits);
    put_padded(std::string_view(number, static_cast<std::size_t>(result.ptr - number)), width_, out);
  }
  out.put('\n');
}

void TableFormat::write_separated_row(const ussa76::State& state, char separator,
                                      Writer& out) const noexcept {
  bool first = true;
  for (const Column& column : columns_) {
    if (!first) out.put(separator);
    first = false;
    const double x = state.*column.field;
    if (std::isfinite(x)) put_shortest(x, out);
  }
  out.put('\n');
}

void TableFormat::write_json_row(const ussa76::State& state, Writer& out) const noexcept {
  out.put('{');
  bool first = true;
  for (const Column& column : columns_) {
    if (!first) out.put(',');
    first = false;
    // Short names are letters and digits: nothing in them needs escaping.
    out.put('"');
    out.put(column.name);
    out.put("\":");
    const double x = state.*column.field;
    if (!std::isfinite(x)) {
      out.put("null");
    } else {
      put_shortest(x, out);
    }
  }
  out.put("}\n");
}

}  // namespace atmtable

#include "table/request.h"

#include "table/charconv.h"
#include "table/row.h"

#include <cmath>
#include <limits>

namespace atmtable {

airdata::Dimension value_dimension(InputKind kind) noexcept {
  switch (kind) {
    case InputKind::pressure:
      return airdata::Dimension::pressure;
    case InputKind::density:
      return airdata::Dimension::density;
    case InputKind::geometric:
    case InputKind::geopotential:
      break;
  }
  return airdata::Dimension::length;
}

Column default_column(const ColumnKind& kind, System system) noexcept {
  Column c;
  c.kind = &kind;
  // US customary columns of the standard's quantities are the standard's
  // own US view, to the bit; the others come from the units table.
  if (system == System::us && kind.standard) {
    c.us = true;
  } else if (kind.has_dimension) {
    c.unit = &system_unit(system, kind.dimension);
  }
  return c;
}

const airdata::Unit& bare_value_unit(InputKind kind, System system,
                                     const airdata::Unit* in) noexcept {
  if (in != nullptr) return *in;
  return system_unit(system, value_dimension(kind));
}

Column column_for(const ColumnKind& kind, const airdata::Unit* unit, const Request& request,
                  bool system_given) noexcept {
  Column column = default_column(kind, request.system);
  if (unit != nullptr) {
    column.unit = unit;
    column.us = false;
    return column;
  }
  const airdata::Unit* typed = request.values.empty() ? nullptr : request.values.front().unit;
  if (system_given || !kind.has_dimension || typed == nullptr ||
      kind.dimension != typed->dimension)
    return column;
  using ussa76::Quantity;
  const bool altitude = kind.dimension == airdata::Dimension::length &&
                        (!kind.standard || kind.quantity == Quantity::Z ||
                         kind.quantity == Quantity::H);
  const bool by_altitude =
      request.kind == InputKind::geometric || request.kind == InputKind::geopotential;
  const bool own = kind.standard && ((request.kind == InputKind::pressure && kind.quantity == Quantity::p) ||
                                     (request.kind == InputKind::density && kind.quantity == Quantity::rho));
  // A flight level is a pressure altitude: a geometric column shows feet,
  // and so does H on a day whose pressure is its own (--day, --hydrostatic),
  // where the geopotential altitude is no longer the pressure altitude.
  const bool flight_level = std::string_view(typed->symbol) == "FL";
  const bool not_pressure_altitude =
      !kind.geopotential || (request.day != nullptr && kind.standard && kind.quantity == Quantity::H);
  if ((altitude && by_altitude) || own)
    column.unit = flight_level && not_pressure_altitude ? airdata::find_unit("ft").unit : typed;
  return column;
}

namespace {

// Digits of a bound in a message: nine are enough to see where it lies and
// short enough to read; seventeen give any double exactly.
constexpr int bound_digits = 9;
constexpr int exact_digits = std::numeric_limits<double>::max_digits10;
// How far, in units in the last place, a bound converted into the VALUEs'
// unit may have rounded outside what the library takes: a few at most.
constexpr int max_inward_nudges = 16;

// One end of the allowed VALUEs as a message shows it: in the fewest digits
// from nine up that the program itself takes as a VALUE, so the number
// shown never lies just outside (nine digits of -5000 m in feet,
// -16404.1995, would). `inward` is the direction of the other end.
std::string shown_bound(const Request& request, const ValueWord& value, double bound,
                        double inward) {
  Request plain;  // the same kind and units of VALUE, without the day's air
  plain.kind = request.kind;
  plain.has_qnh = request.has_qnh;
  plain.qnh = request.qnh;
  plain.indicated = request.indicated;
  const auto taken = [&plain, &value](double x) {
    Row row;
    compute_row(plain, value, x, row);
    return row.status == RowStatus::ok;
  };
  for (int i = 0; i < max_inward_nudges && !taken(bound); ++i)
    bound = std::nextafter(bound, inward);
  char buf[32];  // holds any double at up to seventeen digits
  for (int digits = bound_digits; digits <= exact_digits; ++digits) {
    char* const end =
        atmtable::to_chars(buf, buf + sizeof buf, bound, std::chars_format::general, digits).ptr;
    double shown = 0;
    const auto read = atmtable::from_chars(buf, end, shown);
    if (read.ec == std::errc() && read.ptr == end && taken(shown)) return std::string(buf, end);
  }
  return std::string(buf, atmtable::to_chars(buf, buf + sizeof buf, bound).ptr);
}

}  // namespace

std::string allowed_values(const Request& request, const ValueWord& value) {
  const ussa76::State low = ussa76::at_geometric(ussa76::min_altitude);
  const ussa76::State high = ussa76::at_geometric(ussa76::max_altitude);
  const airdata::Unit& unit =
      value.unit != nullptr ? *value.unit : airdata::si_unit(value_dimension(request.kind));
  const auto span = [&](const char* what, double a, double b) {
    a = airdata::from_si(unit, a);
    b = airdata::from_si(unit, b);
    return std::string(what) + " from " + shown_bound(request, value, a, b) + " to " +
           shown_bound(request, value, b, a) + " " + unit.symbol;
  };
  switch (request.kind) {
    case InputKind::pressure:
      return span("pressures", high.pressure, low.pressure);
    case InputKind::density:
      return span("densities", high.density, low.density);
    case InputKind::geometric:
    case InputKind::geopotential:
      break;
  }
  if (request.indicated) {
    const double base = airdata::pressure_altitude(request.qnh).value;
    return span("indicated altitudes", airdata::min_pressure_altitude - base,
                airdata::max_pressure_altitude - base);
  }
  if (request.kind == InputKind::geopotential)
    return span("geopotential altitudes", low.geopotential_altitude, high.geopotential_altitude);
  return span("geometric altitudes", low.geometric_altitude, high.geometric_altitude);
}

}  // namespace atmtable

#include "table/request.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace atmtable {

namespace {

constexpr double metres_per_km = 1000.0;

// Pressure and density VALUEs given in US units, in SI.
double to_si(const Request& request, ussa76::Quantity q, double value) noexcept {
  return request.units == Units::us ? value / ussa76::info(q).us_per_si : value;
}

ussa76::State at_altitude(const Request& request, double value) noexcept {
  const bool geopotential = request.kind == InputKind::geopotential;
  switch (request.length_unit) {
    case LengthUnit::ft:
      return geopotential ? ussa76::at_geopotential_feet(value, request.offset)
                          : ussa76::at_geometric_feet(value, request.offset);
    case LengthUnit::km:
      value *= metres_per_km;
      break;
    case LengthUnit::m:
      break;
  }
  return geopotential ? ussa76::at_geopotential(value, request.offset)
                      : ussa76::at_geometric(value, request.offset);
}

}  // namespace

ussa76::State state_for(const Request& request, double value) noexcept {
  switch (request.kind) {
    case InputKind::geometric:
    case InputKind::geopotential:
      return at_altitude(request, value);
    case InputKind::pressure: {
      ussa76::State s = ussa76::from_pressure(to_si(request, ussa76::Quantity::p, value));
      // The pressure altitude is the standard's; an offset day keeps the
      // standard's pressure there and shifts the temperature.
      if (s.status == ussa76::Status::ok && request.offset != 0)
        s = ussa76::at_geometric(s.geometric_altitude, request.offset);
      return s;
    }
    case InputKind::density:
      return ussa76::from_density(to_si(request, ussa76::Quantity::rho, value));
  }
  return ussa76::State{};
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
std::string shown_bound(const Request& request, double bound, double inward) {
  Request plain;  // the same kind and units of VALUE, without an offset
  plain.kind = request.kind;
  plain.length_unit = request.length_unit;
  plain.units = request.units;
  const auto taken = [&plain](double x) {
    return state_for(plain, x).status == ussa76::Status::ok;
  };
  for (int i = 0; i < max_inward_nudges && !taken(bound); ++i)
    bound = std::nextafter(bound, inward);
  char buf[32];  // holds any double at up to seventeen digits
  for (int digits = bound_digits; digits <= exact_digits; ++digits) {
    char* const end =
        std::to_chars(buf, buf + sizeof buf, bound, std::chars_format::general, digits).ptr;
    double shown = 0;
    const auto read = std::from_chars(buf, end, shown);
    if (read.ec == std::errc() && read.ptr == end && taken(shown)) return std::string(buf, end);
  }
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, bound).ptr);
}

}  // namespace

std::string allowed_values(const Request& request) {
  const ussa76::State low = ussa76::at_geometric(ussa76::min_altitude);
  const ussa76::State high = ussa76::at_geometric(ussa76::max_altitude);
  const auto span = [&request](const char* what, double a, double b, const char* unit) {
    return std::string(what) + " from " + shown_bound(request, a, b) + " to " +
           shown_bound(request, b, a) + " " + unit;
  };
  const bool us = request.units == Units::us;
  switch (request.kind) {
    case InputKind::pressure: {
      const ussa76::QuantityInfo& p = ussa76::info(ussa76::Quantity::p);
      const double f = us ? p.us_per_si : 1.0;
      return span("pressures", high.pressure * f, low.pressure * f, us ? p.us_unit : p.si_unit);
    }
    case InputKind::density: {
      const ussa76::QuantityInfo& rho = ussa76::info(ussa76::Quantity::rho);
      const double f = us ? rho.us_per_si : 1.0;
      return span("densities", high.density * f, low.density * f, us ? rho.us_unit : rho.si_unit);
    }
    case InputKind::geometric:
    case InputKind::geopotential:
      break;
  }
  const bool geopotential = request.kind == InputKind::geopotential;
  double a = geopotential ? low.geopotential_altitude : low.geometric_altitude;
  double b = geopotential ? high.geopotential_altitude : high.geometric_altitude;
  const char* unit = "m";
  switch (request.length_unit) {
    case LengthUnit::m:
      break;
    case LengthUnit::km:
      a /= metres_per_km;
      b /= metres_per_km;
      unit = "km";
      break;
    case LengthUnit::ft: {
      const double per_m = ussa76::info(ussa76::Quantity::Z).us_per_si;
      a *= per_m;
      b *= per_m;
      unit = "ft";
      break;
    }
  }
  return span(geopotential ? "geopotential altitudes" : "geometric altitudes", a, b, unit);
}

}  // namespace atmtable

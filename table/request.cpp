#include "table/request.h"

#include <charconv>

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

std::string shortest(double x) {
  // Nine significant digits: enough to show where a bound lies, short
  // enough to read; the buffer holds any double at that precision.
  char buf[32];
  const auto result = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 9);
  return std::string(buf, result.ptr);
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

std::string allowed_values(const Request& request) {
  const ussa76::State low = ussa76::at_geometric(ussa76::min_altitude);
  const ussa76::State high = ussa76::at_geometric(ussa76::max_altitude);
  const auto span = [](const char* what, double a, double b, const char* unit) {
    return std::string(what) + " from " + shortest(a) + " to " + shortest(b) + " " + unit;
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

#include "table/row.h"

#include "airdata/airdata.h"

#include <cmath>
#include <limits>
#include <string_view>

namespace atmtable {

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double sea_level_temperature = 288.15;  // K
constexpr double sea_level_pressure = 101325.0;   // Pa

double& extra(Row& row, Extra e) { return row.extra[static_cast<std::size_t>(e)]; }

// The standard at an altitude VALUE in SI (m, or m' for geopotential and
// indicated altitudes) with a temperature offset.
ussa76::State at_altitude(const Request& request, double si, double offset) noexcept {
  if (request.indicated) {
    // An indicated altitude at the setting is the pressure altitude it means.
    const airdata::Value h = airdata::pressure_altitude_from_indicated(si, request.qnh);
    if (h.status != airdata::Status::ok) {
      ussa76::State s;
      s.status = ussa76::Status::out_of_range;
      return s;
    }
    return ussa76::at_geopotential(h.value, offset);
  }
  return request.kind == InputKind::geopotential ? ussa76::at_geopotential(si, offset)
                                                 : ussa76::at_geometric(si, offset);
}

ussa76::State standard_state(const Request& request, double si, double offset) noexcept {
  switch (request.kind) {
    case InputKind::geometric:
    case InputKind::geopotential:
      return at_altitude(request, si, offset);
    case InputKind::pressure:
      // The pressure altitude is the standard's; an offset day keeps the
      // standard's pressure there and shifts the temperature.
      return ussa76::from_pressure(si, offset);
    case InputKind::density:
      // Where that day has the density.
      return ussa76::from_density(si, offset);
  }
  return ussa76::State{};
}

bool shows(const Request& request, Extra e) noexcept {
  for (const Column& c : request.columns)
    if (c.kind == &extra_column(e)) return true;
  return false;
}

void refuse(Row& row, RowStatus status) noexcept {
  row.status = status;
  row.state = ussa76::State{};
  for (double& x : row.extra) x = nan;
  row.layer = "";
}

}  // namespace

// Whether the VALUE was typed as a flight level.
bool is_flight_level(const ValueWord& word) noexcept {
  return word.unit != nullptr && std::string_view(word.unit->symbol) == "FL";
}

// The day's air at the VALUE (in SI): at its altitude, or where the day
// has its pressure. A flight level is a pressure altitude, so its row is
// where the day has the standard's pressure of that level (on a day whose
// pressure is not the standard's at each height, that is not the
// geopotential altitude of the same number). With --elevation the VALUE is
// an indicated altitude and the row is at its true altitude,
// `true_altitude`; false when the relations refuse that (its status in
// `air_status`).
bool day_state(const Request& request, const ValueWord& word, double si, Row& row) noexcept {
  const ussa76::Day& day = *request.day;
  if (request.has_elevation) {
    const airdata::Value t = airdata::true_altitude(day, si, request.qnh, request.elevation);
    if (t.status != airdata::Status::ok) {
      row.air_status = t.status;
      return false;
    }
    extra(row, Extra::TA) = t.value;
    row.state = day.at_geopotential(t.value);
    return true;
  }
  switch (request.kind) {
    case InputKind::geometric: row.state = day.at_geometric(si); break;
    case InputKind::geopotential:
      row.state = is_flight_level(word) ? day.at_pressure(ussa76::at_geopotential(si).pressure)
                                        : day.at_geopotential(si);
      break;
    case InputKind::pressure: row.state = day.at_pressure(si); break;
    case InputKind::density: row.state = ussa76::State{}; break;  // refused when read
  }
  return true;
}

void compute_row(const Request& request, const ValueWord& word, double value, Row& row) noexcept {
  row.input = value;
  row.status = RowStatus::ok;
  row.status_detail = ussa76::Status::ok;
  row.air_status = airdata::Status::ok;
  row.failed = Extra::theta;
  const double si = word.unit != nullptr ? airdata::to_si(*word.unit, value) : value;
  extra(row, Extra::TA) = nan;
  if (request.day != nullptr) {
    if (!day_state(request, word, si, row)) {
      row.failed = Extra::TA;
      refuse(row, RowStatus::relations);
      return;
    }
  } else {
    row.state = standard_state(request, si, request.offset);
  }
  if (row.state.status == ussa76::Status::ok && request.has_oat) {
    // The air's temperature instead of the standard's: the offset that
    // takes this altitude's standard temperature to it, on the row found
    // again as its VALUE gives it, so that a pressure altitude's or a
    // pressure's row keeps the standard's pressure to the bit. (A density's
    // row stays where the standard has that density.)
    const double offset = request.oat - row.state.temperature;
    if (offset != 0) {
      row.state = request.kind == InputKind::density
                      ? ussa76::at_geometric(row.state.geometric_altitude, offset)
                      : standard_state(request, si, offset);
    }
  }
  if (row.state.status != ussa76::Status::ok) {
    row.status_detail = row.state.status;
    refuse(row, RowStatus::outside);
    return;
  }
  const ussa76::State& s = row.state;
  if (request.has_dewpoint) {
    const airdata::Value humid =
        airdata::humid_air_density(s.pressure, s.temperature, request.dewpoint);
    if (humid.status != airdata::Status::ok) {
      row.air_status = humid.status;
      row.failed = Extra::theta;
      refuse(row, RowStatus::relations);
      return;
    }
    row.state.density = humid.value;
  }
  extra(row, Extra::theta) = s.temperature / sea_level_temperature;
  extra(row, Extra::delta) = s.pressure / sea_level_pressure;
  extra(row, Extra::sigma) = s.density / sea_level_density;
  row.layer = layer_name(s);
  // The density altitude is a search: only for a table that shows it.
  // Below 86 km, where the relations hold, a row whose air has none (denser
  // or thinner than the standard's anywhere from -5 to 86 km) is a row the
  // relations refuse, never a silent blank; from 86 km up it is undefined,
  // as the speed of sound is.
  const bool relations_hold = std::isfinite(s.speed_of_sound);
  extra(row, Extra::DA) = nan;
  if (shows(request, Extra::DA) && relations_hold) {
    const airdata::Value da = airdata::density_altitude(s.density);
    if (da.status != airdata::Status::ok) {
      row.air_status = da.status;
      row.failed = Extra::DA;
      refuse(row, RowStatus::relations);
      return;
    }
    extra(row, Extra::DA) = da.value;
  }
  // What an altimeter set to the setting reads here.
  extra(row, Extra::IA) = nan;
  if (request.has_qnh && shows(request, Extra::IA) && relations_hold) {
    const airdata::Value ia = airdata::indicated_altitude(s.pressure, request.qnh);
    if (ia.status != airdata::Status::ok) {
      row.air_status = ia.status;
      row.failed = Extra::IA;
      refuse(row, RowStatus::relations);
      return;
    }
    extra(row, Extra::IA) = ia.value;
  }
  for (const Extra e : {Extra::CAS, Extra::EAS, Extra::TAS, Extra::Mach, Extra::qc, Extra::q})
    extra(row, e) = nan;
  if (request.has_speed) {
    // The relations hold in the standard's lower atmosphere, to 86 km,
    // where its speed of sound is defined.
    const airdata::Airspeeds v =
        std::isfinite(s.speed_of_sound)
            ? airdata::airspeeds(request.speed_kind, request.speed, s.pressure, s.temperature)
            : airdata::Airspeeds{airdata::Status::out_of_range};
    if (v.status != airdata::Status::ok) {
      row.air_status = v.status;
      row.failed = Extra::CAS;
      refuse(row, RowStatus::relations);
      return;
    }
    extra(row, Extra::CAS) = v.cas;
    extra(row, Extra::EAS) = v.eas;
    extra(row, Extra::TAS) = v.tas;
    extra(row, Extra::Mach) = v.mach;
    extra(row, Extra::qc) = v.impact_pressure;
    extra(row, Extra::q) = v.dynamic_pressure;
  }
}

double si_value(const Row& row, const ColumnKind& kind) noexcept {
  if (kind.standard) return row.state.*(ussa76::info(kind.quantity).field);
  return row.extra[static_cast<std::size_t>(kind.extra)];
}

}  // namespace atmtable

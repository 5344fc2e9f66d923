#include "airdata_kernels.h"

#include <cstring>

namespace ussa76_python {

namespace {

using airdata::Status;

Status write(const airdata::Value& v, double* out) noexcept {
  out[0] = v.value;
  return v.status;
}

Status pressure_altitude(const double* in, double* out) noexcept {
  return write(airdata::pressure_altitude(in[0]), out);
}

Status altimeter_setting(const double* in, double* out) noexcept {
  return write(airdata::altimeter_setting(in[0], in[1]), out);
}

Status indicated_altitude(const double* in, double* out) noexcept {
  return write(airdata::indicated_altitude(in[0], in[1]), out);
}

// The density altitude of the air's density: its statuses first, then the
// altitude's.
Status density_altitude_of(const airdata::Value& density, double* out) noexcept {
  if (density.status != Status::ok) {
    out[0] = density.value;  // NaN
    return density.status;
  }
  return write(airdata::density_altitude(density.value), out);
}

Status density_altitude_dry(const double* in, double* out) noexcept {
  return density_altitude_of(airdata::air_density(in[0], in[1]), out);
}

Status density_altitude_moist(const double* in, double* out) noexcept {
  return density_altitude_of(airdata::humid_air_density(in[0], in[1], in[2]), out);
}

// in: the given speed, p, T; out in the order of airspeeds()' result.
template <airdata::Speed given>
Status airspeeds(const double* in, double* out) noexcept {
  const airdata::Airspeeds a = airdata::airspeeds(given, in[0], in[1], in[2]);
  out[0] = a.cas;
  out[1] = a.eas;
  out[2] = a.tas;
  out[3] = a.mach;
  out[4] = a.impact_pressure;
  out[5] = a.dynamic_pressure;
  return a.status;
}

constexpr AirFunction table[] = {
    {"pressure_altitude", 1, 1, pressure_altitude},
    {"altimeter_setting", 2, 1, altimeter_setting},
    {"indicated_altitude", 2, 1, indicated_altitude},
    {"density_altitude", 2, 1, density_altitude_dry},
    {"density_altitude_dewpoint", 3, 1, density_altitude_moist},
    {"airspeeds_cas", 3, 6, airspeeds<airdata::Speed::cas>},
    {"airspeeds_eas", 3, 6, airspeeds<airdata::Speed::eas>},
    {"airspeeds_tas", 3, 6, airspeeds<airdata::Speed::tas>},
    {"airspeeds_mach", 3, 6, airspeeds<airdata::Speed::mach>},
};

}  // namespace

const AirFunction* air_function(const char* name) noexcept {
  for (const AirFunction& f : table) {
    if (std::strcmp(f.name, name) == 0) return &f;
  }
  return nullptr;
}

}  // namespace ussa76_python

// The airdata library's functions as kernels: each element function reads
// its inputs from in[0..inputs) and writes its values to out[0..outputs),
// returning the element's status.
#include <cmath>
#include <cstdint>

#include "airdata/airdata.h"
#include "kernel.h"
#include "ussa76/ussa76.h"

namespace ussa76_python {

namespace {

using airdata::Speed;
using airdata::Status;

Status write(const airdata::Value& v, double* out) noexcept {
  out[0] = v.value;
  return v.status;
}

Status pressure_altitude(const double* in, double* out) noexcept {
  return write(airdata::pressure_altitude(in[0]), out);
}

Status standard_pressure(const double* in, double* out) noexcept {
  return write(airdata::standard_pressure(in[0]), out);
}

Status standard_temperature(const double* in, double* out) noexcept {
  return write(airdata::standard_temperature(in[0]), out);
}

Status altimeter_setting(const double* in, double* out) noexcept {
  return write(airdata::altimeter_setting(in[0], in[1]), out);
}

Status indicated_altitude(const double* in, double* out) noexcept {
  return write(airdata::indicated_altitude(in[0], in[1]), out);
}

Status pressure_altitude_from_indicated(const double* in, double* out) noexcept {
  return write(airdata::pressure_altitude_from_indicated(in[0], in[1]), out);
}

Status air_density(const double* in, double* out) noexcept {
  return write(airdata::air_density(in[0], in[1]), out);
}

Status humid_air_density(const double* in, double* out) noexcept {
  return write(airdata::humid_air_density(in[0], in[1], in[2]), out);
}

Status density_altitude(const double* in, double* out) noexcept {
  return write(airdata::density_altitude(in[0]), out);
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

// out in the order of the Python Airspeeds' fields.
Status write(const airdata::Airspeeds& a, double* out) noexcept {
  out[0] = a.cas;
  out[1] = a.eas;
  out[2] = a.tas;
  out[3] = a.mach;
  out[4] = a.impact_pressure;
  out[5] = a.dynamic_pressure;
  return a.status;
}

// in: the given speed, p, T.
template <Speed given>
Status airspeeds(const double* in, double* out) noexcept {
  return write(airdata::airspeeds(given, in[0], in[1], in[2]), out);
}

// in: the given speed, the pressure altitude, the temperature offset.
template <Speed given>
Status airspeeds_at_pressure_altitude(const double* in, double* out) noexcept {
  return write(airdata::airspeeds_at_pressure_altitude(given, in[0], in[1], in[2]), out);
}

// in: the given speed, the geometric altitude, the temperature offset.
template <Speed given>
Status airspeeds_at_geometric(const double* in, double* out) noexcept {
  return write(airdata::airspeeds_at_geometric(given, in[0], in[1], in[2]), out);
}

// The air's own temperature (an OAT) with the standard's pressure at the
// altitude: the speeds at that pressure and temperature. An altitude the
// standard does not reach is refused before the temperature is looked at,
// as with an offset.
Status write_with_oat(Speed given, double speed, const airdata::Value& pressure, double oat,
                      double* out) noexcept {
  if (pressure.status != Status::ok) return write(airdata::Airspeeds{pressure.status}, out);
  return write(airdata::airspeeds(given, speed, pressure.value, oat), out);
}

// in: the given speed, the pressure altitude, the OAT.
template <Speed given>
Status airspeeds_at_pressure_altitude_oat(const double* in, double* out) noexcept {
  return write_with_oat(given, in[0], airdata::standard_pressure(in[1]), in[2], out);
}

// The standard's pressure at a geometric altitude, where the air-data
// relations hold: in the lower atmosphere, where the standard's speed of
// sound is defined (-5 km to 86 km), as atmtable's speeds are.
airdata::Value pressure_at_geometric(double geometric_altitude) noexcept {
  const ussa76::State state = ussa76::at_geometric(geometric_altitude);
  if (state.status == ussa76::Status::not_a_number) return {Status::not_a_number};
  if (state.status != ussa76::Status::ok || !std::isfinite(state.speed_of_sound))
    return {Status::out_of_range};
  return {Status::ok, state.pressure};
}

// in: the given speed, the geometric altitude, the OAT.
template <Speed given>
Status airspeeds_at_geometric_oat(const double* in, double* out) noexcept {
  return write_with_oat(given, in[0], pressure_at_geometric(in[1]), in[2], out);
}

template <std::size_t inputs, Status (*element)(const double*, double*) noexcept>
constexpr Kernel one_value(const char* name) {
  return Kernel{name, inputs, 1, element_part<inputs, 1, element>, nullptr};
}

template <Status (*element)(const double*, double*) noexcept>
constexpr Kernel speeds(const char* name) {
  return Kernel{name, 3, 6, element_part<3, 6, element>, nullptr};
}

}  // namespace

const Kernel airdata_kernels[] = {
    one_value<1, pressure_altitude>("pressure_altitude"),
    one_value<1, standard_pressure>("standard_pressure"),
    one_value<1, standard_temperature>("standard_temperature"),
    one_value<2, altimeter_setting>("altimeter_setting"),
    one_value<2, indicated_altitude>("indicated_altitude"),
    one_value<2, pressure_altitude_from_indicated>("pressure_altitude_from_indicated"),
    one_value<2, air_density>("air_density"),
    one_value<3, humid_air_density>("humid_air_density"),
    one_value<1, density_altitude>("density_altitude"),
    one_value<2, density_altitude_dry>("density_altitude_of_air"),
    one_value<3, density_altitude_moist>("density_altitude_of_humid_air"),
    speeds<airspeeds<Speed::cas>>("airspeeds_cas"),
    speeds<airspeeds<Speed::eas>>("airspeeds_eas"),
    speeds<airspeeds<Speed::tas>>("airspeeds_tas"),
    speeds<airspeeds<Speed::mach>>("airspeeds_mach"),
    speeds<airspeeds_at_pressure_altitude<Speed::cas>>("airspeeds_at_pressure_altitude_cas"),
    speeds<airspeeds_at_pressure_altitude<Speed::eas>>("airspeeds_at_pressure_altitude_eas"),
    speeds<airspeeds_at_pressure_altitude<Speed::tas>>("airspeeds_at_pressure_altitude_tas"),
    speeds<airspeeds_at_pressure_altitude<Speed::mach>>("airspeeds_at_pressure_altitude_mach"),
    speeds<airspeeds_at_geometric<Speed::cas>>("airspeeds_at_geometric_cas"),
    speeds<airspeeds_at_geometric<Speed::eas>>("airspeeds_at_geometric_eas"),
    speeds<airspeeds_at_geometric<Speed::tas>>("airspeeds_at_geometric_tas"),
    speeds<airspeeds_at_geometric<Speed::mach>>("airspeeds_at_geometric_mach"),
    speeds<airspeeds_at_pressure_altitude_oat<Speed::cas>>("airspeeds_at_pressure_altitude_oat_cas"),
    speeds<airspeeds_at_pressure_altitude_oat<Speed::eas>>("airspeeds_at_pressure_altitude_oat_eas"),
    speeds<airspeeds_at_pressure_altitude_oat<Speed::tas>>("airspeeds_at_pressure_altitude_oat_tas"),
    speeds<airspeeds_at_pressure_altitude_oat<Speed::mach>>("airspeeds_at_pressure_altitude_oat_mach"),
    speeds<airspeeds_at_geometric_oat<Speed::cas>>("airspeeds_at_geometric_oat_cas"),
    speeds<airspeeds_at_geometric_oat<Speed::eas>>("airspeeds_at_geometric_oat_eas"),
    speeds<airspeeds_at_geometric_oat<Speed::tas>>("airspeeds_at_geometric_oat_tas"),
    speeds<airspeeds_at_geometric_oat<Speed::mach>>("airspeeds_at_geometric_oat_mach"),
    {nullptr, 0, 0, nullptr, nullptr},
};

}  // namespace ussa76_python

// The airdata library's functions as kernels: each element function reads
// its inputs from in[0..inputs) and writes its values to out[0..outputs),
// returning the element's status; the airspeeds run on the library's calls
// over arrays, a chunk at a time, computing only the outputs asked for.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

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

// --- The airspeeds, on airdata's calls over arrays ---------------------------

// Where the air of an airspeed comes from: its pressure and temperature; a
// pressure altitude or a geometric altitude with the day's offset; or one
// of those altitudes with the air's own temperature (an OAT), the pressure
// the standard's there.
enum class Air { pressure, pressure_altitude, geometric, pressure_altitude_oat, geometric_oat };

// Elements a chunk of lanes runs together, on the stack, where an input is
// broadcast (of step 0, copied out) or the air's pressure is found first
// (the OAT forms).
constexpr std::size_t speed_chunk = 256;

// Input a of elements [start, start + m): the lane's own values, or the one
// value repeated into `room`.
const double* input_run(const Lanes& lanes, std::size_t a, std::size_t start, std::size_t m,
                        double* room) noexcept {
  if (lanes.step[a] != 0) return lanes.in[a] + start;
  for (std::size_t i = 0; i < m; ++i) room[i] = lanes.in[a][0];
  return room;
}

// The standard's pressure at a geometric altitude for an OAT, as
// pressure_at_geometric: from ussa76's call over arrays (the single call's
// bits), below 86 km.
void pressures_at_geometric(const double* z, std::size_t m, double* p, Status* status) noexcept {
  ussa76::Status state_status[speed_chunk];
  double a[speed_chunk];
  ussa76::Columns c;
  c.status = state_status;
  c.quantity[static_cast<std::size_t>(ussa76::Quantity::p)] = p;
  c.quantity[static_cast<std::size_t>(ussa76::Quantity::a)] = a;
  ussa76::at_geometric(z, m, c);
  for (std::size_t i = 0; i < m; ++i) {
    status[i] = state_status[i] == ussa76::Status::not_a_number ? Status::not_a_number
                : state_status[i] != ussa76::Status::ok || !std::isfinite(a[i])
                    ? Status::out_of_range
                    : Status::ok;
  }
}

airdata::AirspeedColumns columns_at(const Lanes& lanes, std::size_t start) noexcept {
  airdata::AirspeedColumns out;
  out.status = status_column<Status>(lanes, start);
  for (std::size_t k = 0; k < airdata::output_count; ++k) {
    out.output[k] = lanes.out[k] != nullptr ? lanes.out[k] + start : nullptr;
  }
  return out;
}

// The library's call over arrays of the form `air`, straight into the
// result's columns.
template <Air air>
void airspeeds_of(Speed given, const double* speed, const double* where, const double* day,
                  std::size_t m, const airdata::AirspeedColumns& out) noexcept {
  if constexpr (air == Air::pressure) {
    airdata::airspeeds(given, speed, where, day, m, out);
  } else if constexpr (air == Air::pressure_altitude) {
    airdata::airspeeds_at_pressure_altitude(given, speed, where, day, m, out);
  } else {
    airdata::airspeeds_at_geometric(given, speed, where, day, m, out);
  }
}

// in: the given speed, then the air's two inputs (see Air). Only the
// outputs whose lanes.out is set are computed.
template <Air air, Speed given>
void speeds_part(const Lanes& lanes, std::size_t begin, std::size_t end) noexcept {
  constexpr bool oat = air == Air::pressure_altitude_oat || air == Air::geometric_oat;
  if constexpr (!oat) {
    // Every input an array of its own: one call over the whole run.
    if (lanes.step[0] != 0 && lanes.step[1] != 0 && lanes.step[2] != 0) {
      airspeeds_of<air>(given, lanes.in[0] + begin, lanes.in[1] + begin, lanes.in[2] + begin,
                        end - begin, columns_at(lanes, begin));
      return;
    }
  }
  double room[3][speed_chunk];
  double pressure[speed_chunk];
  Status pressure_status[speed_chunk];
  for (std::size_t start = begin; start < end; start += speed_chunk) {
    const std::size_t m = end - start < speed_chunk ? end - start : speed_chunk;
    const double* speed = input_run(lanes, 0, start, m, room[0]);
    const double* where = input_run(lanes, 1, start, m, room[1]);
    const double* day = input_run(lanes, 2, start, m, room[2]);
    const airdata::AirspeedColumns out = columns_at(lanes, start);
    if constexpr (!oat) {
      airspeeds_of<air>(given, speed, where, day, m, out);
    } else {
      // An altitude the standard does not reach is refused before the
      // temperature is looked at, as with an offset.
      if constexpr (air == Air::pressure_altitude_oat) {
        airdata::standard_pressure(where, m, {pressure_status, pressure});
      } else {
        pressures_at_geometric(where, m, pressure, pressure_status);
      }
      airdata::airspeeds(given, speed, pressure, day, m, out);
      for (std::size_t i = 0; i < m; ++i) {
        if (pressure_status[i] == Status::ok) continue;
        out.status[i] = pressure_status[i];
        for (double* column : out.output) {
          if (column != nullptr) column[i] = std::numeric_limits<double>::quiet_NaN();
        }
      }
    }
  }
}

template <std::size_t inputs, Status (*element)(const double*, double*) noexcept>
constexpr Kernel one_value(const char* name) {
  return Kernel{name, inputs, 1, element_part<inputs, 1, element>, nullptr};
}

template <Air air, Speed given>
constexpr Kernel speeds(const char* name) {
  return Kernel{name, 3, airdata::output_count, speeds_part<air, given>, nullptr};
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
    speeds<Air::pressure, Speed::cas>("airspeeds_cas"),
    speeds<Air::pressure, Speed::eas>("airspeeds_eas"),
    speeds<Air::pressure, Speed::tas>("airspeeds_tas"),
    speeds<Air::pressure, Speed::mach>("airspeeds_mach"),
    speeds<Air::pressure_altitude, Speed::cas>("airspeeds_at_pressure_altitude_cas"),
    speeds<Air::pressure_altitude, Speed::eas>("airspeeds_at_pressure_altitude_eas"),
    speeds<Air::pressure_altitude, Speed::tas>("airspeeds_at_pressure_altitude_tas"),
    speeds<Air::pressure_altitude, Speed::mach>("airspeeds_at_pressure_altitude_mach"),
    speeds<Air::geometric, Speed::cas>("airspeeds_at_geometric_cas"),
    speeds<Air::geometric, Speed::eas>("airspeeds_at_geometric_eas"),
    speeds<Air::geometric, Speed::tas>("airspeeds_at_geometric_tas"),
    speeds<Air::geometric, Speed::mach>("airspeeds_at_geometric_mach"),
    speeds<Air::pressure_altitude_oat, Speed::cas>("airspeeds_at_pressure_altitude_oat_cas"),
    speeds<Air::pressure_altitude_oat, Speed::eas>("airspeeds_at_pressure_altitude_oat_eas"),
    speeds<Air::pressure_altitude_oat, Speed::tas>("airspeeds_at_pressure_altitude_oat_tas"),
    speeds<Air::pressure_altitude_oat, Speed::mach>("airspeeds_at_pressure_altitude_oat_mach"),
    speeds<Air::geometric_oat, Speed::cas>("airspeeds_at_geometric_oat_cas"),
    speeds<Air::geometric_oat, Speed::eas>("airspeeds_at_geometric_oat_eas"),
    speeds<Air::geometric_oat, Speed::tas>("airspeeds_at_geometric_oat_tas"),
    speeds<Air::geometric_oat, Speed::mach>("airspeeds_at_geometric_oat_mach"),
    {nullptr, 0, 0, nullptr, nullptr},
};

}  // namespace ussa76_python

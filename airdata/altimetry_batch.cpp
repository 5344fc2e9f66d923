// Altimetry and density altitude over arrays: each element the single
// call's Value, written into the columns asked for. The layer formulas'
// powers and logarithms keep their edge cases out of line, so these loops
// call the single functions element by element (inlined here) rather than
// as one vector pass; what they save is the caller's loop and the Values'
// copies.
#include <cstddef>

#include "airdata/airdata.h"

namespace airdata {
namespace {

template <typename Call>
void each(std::size_t n, const ValueColumns& out, Call call) noexcept {
  for (std::size_t i = 0; i < n; ++i) {
    const Value v = call(i);
    if (out.status != nullptr) out.status[i] = v.status;
    if (out.value != nullptr) out.value[i] = v.value;
  }
}

}  // namespace

void pressure_altitude(const double* static_pressure, std::size_t n,
                       const ValueColumns& out) noexcept {
  each(n, out, [&](std::size_t i) noexcept { return pressure_altitude(static_pressure[i]); });
}

void standard_pressure(const double* pressure_altitude, std::size_t n,
                       const ValueColumns& out) noexcept {
  each(n, out, [&](std::size_t i) noexcept { return standard_pressure(pressure_altitude[i]); });
}

void standard_temperature(const double* pressure_altitude, std::size_t n,
                          const ValueColumns& out) noexcept {
  each(n, out,
       [&](std::size_t i) noexcept { return standard_temperature(pressure_altitude[i]); });
}

void altimeter_setting(const double* station_pressure, const double* station_elevation,
                       std::size_t n, const ValueColumns& out) noexcept {
  each(n, out, [&](std::size_t i) noexcept {
    return altimeter_setting(station_pressure[i], station_elevation[i]);
  });
}

void indicated_altitude(const double* static_pressure, const double* altimeter_setting,
                        std::size_t n, const ValueColumns& out) noexcept {
  each(n, out, [&](std::size_t i) noexcept {
    return indicated_altitude(static_pressure[i], altimeter_setting[i]);
  });
}

void pressure_altitude_from_indicated(const double* indicated_altitude,
                                      const double* altimeter_setting, std::size_t n,
                                      const ValueColumns& out) noexcept {
  each(n, out, [&](std::size_t i) noexcept {
    return pressure_altitude_from_indicated(indicated_altitude[i], altimeter_setting[i]);
  });
}

void density_altitude(const double* density, std::size_t n, const ValueColumns& out) noexcept {
  each(n, out, [&](std::size_t i) noexcept { return density_altitude(density[i]); });
}

}  // namespace airdata

#include "kernels.h"

#include <cmath>
#include <limits>

#include "inputs.h"
#include "kernel.h"

namespace ussa76_python {

namespace {

using ussa76::State;
using ussa76::Status;

}  // namespace

State nan_state(Status status) noexcept {
  State s;
  s.status = status;
  for (std::size_t q = 0; q < ussa76::quantity_count; ++q) {
    s.*ussa76::info(static_cast<ussa76::Quantity>(q)).field =
        std::numeric_limits<double>::quiet_NaN();
  }
  return s;
}

State geometric_state(double metres, double offset) noexcept {
  if (std::isnan(offset)) return nan_state(Status::not_a_number);
  return ussa76::at_geometric(metres, offset);
}

State geopotential_state(double metres, double offset) noexcept {
  if (std::isnan(offset)) return nan_state(Status::not_a_number);
  return ussa76::at_geopotential(metres, offset);
}

State geometric_feet_state(double feet, double offset) noexcept {
  if (std::isnan(offset)) return nan_state(Status::not_a_number);
  return ussa76::at_geometric_feet(feet, offset);
}

State geopotential_feet_state(double feet, double offset) noexcept {
  if (std::isnan(offset)) return nan_state(Status::not_a_number);
  return ussa76::at_geopotential_feet(feet, offset);
}

State pressure_state(double pascals, double offset) noexcept {
  if (std::isnan(offset)) return nan_state(Status::not_a_number);
  return ussa76::from_pressure(pascals, offset);
}

State density_state(double kg_per_m3, double offset) noexcept {
  if (std::isnan(offset)) return nan_state(Status::not_a_number);
  return ussa76::from_density(kg_per_m3, offset);
}

State pressure_us_state(double lbf_per_ft2, double offset) noexcept {
  const double us_per_si = ussa76::info(ussa76::Quantity::p).us_per_si;
  return ussa76::to_us_customary(pressure_state(lbf_per_ft2 / us_per_si, offset));
}

State density_us_state(double slug_per_ft3, double offset) noexcept {
  const double us_per_si = ussa76::info(ussa76::Quantity::rho).us_per_si;
  return ussa76::to_us_customary(density_state(slug_per_ft3 / us_per_si, offset));
}

const Fields& state_fields() noexcept {
  static const Fields fields = [] {
    Fields f{};
    for (std::size_t q = 0; q < ussa76::quantity_count; ++q) {
      f.member[q] = ussa76::info(static_cast<ussa76::Quantity>(q)).field;
    }
    return f;
  }();
  return fields;
}

// (input, offset) in, every quantity out.
const Kernel ussa76_kernels[] = {
    {"at_geometric", 2, ussa76::quantity_count, state_part<geometric_state>, &geometric_metres},
    {"at_geopotential", 2, ussa76::quantity_count, state_part<geopotential_state>,
     &geopotential_metres},
    {"at_geometric_feet", 2, ussa76::quantity_count, state_part<geometric_feet_state>,
     &geometric_feet},
    {"at_geopotential_feet", 2, ussa76::quantity_count, state_part<geopotential_feet_state>,
     &geopotential_feet},
    {"from_pressure", 2, ussa76::quantity_count, state_part<pressure_state>, &pressure_pascals},
    {"from_pressure_us", 2, ussa76::quantity_count, state_part<pressure_us_state>,
     &pressure_lbf_per_ft2},
    {"from_density", 2, ussa76::quantity_count, state_part<density_state>, &density_kg_per_m3},
    {"from_density_us", 2, ussa76::quantity_count, state_part<density_us_state>,
     &density_slug_per_ft3},
    {nullptr, 0, 0, nullptr, nullptr},
};

}  // namespace ussa76_python

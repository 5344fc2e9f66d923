#include "kernels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "inputs.h"
#include "kernel.h"
#include "ussa76/constants.h"

namespace ussa76_python {

namespace {

using ussa76::State;
using ussa76::Status;

using Batch = void (*)(const double*, std::size_t, const ussa76::Columns&) noexcept;

// Elements per call of the library's batch: its own loop works in chunks
// of 64, and a few chunks per call keep the call's cost out of sight while
// a block of altitudes in feet stays in the first-level cache.
constexpr std::size_t batch_block = 256;

// A kernel of the altitude functions on ussa76's batch path, for results
// holding only some quantities (quantities=): only the outputs asked for
// (lanes.out[q] not nullptr) are computed and written. A block whose
// offsets are all exactly zero goes through the batch call, which gives the
// single call's bits for each element, and an offset of zero is the plain
// standard; any other block is the single call element by element, as the
// States' kernel has it. Altitudes in feet are converted as
// at_geometric_feet converts them.
template <Batch batch, bool feet, State (*state_at)(double, double) noexcept>
void batch_part(const Lanes& lanes, std::size_t begin, std::size_t end) noexcept {
  const double* in = lanes.in[0];
  const double* off = lanes.in[1];
  const std::size_t in_step = lanes.step[0];
  const std::size_t off_step = lanes.step[1];
  const Fields& fields = state_fields();
  double metres[batch_block];
  for (std::size_t start = begin; start < end; start += batch_block) {
    const std::size_t n = std::min(batch_block, end - start);
    bool plain = off[start * off_step] == 0.0;
    for (std::size_t j = 1; j < n && off_step != 0; ++j) {
      plain &= off[(start + j) * off_step] == 0.0;
    }
    if (!plain) {
      for (std::size_t i = start; i < start + n; ++i) {
        const State s = state_at(in[i * in_step], off[i * off_step]);
        lanes.status[i] = static_cast<std::int8_t>(s.status);
        for (std::size_t q = 0; q < ussa76::quantity_count; ++q) {
          if (lanes.out[q] != nullptr) lanes.out[q][i] = s.*fields.member[q];
        }
      }
      continue;
    }
    const double* z = in + start;  // metres, one per element, as they stand
    if (feet || in_step != 1) {
      for (std::size_t j = 0; j < n; ++j) {
        const double x = in[(start + j) * in_step];
        metres[j] = feet ? x * ussa76::detail::metres_per_foot : x;
      }
      z = metres;
    }
    ussa76::Columns columns;
    columns.status = status_column<Status>(lanes, start);
    for (std::size_t q = 0; q < ussa76::quantity_count; ++q) {
      columns.quantity[q] = lanes.out[q] == nullptr ? nullptr : lanes.out[q] + start;
    }
    batch(z, n, columns);
  }
}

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

// (input, offset) in, every quantity out (or those asked for).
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
    // The altitude functions for quantities=, on the batch path.
    {"at_geometric_columns", 2, ussa76::quantity_count,
     batch_part<ussa76::at_geometric, false, geometric_state>, &geometric_metres},
    {"at_geopotential_columns", 2, ussa76::quantity_count,
     batch_part<ussa76::at_geopotential, false, geopotential_state>, &geopotential_metres},
    {"at_geometric_feet_columns", 2, ussa76::quantity_count,
     batch_part<ussa76::at_geometric, true, geometric_feet_state>, &geometric_feet},
    {"at_geopotential_feet_columns", 2, ussa76::quantity_count,
     batch_part<ussa76::at_geopotential, true, geopotential_feet_state>, &geopotential_feet},
    {nullptr, 0, 0, nullptr, nullptr},
};

}  // namespace ussa76_python

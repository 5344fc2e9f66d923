// The airdata library's functions as the binding's loops call them: each
// reads its inputs from in[0..inputs) and writes its values to
// out[0..outputs), returning the element's status.
#ifndef USSA76_PYTHON_AIRDATA_KERNELS_H
#define USSA76_PYTHON_AIRDATA_KERNELS_H

#include <cstddef>

#include "airdata/airdata.h"

namespace ussa76_python {

// The most inputs and outputs of one function (airspeeds: the speed, p
// and T in; CAS, EAS, TAS, Mach, impact and dynamic pressure out).
constexpr std::size_t max_air_inputs = 3;
constexpr std::size_t max_air_outputs = 6;

using AirKernel = airdata::Status (*)(const double* in, double* out) noexcept;

struct AirFunction {
  const char* name;
  std::size_t inputs;
  std::size_t outputs;
  AirKernel kernel;
};

// The function of a name, or nullptr.
const AirFunction* air_function(const char* name) noexcept;

}  // namespace ussa76_python

#endif  // USSA76_PYTHON_AIRDATA_KERNELS_H

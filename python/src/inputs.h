// What the functions take, for their error messages: each input's name, unit
// and the range the standard covers; and the `threads` argument.
#ifndef USSA76_PYTHON_INPUTS_H
#define USSA76_PYTHON_INPUTS_H

#include <pybind11/pybind11.h>

namespace ussa76_python {

namespace py = pybind11;

// How a function's input is named and bounded.
struct InputKind {
  const char* name;  // "geometric altitude"
  const char* unit;  // "m"
  // The ends of the range the standard covers, in `unit`, worked out from
  // the library when a message needs them.
  double (*lowest)();
  double (*highest)();
};

extern const InputKind geometric_metres;
extern const InputKind geopotential_metres;
extern const InputKind geometric_feet;
extern const InputKind geopotential_feet;
extern const InputKind pressure_pascals;
extern const InputKind density_kg_per_m3;
extern const InputKind pressure_lbf_per_ft2;
extern const InputKind density_slug_per_ft3;

// The `threads` argument: None (0 here: one thread per usable processor)
// or a positive integer, the most threads an array's loop may use.
// TypeError or ValueError for anything else.
unsigned thread_limit(py::handle threads);

}  // namespace ussa76_python

#endif  // USSA76_PYTHON_INPUTS_H

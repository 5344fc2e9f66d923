// What the functions take: a scalar (a Python or numpy number), or anything
// numpy can turn into a float64 array. A scalar the standard does not cover
// raises ValueError naming the range; an array never raises for its values.
#ifndef USSA76_PYTHON_INPUTS_H
#define USSA76_PYTHON_INPUTS_H

#include "state_array.h"

namespace ussa76_python {

// How a function's input is named and bounded, for its error messages.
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

// The State of a scalar input, or ValueError for out_of_range and
// invalid_offset. NaN gives the State with status not_a_number.
ussa76::State checked(const ussa76::State& state, double value, double offset,
                      const InputKind& kind);

// The `threads` argument: None (0 here: one thread per usable processor)
// or a positive integer, the most threads an array's loop may use.
// TypeError or ValueError for anything else.
unsigned thread_limit(py::handle threads);

// Runs `state_at` on `x`: a State for a scalar, a StateArray otherwise, its
// loop on up to `threads` threads (see thread_limit).
template <class StateAt>
py::object compute(py::handle x, double offset, const InputKind& kind, unsigned threads,
                   StateAt state_at) {
  if (x.is_none()) {
    throw py::type_error(std::string(kind.name) +
                         " must be a number or an array-like of numbers, not None");
  }
  if (PyFloat_Check(x.ptr()) || PyLong_Check(x.ptr())) {
    const double value = PyFloat_AsDouble(x.ptr());
    if (value == -1.0 && PyErr_Occurred()) throw py::error_already_set();
    return py::cast(checked(state_at(value), value, offset, kind));
  }
  const InputArray input(py::reinterpret_borrow<py::object>(x));
  if (input.ndim() == 0 && !py::isinstance<py::array>(x)) {  // a numpy scalar, a Decimal, ...
    const double value = *input.data();
    return py::cast(checked(state_at(value), value, offset, kind));
  }
  return py::cast(evaluate(input, state_at, threads));
}

}  // namespace ussa76_python

#endif  // USSA76_PYTHON_INPUTS_H

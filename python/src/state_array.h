// Array results: the library's functions run over a whole input array in
// one loop, with the GIL released, writing into output arrays allocated once
// before the loop starts.
#ifndef USSA76_PYTHON_STATE_ARRAY_H
#define USSA76_PYTHON_STATE_ARRAY_H

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ussa76/ussa76.h"

namespace ussa76_python {

namespace py = pybind11;

// An input as the loop reads it: float64, C order. Arrays that already are
// that are used as they stand; anything else is converted once.
using InputArray = py::array_t<double, py::array::c_style | py::array::forcecast>;

// Every quantity of every element. `values` has shape
// (quantity_count, *input_shape), one contiguous block per quantity in
// Quantity order; `status` has the input's shape.
struct StateArray {
  py::array_t<double> values;
  py::array_t<std::int8_t> status;

  std::size_t size() const { return static_cast<std::size_t>(status.size()); }
  // values[q, ...]: a view of one quantity with the input's shape.
  py::object quantity(std::size_t q) const;
};

// The State members of the quantities, in Quantity order.
struct Fields {
  double ussa76::State::*member[ussa76::quantity_count];
};
Fields state_fields() noexcept;

// Output arrays for `shape`, not yet filled.
StateArray allocate_like(const std::vector<py::ssize_t>& shape);
// Marks the arrays read-only: a result is the standard's values.
void freeze(StateArray& result);

// Runs `state_at(double) -> ussa76::State` on every element of `input`.
template <class StateAt>
StateArray evaluate(const InputArray& input, StateAt state_at) {
  StateArray result =
      allocate_like(std::vector<py::ssize_t>(input.shape(), input.shape() + input.ndim()));
  const std::size_t count = result.size();
  const double* in = input.data();
  double* out = result.values.mutable_data();
  std::int8_t* status = result.status.mutable_data();
  const Fields fields = state_fields();
  {
    py::gil_scoped_release unlocked;
    for (std::size_t i = 0; i < count; ++i) {
      const ussa76::State s = state_at(in[i]);
      status[i] = static_cast<std::int8_t>(s.status);
      for (std::size_t q = 0; q < ussa76::quantity_count; ++q) {
        out[q * count + i] = s.*fields.member[q];
      }
    }
  }
  freeze(result);
  return result;
}

// The library's US customary view, element by element.
StateArray to_us_customary(const StateArray& si);

}  // namespace ussa76_python

#endif  // USSA76_PYTHON_STATE_ARRAY_H

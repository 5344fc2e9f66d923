/*
 * Converts between numpy arrays and the library's State, with each quantity stored as one
 * contiguous block. A conversion checks sizes, allocates through allocate_like, gathers each
 * element's quantities into a State, converts it, scatters it back and freezes the result. Array
 * objects are touched only while the GIL is held; the threaded loop works on raw pointers taken
 * beforehand.
 */
#include "state_array.h"

namespace ussa76_python {

Fields state_fields() noexcept {
  Fields fields{};
  for (std::size_t q = 0; q < ussa76::quantity_count; ++q) {
    fields.member[q] = ussa76::info(static_cast<ussa76::Quantity>(q)).field;
  }
  return fields;
}

StateArray allocate_like(const std::vector<py::ssize_t>& shape) {
  std::vector<py::ssize_t> values_shape;
  values_shape.reserve(shape.size() + 1);
  values_shape.push_back(static_cast<py::ssize_t>(ussa76::quantity_count));
  // An input of shape (3, 5) gives values of (quantity_count, 3, 5); an empty shape gives just
  // (quantity_count).
  values_shape.insert(values_shape.end(), shape.begin(), shape.end());
  return StateArray{py::array_t<double>(values_shape), py::array_t<std::int8_t>(shape)};
}

void freeze(StateArray& result) {
  result.values.attr("flags").attr("writeable") = false;
  result.status.attr("flags").attr("writeable") = false;
}

py::array_t<double> to_us_customary(const InputArray& values,
                                    const py::array_t<std::int8_t>& status, unsigned threads) {
  const std::size_t count = static_cast<std::size_t>(status.size());
  // ndim goes first, as a 0-dimensional array has no shape(0).
  if (values.ndim() < 1 || static_cast<std::size_t>(values.shape(0)) != ussa76::quantity_count ||
      static_cast<std::size_t>(values.size()) != ussa76::quantity_count * count) {
    throw py::value_error("values: one block of quantity_count quantities per status");
  }
  StateArray us = allocate_like(
      std::vector<py::ssize_t>(status.shape(), status.shape() + status.ndim()));
  const double* in = values.data();
  const std::int8_t* in_status = status.data();
  double* out = us.values.mutable_data();
  const Fields fields = state_fields();
  const auto part = [&](std::size_t begin, std::size_t end) noexcept {
    for (std::size_t i = begin; i < end; ++i) {
      ussa76::State s;
      s.status = static_cast<ussa76::Status>(in_status[i]);
      for (std::size_t q = 0; q < ussa76::quantity_count; ++q) {
        // With 100 elements, quantity 2 of element 5 lies at 205.
        s.*fields.member[q] = in[q * count + i];
      }
      const ussa76::State converted = ussa76::to_us_customary(s);
      for (std::size_t q = 0; q < ussa76::quantity_count; ++q) {
        out[q * count + i] = converted.*fields.member[q];
      }
    }
  };
  {
    py::gil_scoped_release unlocked;
    run_in_parts(count, threads, part);
  }
  // Setting numpy flags needs the GIL, so this follows the unlocked block.
  freeze(us);
  return us.values;
}

}  // namespace ussa76_python

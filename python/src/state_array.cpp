#include "state_array.h"

namespace ussa76_python {

py::object StateArray::quantity(std::size_t q) const {
  return values[py::make_tuple(q, py::ellipsis())];
}

Fields state_fields() noexcept {
  Fields fields{};
  const ussa76::QuantityInfo* table = ussa76::quantities();
  for (std::size_t q = 0; q < ussa76::quantity_count; ++q) fields.member[q] = table[q].field;
  return fields;
}

StateArray allocate_like(const std::vector<py::ssize_t>& shape) {
  std::vector<py::ssize_t> values_shape;
  values_shape.reserve(shape.size() + 1);
  values_shape.push_back(static_cast<py::ssize_t>(ussa76::quantity_count));
  values_shape.insert(values_shape.end(), shape.begin(), shape.end());
  return StateArray{py::array_t<double>(values_shape), py::array_t<std::int8_t>(shape)};
}

void freeze(StateArray& result) {
  result.values.attr("flags").attr("writeable") = false;
  result.status.attr("flags").attr("writeable") = false;
}

StateArray to_us_customary(const StateArray& si, unsigned threads) {
  StateArray us = allocate_like(
      std::vector<py::ssize_t>(si.status.shape(), si.status.shape() + si.status.ndim()));
  const std::size_t count = si.size();
  const double* in = si.values.data();
  const std::int8_t* in_status = si.status.data();
  double* out = us.values.mutable_data();
  std::int8_t* out_status = us.status.mutable_data();
  const Fields fields = state_fields();
  const auto part = [&](std::size_t begin, std::size_t end) noexcept {
    for (std::size_t i = begin; i < end; ++i) {
      ussa76::State s;
      s.status = static_cast<ussa76::Status>(in_status[i]);
      for (std::size_t q = 0; q < ussa76::quantity_count; ++q) {
        s.*fields.member[q] = in[q * count + i];
      }
      const ussa76::State converted = ussa76::to_us_customary(s);
      out_status[i] = static_cast<std::int8_t>(converted.status);
      for (std::size_t q = 0; q < ussa76::quantity_count; ++q) {
        out[q * count + i] = converted.*fields.member[q];
      }
    }
  };
  {
    py::gil_scoped_release unlocked;
    run_in_parts(count, threads, part);
  }
  freeze(us);
  return us;
}

}  // namespace ussa76_python

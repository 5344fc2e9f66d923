/*
 * Looks up air data functions by name and runs them for Python, over arrays or at a single
 * element. The array path checks its inputs first, then releases the GIL and hands run_in_parts a
 * lambda that calls the function's kernel element by element and stores the results in two
 * preallocated arrays. The single-element path makes the same name and count checks but calls the
 * kernel directly. Both return the values together with the status codes.
 */
#include "airdata_module.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "airdata_kernels.h"
#include "inputs.h"
#include "parts.h"
#include "state_array.h"

namespace ussa76_python {

namespace {

// Runs a function over inputs of one element each (used for every element)
// or of `shape`'s size, all float64 in C order: (values of shape
// (outputs, *shape), int8 status of `shape`), both read-only.
py::tuple evaluate_air(const std::string& name, const std::vector<InputArray>& inputs,
                       const std::vector<py::ssize_t>& shape, py::handle threads) {
  const AirFunction* f = air_function(name.c_str());
  if (f == nullptr) throw py::value_error("no air data function " + name);
  if (inputs.size() != f->inputs) throw py::value_error(name + ": wrong number of inputs");
  const unsigned limit = thread_limit(threads);
  // An empty shape leaves the product at 1, a scalar result; a zero extent makes it 0, and each
  // input must then have size 0 or 1.
  std::size_t count = 1;
  for (py::ssize_t n : shape) count *= static_cast<std::size_t>(n);
  const double* data[max_air_inputs] = {};
  std::size_t step[max_air_inputs] = {};
  for (std::size_t a = 0; a < f->inputs; ++a) {
    const std::size_t size = static_cast<std::size_t>(inputs[a].size());
    if (size != 1 && size != count) throw py::value_error(name + ": inputs of unequal size");
    data[a] = inputs[a].data();
    // A step of 0 makes data[a][i * step[a]] read element 0 for every i, so a single value is
    // broadcast without being copied.
    step[a] = size == 1 ? 0 : 1;
  }
  std::vector<py::ssize_t> values_shape{static_cast<py::ssize_t>(f->outputs)};
  values_shape.insert(values_shape.end(), shape.begin(), shape.end());
  py::array_t<double> values(values_shape);
  py::array_t<std::int8_t> status(shape);
  double* out = values.mutable_data();
  std::int8_t* out_status = status.mutable_data();
  const auto part = [&](std::size_t begin, std::size_t end) noexcept {
    double in[max_air_inputs] = {};
    double result[max_air_outputs] = {};
    for (std::size_t i = begin; i < end; ++i) {
      for (std::size_t a = 0; a < f->inputs; ++a) in[a] = data[a][i * step[a]];
      out_status[i] = static_cast<std::int8_t>(f->kernel(in, result));
      // Each output fills its own run of count values: with count 4, output 2 of element 1 lands
      // at 2 * 4 + 1 = 9, which is [2, 1] in a result of shape (outputs, 4).
      for (std::size_t k = 0; k < f->outputs; ++k) out[k * count + i] = result[k];
    }
  };
  {
    // The lambda works on raw pointers taken beforehand and touches no Python object, so it can
    // run without the GIL; the closing brace takes the lock back before the flags are set.
    py::gil_scoped_release unlocked;
    run_in_parts(count, limit, part);
  }
  values.attr("flags").attr("writeable") = false;
  status.attr("flags").attr("writeable") = false;
  return py::make_tuple(values, status);
}

// One element of Python floats: (values as a tuple, status), no arrays.
py::tuple evaluate_air_one(const std::string& name, const std::vector<double>& inputs) {
  const AirFunction* f = air_function(name.c_str());
  if (f == nullptr) throw py::value_error("no air data function " + name);
  // The kernel gets a bare pointer and no length, so a short vector has to be refused here, before
  // the call.
  if (inputs.size() != f->inputs) throw py::value_error(name + ": wrong number of inputs");
  double result[max_air_outputs] = {};
  const airdata::Status status = f->kernel(inputs.data(), result);
  py::tuple values(f->outputs);
  for (std::size_t k = 0; k < f->outputs; ++k) values[k] = py::float_(result[k]);
  return py::make_tuple(values, static_cast<int>(status));
}

}  // namespace

void bind_airdata(py::module_& m) {
  m.def("airdata_evaluate", &evaluate_air, py::arg("function"), py::arg("inputs"),
        py::arg("shape"), py::arg("threads"),
        "(values, status) of an air data function over broadcast inputs");
  m.def("airdata_evaluate_one", &evaluate_air_one, py::arg("function"), py::arg("inputs"),
        "(values, status) of an air data function at one element");
  py::tuple statuses(4);
  for (int k = 0; k < 4; ++k) statuses[k] = airdata::to_string(static_cast<airdata::Status>(k));
  m.attr("airdata_status_phrases") = statuses;
  m.attr("airdata_min_static_pressure") = airdata::min_static_pressure();
  m.attr("airdata_max_static_pressure") = airdata::max_static_pressure();
  m.attr("airdata_min_pressure_altitude") = airdata::min_pressure_altitude;
  m.attr("airdata_max_pressure_altitude") = airdata::max_pressure_altitude;
  m.attr("airdata_max_mach") = airdata::max_mach;
}

}  // namespace ussa76_python

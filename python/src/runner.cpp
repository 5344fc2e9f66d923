#include "runner.h"

#include <pybind11/stl.h>

#include <cstdint>
#include <string>

#include "inputs.h"
#include "parts.h"

namespace ussa76_python {

namespace {

// Read-only: a result is the library's values.
void freeze(py::array& a) { a.attr("flags").attr("writeable") = false; }

void check_count(const Kernel& kernel, std::size_t given) {
  if (given != kernel.inputs) {
    throw py::value_error(std::string(kernel.name) + " takes " + std::to_string(kernel.inputs) +
                          " inputs, not " + std::to_string(given));
  }
}

}  // namespace

py::tuple run_kernel(const Kernel& kernel, const std::vector<InputArray>& inputs,
                     const std::vector<py::ssize_t>& shape, unsigned threads) {
  check_count(kernel, inputs.size());
  std::size_t count = 1;
  for (py::ssize_t n : shape) {
    if (n < 0) throw py::value_error("a shape's lengths are not negative");
    count *= static_cast<std::size_t>(n);
  }
  Lanes lanes{};
  for (std::size_t a = 0; a < kernel.inputs; ++a) {
    const std::size_t size = static_cast<std::size_t>(inputs[a].size());
    if (size != 1 && size != count) {
      throw py::value_error(std::string(kernel.name) + ": each input has one element or one "
                            "per element of the shape");
    }
    lanes.in[a] = inputs[a].data();
    lanes.step[a] = size == 1 ? 0 : 1;
  }
  // One array per output, each a view of `shape` into one block allocated
  // once (one mapping, as the outputs are written together), not an array
  // with the outputs as a first axis: an input may have every dimension
  // numpy allows.
  py::array_t<double> block(static_cast<py::ssize_t>(kernel.outputs * count));
  double* base = block.mutable_data();
  py::tuple outputs(kernel.outputs);
  for (std::size_t k = 0; k < kernel.outputs; ++k) {
    lanes.out[k] = base + k * count;
    outputs[k] = py::array_t<double>(shape, lanes.out[k], block);
  }
  py::array_t<std::int8_t> status(shape);
  lanes.status = status.mutable_data();
  {
    py::gil_scoped_release unlocked;
    run_in_parts(count, threads, [&](std::size_t begin, std::size_t end) noexcept {
      kernel.part(lanes, begin, end);
    });
  }
  for (std::size_t k = 0; k < kernel.outputs; ++k) {
    py::array out = outputs[k].cast<py::array>();
    freeze(out);
  }
  freeze(status);
  return py::make_tuple(outputs, status);
}

py::tuple run_one(const Kernel& kernel, const std::vector<double>& inputs) {
  check_count(kernel, inputs.size());
  Lanes lanes{};
  double out[max_outputs];
  std::int8_t status = 0;
  for (std::size_t a = 0; a < kernel.inputs; ++a) lanes.in[a] = &inputs[a];
  for (std::size_t k = 0; k < kernel.outputs; ++k) lanes.out[k] = &out[k];
  lanes.status = &status;
  kernel.part(lanes, 0, 1);
  py::tuple values(kernel.outputs);
  for (std::size_t k = 0; k < kernel.outputs; ++k) values[k] = py::float_(out[k]);
  return py::make_tuple(values, static_cast<int>(status));
}

void bind_kernels(py::module_& m) {
  py::class_<Kernel>(m, "Kernel",
                     "A library function the package runs over arrays; call it with the "
                     "inputs, the shape they broadcast to and threads.")
      .def_property_readonly("name", [](const Kernel& k) { return k.name; })
      .def_property_readonly("inputs", [](const Kernel& k) { return k.inputs; })
      .def_property_readonly("outputs", [](const Kernel& k) { return k.outputs; })
      .def_property_readonly(
          "input_range",
          [](const Kernel& k) -> py::object {
            if (k.input_kind == nullptr) return py::none();
            const InputKind& i = *k.input_kind;
            return py::make_tuple(i.name, i.unit, i.lowest(), i.highest());
          },
          "(name, unit, lowest, highest) of the first input, or None")
      .def(
          "__call__",
          [](const Kernel& k, const std::vector<InputArray>& inputs,
             const std::vector<py::ssize_t>& shape, py::handle threads) {
            return run_kernel(k, inputs, shape, thread_limit(threads));
          },
          py::arg("inputs"), py::arg("shape"), py::arg("threads"),
          "(outputs, status) over inputs broadcast to shape")
      .def("one", &run_one, py::arg("inputs"), "(output floats, status) of one element")
      .def("__repr__", [](const Kernel& k) { return std::string("<kernel ") + k.name + ">"; })
      // Pickled as the module's attribute of that name, so that a task
      // holding a kernel travels to another process (dask's workers).
      .def("__reduce__", [](const Kernel& k) { return py::str(k.name); });
  for (const Kernel* table : {ussa76_kernels, airdata_kernels}) {
    for (const Kernel* k = table; k->name != nullptr; ++k) {
      m.attr(k->name) = py::cast(k, py::return_value_policy::reference);
    }
  }
}

}  // namespace ussa76_python

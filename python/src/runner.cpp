/*
 * Runs a kernel over numpy arrays, or over one element of plain floats, and exposes the kernels to
 * Python. An array call checks the inputs and the outputs asked for, lays out pointers and steps
 * in a Lanes, then releases the GIL while run_in_parts hands ranges of elements to the kernel's
 * loop. The results are made read-only once the loops are done. The single-element path points the
 * same Lanes at local variables and calls the kernel directly, without numpy arrays or threads.
 */
#include "runner.h"

#include <pybind11/stl.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "inputs.h"
#include "parts.h"

namespace ussa76_python {

namespace {

// Read-only: a result is the library's values.
void freeze(py::array& a) { a.attr("flags").attr("writeable") = false; }

// Both entry points index the inputs up to kernel.inputs, so a shorter list has to be refused
// before any is read.
void check_count(const Kernel& kernel, std::size_t given) {
  if (given != kernel.inputs) {
    throw py::value_error(std::string(kernel.name) + " takes " + std::to_string(kernel.inputs) +
                          " inputs, not " + std::to_string(given));
  }
}

// The outputs asked for, checked: every one of the kernel's without a list.
std::vector<std::size_t> asked_outputs(const Kernel& kernel,
                                       const std::optional<std::vector<std::size_t>>& outputs) {
  if (!outputs) {
    std::vector<std::size_t> all(kernel.outputs);
    for (std::size_t k = 0; k < kernel.outputs; ++k) all[k] = k;
    return all;
  }
  std::vector<bool> seen(kernel.outputs);
  for (std::size_t k : *outputs) {
    // The range test comes first, as seen[k] is valid only below kernel.outputs. A repeat is
    // refused because Lanes has one pointer per output: the second would replace the first and
    // leave that array unfilled.
    if (k >= kernel.outputs || seen[k]) {
      throw py::value_error(std::string(kernel.name) + ": outputs are distinct indices below " +
                            std::to_string(kernel.outputs));
    }
    seen[k] = true;
  }
  return *outputs;
}

}  // namespace

py::tuple run_kernel(const Kernel& kernel, const std::vector<InputArray>& inputs,
                     const std::vector<py::ssize_t>& shape, unsigned threads,
                     const std::optional<std::vector<std::size_t>>& outputs) {
  check_count(kernel, inputs.size());
  const std::vector<std::size_t> asked = asked_outputs(kernel, outputs);
  // Starts at 1 so that an empty shape, a scalar, counts one element; a length of 0 gives none.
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
    // A step of 0 makes the kernel reread the single value: with shape (2, 3), count is 6 and an
    // input of one element serves all six.
    lanes.step[a] = size == 1 ? 0 : 1;
  }
  // One array per output asked for, each a view of `shape` into one block
  // allocated once (one mapping, as the outputs are written together), not
  // an array with the outputs as a first axis: an input may have every
  // dimension numpy allows. The outputs not asked for stay nullptr.
  py::array_t<double> block(static_cast<py::ssize_t>(asked.size() * count));
  double* base = block.mutable_data();
  py::tuple arrays(asked.size());
  for (std::size_t j = 0; j < asked.size(); ++j) {
    // Outputs lie one after another in the order asked: with asked {2, 0} and count 6, output 2
    // starts at base and output 0 at base + 6.
    lanes.out[asked[j]] = base + j * count;
    // Naming block as the base makes the array a view that keeps the memory alive after this
    // function returns; without it pybind11 would copy the data.
    arrays[j] = py::array_t<double>(shape, lanes.out[asked[j]], block);
  }
  py::array_t<std::int8_t> status(shape);
  lanes.status = status.mutable_data();
  {
    // The loop works on raw pointers taken beforehand, so other Python threads can run meanwhile;
    // the GIL is held again before the arrays are frozen.
    py::gil_scoped_release unlocked;
    run_in_parts(count, threads, [&](std::size_t begin, std::size_t end) noexcept {
      kernel.part(lanes, begin, end);
    });
  }
  for (std::size_t j = 0; j < asked.size(); ++j) {
    py::array out = arrays[j].cast<py::array>();
    freeze(out);
  }
  freeze(status);
  return py::make_tuple(arrays, status);
}

py::tuple run_one(const Kernel& kernel, const std::vector<double>& inputs) {
  check_count(kernel, inputs.size());
  Lanes lanes{};
  double out[max_outputs];
  std::int8_t status = 0;
  // The steps stay 0 from the value initialisation, which suffices as only element 0 is read.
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
             const std::vector<py::ssize_t>& shape, py::handle threads,
             const std::optional<std::vector<std::size_t>>& outputs) {
            return run_kernel(k, inputs, shape, thread_limit(threads), outputs);
          },
          py::arg("inputs"), py::arg("shape"), py::arg("threads"),
          py::arg("outputs") = py::none(),
          "(outputs, status) over inputs broadcast to shape; outputs=: the indices of the "
          "outputs to compute, in the order wanted (None: all)")
      .def("one", &run_one, py::arg("inputs"), "(output floats, status) of one element")
      .def("__repr__", [](const Kernel& k) { return std::string("<kernel ") + k.name + ">"; })
      // Pickled as the module's attribute of that name, so that a task
      // holding a kernel travels to another process (dask's workers).
      .def("__reduce__", [](const Kernel& k) { return py::str(k.name); });
  for (const Kernel* table : {ussa76_kernels, airdata_kernels}) {
    for (const Kernel* k = table; k->name != nullptr; ++k) {
      // The tables outlive the call, so Python gets a reference and does not own the kernel. The
      // attribute's name is the one __reduce__ returns, which is how unpickling finds it.
      m.attr(k->name) = py::cast(k, py::return_value_policy::reference);
    }
  }
}

}  // namespace ussa76_python

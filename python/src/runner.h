// The one runner of every kernel over numpy arrays: inputs broadcast by the
// caller (each of one element or of the shape's size, float64 in C order),
// one read-only float64 array per output and an int8 status, all of the
// shape, computed with the GIL released and split over threads.
#ifndef USSA76_PYTHON_RUNNER_H
#define USSA76_PYTHON_RUNNER_H

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <optional>
#include <vector>

#include "kernel.h"

namespace ussa76_python {

namespace py = pybind11;

// An input as the loop reads it: float64, C order. Arrays that already are
// that are used as they stand; anything else is converted once.
using InputArray = py::array_t<double, py::array::c_style | py::array::forcecast>;

// (tuple of the outputs, status) over `inputs` of `shape`; up to `threads`
// threads (0: one per usable processor; see parts.h). `outputs` are the
// indices of the outputs asked for, each at most once, the tuple holding
// them in that order; only those are allocated and written (none: the
// status alone). No list: every output, in the kernel's order.
py::tuple run_kernel(const Kernel& kernel, const std::vector<InputArray>& inputs,
                     const std::vector<py::ssize_t>& shape, unsigned threads,
                     const std::optional<std::vector<std::size_t>>& outputs = std::nullopt);

// (tuple of the output floats, status) of one element, with no arrays.
py::tuple run_one(const Kernel& kernel, const std::vector<double>& inputs);

// The Kernel class and every kernel as an attribute of `m` named by its name.
void bind_kernels(py::module_& m);

}  // namespace ussa76_python

#endif  // USSA76_PYTHON_RUNNER_H

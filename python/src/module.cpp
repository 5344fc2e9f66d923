// The compiled core of the Python package `ussa76`: the C++ libraries'
// functions run over numpy arrays. Nothing is computed here but the loops;
// every value comes from the libraries. The package's Python modules give
// the results their shape, check the arguments and apply the error policy.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "airdata/airdata.h"
#include "airspeed_outputs.h"
#include "catalogue.h"
#include "day_module.h"
#include "inputs.h"
#include "kernel.h"
#include "parts.h"
#include "quantity_names.h"
#include "runner.h"

namespace py = pybind11;
using namespace ussa76_python;

namespace {

constexpr int status_count = static_cast<int>(ussa76::status_count);
static_assert(airdata::status_count == ussa76::status_count, "air data has as many statuses");

// How many elements have each status, and the flat index of the first of
// each (-1: none), in one pass. Most results are ok throughout: a block
// whose statuses are all 0 (found by a loop the compiler vectorises) is
// counted whole, and only other blocks are read element by element.
py::tuple status_summary(const py::array_t<std::int8_t, py::array::c_style>& status) {
  std::int64_t counts[status_count] = {};
  std::int64_t first[status_count] = {-1, -1, -1, -1};
  const std::int8_t* s = status.data();
  const std::int64_t n = static_cast<std::int64_t>(status.size());
  constexpr std::int64_t block = 4096;
  for (std::int64_t start = 0; start < n; start += block) {
    const std::int64_t end = n - start < block ? n : start + block;
    unsigned char any = 0;
    for (std::int64_t i = start; i < end; ++i) any |= static_cast<unsigned char>(s[i]);
    if (any == 0) {
      if (counts[0] == 0) first[0] = start;
      counts[0] += end - start;
      continue;
    }
    for (std::int64_t i = start; i < end; ++i) {
      const int k = s[i];
      if (k < 0 || k >= status_count) continue;
      if (counts[k]++ == 0) first[k] = i;
    }
  }
  py::list c, f;
  for (int k = 0; k < status_count; ++k) {
    c.append(counts[k]);
    f.append(first[k]);
  }
  return py::make_tuple(c, f);
}

// The library's US customary view of the quantities `values` (one array
// per quantity, each of the status' shape, in the table's order), element by
// element. With `held`, the values are those of the quantities of these
// indices alone (a result of quantities=); the others are NaN to the
// conversion and not returned.
py::tuple to_us_customary(const std::vector<InputArray>& values,
                          const py::array_t<std::int8_t, py::array::c_style>& status,
                          py::handle threads,
                          const std::optional<std::vector<std::size_t>>& held) {
  const unsigned limit = thread_limit(threads);
  const std::size_t count = static_cast<std::size_t>(status.size());
  std::vector<std::size_t> quantities;
  if (held) {
    quantities = *held;
  } else {
    for (std::size_t q = 0; q < ussa76::quantity_count; ++q) quantities.push_back(q);
  }
  const std::size_t n = quantities.size();
  if (values.size() != n) throw py::value_error("values: one array per quantity held");
  const double* in[ussa76::quantity_count];
  py::tuple outputs(n);
  double* out[ussa76::quantity_count];
  const std::vector<py::ssize_t> shape(status.shape(), status.shape() + status.ndim());
  // One block, each quantity a view of it, as run_kernel's outputs.
  py::array_t<double> block(static_cast<py::ssize_t>(n * count));
  bool seen[ussa76::quantity_count] = {};
  for (std::size_t j = 0; j < n; ++j) {
    if (quantities[j] >= ussa76::quantity_count || seen[quantities[j]]) {
      throw py::value_error("held: distinct indices of quantities");
    }
    seen[quantities[j]] = true;
    if (static_cast<std::size_t>(values[j].size()) != count) {
      throw py::value_error("values: each quantity of the status' size");
    }
    in[j] = values[j].data();
    out[j] = block.mutable_data() + j * count;
    outputs[j] = py::array_t<double>(shape, out[j], block);
  }
  const std::int8_t* in_status = status.data();
  const Fields& fields = state_fields();
  {
    py::gil_scoped_release unlocked;
    run_in_parts(count, limit, [&](std::size_t begin, std::size_t end) noexcept {
      for (std::size_t i = begin; i < end; ++i) {
        ussa76::State s;
        s.status = static_cast<ussa76::Status>(in_status[i]);
        for (std::size_t j = 0; j < n; ++j) s.*fields.member[quantities[j]] = in[j][i];
        const ussa76::State converted = ussa76::to_us_customary(s);
        for (std::size_t j = 0; j < n; ++j) out[j][i] = converted.*fields.member[quantities[j]];
      }
    });
  }
  for (std::size_t j = 0; j < n; ++j) outputs[j].attr("flags").attr("writeable") = false;
  return outputs;
}

py::list quantity_table() {
  py::list table;
  for (std::size_t q = 0; q < ussa76::quantity_count; ++q) {
    const ussa76::QuantityInfo& i = ussa76::info(static_cast<ussa76::Quantity>(q));
    table.append(py::make_tuple(static_cast<int>(i.quantity), i.short_name, i.field_name,
                                i.description, i.si_unit, i.us_unit, i.us_per_si));
  }
  return table;
}

}  // namespace

PYBIND11_MODULE(_core, m) {
  m.doc() = "The compiled loops of ussa76; use the package's own functions.";
  bind_kernels(m);
  bind_catalogue(m);
  bind_day(m);
  bind_quantity_names(m);
  bind_airspeed_outputs(m);
  m.def("status_summary", &status_summary, py::arg("status"),
        "(counts, first flat index) of each status");
  m.def("to_us_customary", &to_us_customary, py::arg("values"), py::arg("status"),
        py::arg("threads"), py::arg("held") = py::none(),
        "the quantities of a result in US customary units (held: the table's indices of "
        "the quantities given, None for all)");
  m.def("quantity_table", &quantity_table,
        "(index, short name, field, description, SI unit, US unit, US per SI) per quantity");
  m.attr("min_altitude") = ussa76::min_altitude;
  m.attr("max_altitude") = ussa76::max_altitude;
  m.attr("max_temperature_offset") = ussa76::max_temperature_offset;
  m.attr("quantity_count") = ussa76::quantity_count;
  m.attr("min_part_size") = min_part_size;
  m.attr("default_threads") = default_threads;
  m.attr("airdata_min_static_pressure") = airdata::min_static_pressure();
  m.attr("airdata_max_static_pressure") = airdata::max_static_pressure();
  m.attr("airdata_min_pressure_altitude") = airdata::min_pressure_altitude;
  m.attr("airdata_max_pressure_altitude") = airdata::max_pressure_altitude;
  m.attr("airdata_max_mach") = airdata::max_mach;
}

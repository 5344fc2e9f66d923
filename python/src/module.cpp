// The compiled core of the Python package `ussa76`: the C++ library's
// functions run over numpy arrays. Nothing is computed here but the loops;
// every value comes from the library. The package's Python modules give the
// results their shape (State, StateArray), check the arguments and apply
// the error policy.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "airdata_module.h"
#include "inputs.h"
#include "kernels.h"
#include "state_array.h"

namespace py = pybind11;
using namespace ussa76_python;

namespace {

// A function of the package: its loop body and its input, in SI and (for
// pressure and density) in US customary units.
struct Function {
  const char* name;
  Kernel kernel;
  const InputKind* si;
  const InputKind* us;  // nullptr: the input is SI (or feet) only
  ussa76::Quantity input;
};

constexpr Function functions[] = {
    {"at_geometric", geometric_state, &geometric_metres, nullptr, ussa76::Quantity::Z},
    {"at_geopotential", geopotential_state, &geopotential_metres, nullptr, ussa76::Quantity::H},
    {"at_geometric_feet", geometric_feet_state, &geometric_feet, nullptr, ussa76::Quantity::Z},
    {"at_geopotential_feet", geopotential_feet_state, &geopotential_feet, nullptr,
     ussa76::Quantity::H},
    {"from_pressure", pressure_state, &pressure_pascals, &pressure_lbf_per_ft2, ussa76::Quantity::p},
    {"from_density", density_state, &density_kg_per_m3, &density_slug_per_ft3,
     ussa76::Quantity::rho},
};

const Function& function_named(const std::string& name, bool us) {
  for (const Function& f : functions) {
    if (name != f.name) continue;
    if (us && f.us == nullptr) throw py::value_error(name + " takes no US customary input");
    return f;
  }
  throw py::value_error("no function " + name);
}

py::tuple evaluate_function(const std::string& name, const InputArray& x,
                            const InputArray& offset, bool us, py::handle threads) {
  const Function& f = function_named(name, us);
  const unsigned limit = thread_limit(threads);
  StateArray result;
  if (!us) {
    result = evaluate(x, offset, f.kernel, limit);
  } else {
    // The input in its US unit, the State in US units, as atmtable's --units us.
    const double us_per_si = ussa76::info(f.input).us_per_si;
    const Kernel kernel = f.kernel;
    result = evaluate(
        x, offset,
        [kernel, us_per_si](double v, double o) noexcept {
          return ussa76::to_us_customary(kernel(v / us_per_si, o));
        },
        limit);
  }
  return py::make_tuple(result.values, result.status);
}

// One element, for a Python float: (the 24 values as a tuple, the status),
// with no arrays made.
py::tuple evaluate_one(const std::string& name, double x, double offset, bool us) {
  const Function& f = function_named(name, us);
  ussa76::State s = us ? ussa76::to_us_customary(
                             f.kernel(x / ussa76::info(f.input).us_per_si, offset))
                       : f.kernel(x, offset);
  py::tuple values(ussa76::quantity_count);
  for (std::size_t q = 0; q < ussa76::quantity_count; ++q) {
    values[q] = py::float_(s.*ussa76::info(static_cast<ussa76::Quantity>(q)).field);
  }
  return py::make_tuple(values, static_cast<int>(s.status));
}

constexpr int status_count = 4;
static_assert(static_cast<int>(ussa76::Status::invalid_offset) == status_count - 1,
              "the statuses are 0 .. status_count - 1");

// How many elements have each status, and the flat index of the first of
// each (-1: none), in one pass.
py::tuple status_summary(const py::array_t<std::int8_t, py::array::c_style>& status) {
  std::int64_t counts[status_count] = {};
  std::int64_t first[status_count] = {-1, -1, -1, -1};
  const std::int8_t* s = status.data();
  const std::int64_t n = static_cast<std::int64_t>(status.size());
  for (std::int64_t i = 0; i < n; ++i) {
    const int k = s[i];
    if (k < 0 || k >= status_count) continue;
    if (counts[k]++ == 0) first[k] = i;
  }
  py::list c, f;
  for (int k = 0; k < status_count; ++k) {
    c.append(counts[k]);
    f.append(first[k]);
  }
  return py::make_tuple(c, f);
}

py::tuple input_range(const std::string& name, bool us) {
  const Function& f = function_named(name, us);
  const InputKind& kind = us ? *f.us : *f.si;
  return py::make_tuple(kind.name, kind.unit, kind.lowest(), kind.highest());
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
  m.def("evaluate", &evaluate_function, py::arg("function"), py::arg("x"), py::arg("offset"),
        py::arg("us"), py::arg("threads"),
        "(values, status) of the function at every element of x with its offset");
  m.def("evaluate_one", &evaluate_one, py::arg("function"), py::arg("x"), py::arg("offset"),
        py::arg("us"), "(values, status) of the function at one input");
  m.def("status_summary", &status_summary, py::arg("status"),
        "(counts, first flat index) of each status");
  m.def("input_range", &input_range, py::arg("function"), py::arg("us"),
        "(name, unit, lowest, highest) of a function's input");
  m.def(
      "to_us_customary",
      [](const InputArray& values, const py::array_t<std::int8_t>& status, py::handle threads) {
        return to_us_customary(values, status, thread_limit(threads));
      },
      py::arg("values"), py::arg("status"), py::arg("threads"),
      "the values of a result in US customary units");
  m.def("quantity_table", &quantity_table,
        "(index, short name, field, description, SI unit, US unit, US per SI) per quantity");
  py::tuple statuses(status_count);
  for (int k = 0; k < status_count; ++k) statuses[k] = ussa76::to_string(static_cast<ussa76::Status>(k));
  m.attr("status_phrases") = statuses;
  m.attr("min_altitude") = ussa76::min_altitude;
  m.attr("max_altitude") = ussa76::max_altitude;
  m.attr("max_temperature_offset") = ussa76::max_temperature_offset;
  m.attr("quantity_count") = ussa76::quantity_count;
  bind_airdata(m);
  m.attr("min_part_size") = min_part_size;
  m.attr("default_threads") = default_threads;
}

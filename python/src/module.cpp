// The Python module `ussa76`: the C++ library's functions for floats and
// numpy arrays. Nothing is computed here; every value comes from the library.
#include <pybind11/pybind11.h>

#include <string>

#include "classes.h"
#include "docs.h"
#include "inputs.h"
#include "state_array.h"

namespace py = pybind11;
using namespace ussa76_python;

namespace {

using AltitudeFunction = ussa76::State (*)(double, double) noexcept;
using InverseFunction = ussa76::State (*)(double) noexcept;

// `name(param, offset=0.0)` over `at`; the docstring carries the signature.
void def_altitude(py::module_& m, const char* name, const char* param, AltitudeFunction at,
                  const InputKind& kind, const std::string& doc) {
  m.def(
      name,
      [at, &kind](py::handle x, double offset, py::handle threads) {
        return compute(x, offset, kind, thread_limit(threads),
                       [at, offset](double v) noexcept { return at(v, offset); });
      },
      py::arg(param), py::arg("offset") = 0.0, py::kw_only(), py::arg("threads") = py::none(),
      with_signature((std::string(name) + "(" + param + ", offset=0.0, *, threads=None)").c_str(),
                     doc)
          .c_str());
}

// `name(param)` over `from`.
void def_inverse(py::module_& m, const char* name, const char* param, InverseFunction from,
                 const InputKind& kind, const std::string& doc) {
  m.def(
      name,
      [from, &kind](py::handle x, py::handle threads) {
        return compute(x, 0.0, kind, thread_limit(threads),
                       [from](double v) noexcept { return from(v); });
      },
      py::arg(param), py::kw_only(), py::arg("threads") = py::none(),
      with_signature((std::string(name) + "(" + param + ", *, threads=None)").c_str(), doc)
          .c_str());
}

void bind_functions(py::module_& m) {
  py::options options;  // the docstrings carry their own signatures
  options.disable_function_signatures();
  def_altitude(m, "at_geometric", "z", &ussa76::at_geometric, geometric_metres,
               altitude_doc("z", "geometric", "m"));
  def_altitude(m, "at_geopotential", "h", &ussa76::at_geopotential, geopotential_metres,
               altitude_doc("h", "geopotential", "m' (geopotential metres)"));
  def_altitude(m, "at_geometric_feet", "z", &ussa76::at_geometric_feet, geometric_feet,
               altitude_feet_doc("geometric"));
  def_altitude(m, "at_geopotential_feet", "h", &ussa76::at_geopotential_feet, geopotential_feet,
               altitude_feet_doc("geopotential"));
  def_inverse(m, "from_pressure", "p", &ussa76::from_pressure, pressure_pascals,
              inverse_doc("p", "pressure", "Pa"));
  def_inverse(m, "from_density", "rho", &ussa76::from_density, density_kg_per_m3,
              inverse_doc("rho", "density", "kg/m^3"));
}

void bind_conversions(py::module_& m) {
  m.def("to_us_customary", &ussa76::to_us_customary, py::arg("state"),
        "A State with every quantity in its US customary unit (ft, degrees R, lbf/ft^2, "
        "slug/ft^3, ...: see quantities()).");
  m.def(
      "to_us_customary",
      [](const StateArray& a, py::handle threads) {
        return to_us_customary(a, thread_limit(threads));
      },
      py::arg("state"), py::kw_only(), py::arg("threads") = py::none(),
      "A StateArray with every quantity in its US customary unit (threads: as for "
      "at_geometric).");
}

}  // namespace

PYBIND11_MODULE(ussa76, m) {
  m.doc() = module_doc();
  bind_classes(m);
  bind_functions(m);
  bind_conversions(m);
  m.attr("min_altitude") = ussa76::min_altitude;
  m.attr("max_altitude") = ussa76::max_altitude;
  m.attr("max_temperature_offset") = ussa76::max_temperature_offset;
  m.attr("quantity_count") = ussa76::quantity_count;
}

// The Python module `ussa76`: the C++ library's functions for floats and
// numpy arrays. Nothing is computed here; every value comes from the library.
#include <pybind11/pybind11.h>

#include "classes.h"
#include "docs.h"
#include "inputs.h"
#include "state_array.h"

namespace py = pybind11;
using namespace ussa76_python;

namespace {

void bind_altitude_functions(py::module_& m) {
  py::options options;  // the docstrings carry their own signatures
  options.disable_function_signatures();
  m.def(
      "at_geometric",
      [](py::handle z, double offset) {
        return compute(z, offset, geometric_metres,
                       [offset](double v) noexcept { return ussa76::at_geometric(v, offset); });
      },
      py::arg("z"), py::arg("offset") = 0.0, with_signature("at_geometric(z, offset=0.0)", altitude_doc("z", "geometric", "m")).c_str());
  m.def(
      "at_geopotential",
      [](py::handle h, double offset) {
        return compute(h, offset, geopotential_metres, [offset](double v) noexcept {
          return ussa76::at_geopotential(v, offset);
        });
      },
      py::arg("h"), py::arg("offset") = 0.0,
      with_signature("at_geopotential(h, offset=0.0)",
                     altitude_doc("h", "geopotential", "m' (geopotential metres)"))
          .c_str());
  m.def(
      "at_geometric_feet",
      [](py::handle z, double offset) {
        return compute(z, offset, geometric_feet, [offset](double v) noexcept {
          return ussa76::at_geometric_feet(v, offset);
        });
      },
      py::arg("z"), py::arg("offset") = 0.0, with_signature("at_geometric_feet(z, offset=0.0)", altitude_feet_doc("geometric")).c_str());
  m.def(
      "at_geopotential_feet",
      [](py::handle h, double offset) {
        return compute(h, offset, geopotential_feet, [offset](double v) noexcept {
          return ussa76::at_geopotential_feet(v, offset);
        });
      },
      py::arg("h"), py::arg("offset") = 0.0, with_signature("at_geopotential_feet(h, offset=0.0)", altitude_feet_doc("geopotential")).c_str());
}

void bind_inverse_functions(py::module_& m) {
  py::options options;
  options.disable_function_signatures();
  m.def(
      "from_pressure",
      [](py::handle p) {
        return compute(p, 0.0, pressure_pascals,
                       [](double v) noexcept { return ussa76::from_pressure(v); });
      },
      py::arg("p"), with_signature("from_pressure(p)", inverse_doc("p", "pressure", "Pa")).c_str());
  m.def(
      "from_density",
      [](py::handle rho) {
        return compute(rho, 0.0, density_kg_per_m3,
                       [](double v) noexcept { return ussa76::from_density(v); });
      },
      py::arg("rho"), with_signature("from_density(rho)", inverse_doc("rho", "density", "kg/m^3")).c_str());
}

void bind_conversions(py::module_& m) {
  m.def("to_us_customary", &ussa76::to_us_customary, py::arg("state"),
        "A State with every quantity in its US customary unit (ft, degrees R, lbf/ft^2, "
        "slug/ft^3, ...: see quantities()).");
  m.def(
      "to_us_customary", [](const StateArray& a) { return to_us_customary(a); },
      py::arg("state"), "A StateArray with every quantity in its US customary unit.");
}

}  // namespace

PYBIND11_MODULE(ussa76, m) {
  m.doc() = module_doc();
  bind_classes(m);
  bind_altitude_functions(m);
  bind_inverse_functions(m);
  bind_conversions(m);
  m.attr("min_altitude") = ussa76::min_altitude;
  m.attr("max_altitude") = ussa76::max_altitude;
  m.attr("quantity_count") = ussa76::quantity_count;
}

/*
 * Describes each kind of input by a name, a unit and two functions that give the ends of its
 * range, and turns Python's `threads` argument into a number. The ends for geopotential altitude,
 * pressure and density are found by evaluating the atmosphere at the lowest and highest geometric
 * altitude, so they follow the library's limits.
 */
#include "inputs.h"

#include <string>

#include "parts.h"
#include "ussa76/ussa76.h"

namespace ussa76_python {

namespace {

using ussa76::Quantity;

// Both kinds of altitude use the factor of Z, since the step from metres to feet is the same.
double metres_to_feet(double metres) { return metres * ussa76::info(Quantity::Z).us_per_si; }
double lowest_geopotential() {
  return ussa76::at_geometric(ussa76::min_altitude).geopotential_altitude;
}
double highest_geopotential() {
  return ussa76::at_geometric(ussa76::max_altitude).geopotential_altitude;
}

double us(ussa76::Quantity q, double si) { return si * ussa76::info(q).us_per_si; }
// The highest altitude gives the lowest pressure, so "top" is the lower end of the range.
double top_pressure() { return ussa76::at_geometric(ussa76::max_altitude).pressure; }
double bottom_pressure() { return ussa76::at_geometric(ussa76::min_altitude).pressure; }
double top_density() { return ussa76::at_geometric(ussa76::max_altitude).density; }
double bottom_density() { return ussa76::at_geometric(ussa76::min_altitude).density; }

}  // namespace

// The ends are functions and not numbers, so building these constants at load time calls nothing
// in the library.
const InputKind geometric_metres{
    "geometric altitude", "m", [] { return ussa76::min_altitude; },
    [] { return ussa76::max_altitude; }};
const InputKind geopotential_metres{"geopotential altitude", "m'", lowest_geopotential,
                                    highest_geopotential};
const InputKind geometric_feet{
    "geometric altitude", "ft", [] { return metres_to_feet(ussa76::min_altitude); },
    [] { return metres_to_feet(ussa76::max_altitude); }};
const InputKind geopotential_feet{
    "geopotential altitude", "ft", [] { return metres_to_feet(lowest_geopotential()); },
    [] { return metres_to_feet(highest_geopotential()); }};
// Pressure and density fall with altitude, apart from the standard's rise of
// about 1e-5 at 86 km, well inside the range: its ends are at the range's ends.
const InputKind pressure_pascals{"pressure", "Pa", top_pressure, bottom_pressure};
const InputKind density_kg_per_m3{"density", "kg/m^3", top_density, bottom_density};
const InputKind pressure_lbf_per_ft2{
    "pressure", "lbf/ft^2", [] { return us(Quantity::p, top_pressure()); },
    [] { return us(Quantity::p, bottom_pressure()); }};
const InputKind density_slug_per_ft3{
    "density", "slug/ft^3", [] { return us(Quantity::rho, top_density()); },
    [] { return us(Quantity::rho, bottom_density()); }};

unsigned thread_limit(py::handle threads) {
  // 0 stands for None and can't come from an integer, as those below 1 are refused.
  if (threads.is_none()) return 0;
  const std::string wanted = "threads must be None or a positive integer, not ";
  // Any integer, numpy's included, but not a float: operator.index().
  const py::object n = py::reinterpret_steal<py::object>(PyNumber_Index(threads.ptr()));
  // PyNumber_Index has set a Python error, which is cleared before another is raised in its place.
  if (!n) {
    PyErr_Clear();
    throw py::type_error(wanted + py::repr(threads).cast<std::string>());
  }
  // Compared as Python integers, because one such as 10**30 doesn't fit a C long.
  if (PyObject_RichCompareBool(n.ptr(), py::int_(1).ptr(), Py_LT) == 1) {
    throw py::value_error(wanted + py::repr(n).cast<std::string>());
  }
  // More threads than parts are never used; a huge count is just "many".
  if (PyObject_RichCompareBool(n.ptr(), py::int_(max_parts).ptr(), Py_GT) == 1) return max_parts;
  // The value is now within 1..max_parts, so the conversion can't overflow.
  return static_cast<unsigned>(PyLong_AsLong(n.ptr()));
}

}  // namespace ussa76_python

/*
 * Turns the names a caller gives for quantities into indices of the library's table, and words the
 * refusals of names that do not fit. A NamedColumns record ties the lookup, the listing and the
 * refusal here to the shared routines of named_columns.h, which call back through it. The
 * functions bound to Python go through these same pieces, so lookups and messages follow one
 * table.
 */
#include "quantity_names.h"

#include <pybind11/stl.h>

#include <cstddef>
#include <string>
#include <vector>

#include "named_columns.h"
#include "ussa76/ussa76.h"

namespace ussa76_python {

namespace {

// The quantity a short name ("rho") or attribute ("density") names, or -1.
int find_by_name(py::handle name) {
  // A value that is not a str gives -1 rather than a cast error, so named_indices refuses it with
  // the same KeyError as an unknown name.
  if (!py::isinstance<py::str>(name)) return -1;
  const std::string text = name.cast<std::string>();
  const ussa76::QuantityRange table = ussa76::quantities();
  for (std::size_t q = 0; q < table.size(); ++q) {
    if (text == table[q].short_name || text == table[q].field_name) return static_cast<int>(q);
  }
  return -1;
}

std::string short_names(const std::vector<std::size_t>& which) {
  return joined_names(which, [](std::size_t q) { return ussa76::quantities()[q].short_name; });
}

std::string unknown_quantity(py::handle name) {
  return "unknown quantity " + py::repr(name).cast<std::string>() +
         "; a quantity is named by its short name (" +
         short_names(every_index(ussa76::quantity_count)) +
         ") or its attribute (temperature, density, ...)";
}

const NamedColumns quantities = {
    "quantities", "quantity", "a sequence of names such as (\"T\", \"p\", \"rho\")",
    ussa76::quantity_count, find_by_name, short_names, unknown_quantity};
// named_indices marks the names asked in a fixed array of max_named_columns flags, indexed by what
// find_by_name returns.
static_assert(ussa76::quantity_count <= max_named_columns, "every quantity can be asked");

py::tuple quantity_indices(py::handle names) { return named_indices(names, quantities); }

std::string quantity_not_held(py::handle name, const std::vector<std::size_t>& held) {
  return not_held(name, held, quantities);
}

}  // namespace

void bind_quantity_names(py::module_& m) {
  m.def("quantity_indices", &quantity_indices, py::arg("names"),
        "the table's indices of the quantities named (short names or attributes), each once, "
        "in the table's order; KeyError for an unknown name");
  m.def("unknown_quantity", &unknown_quantity, py::arg("name"),
        "the sentence refusing a name that is no quantity's");
  m.def("quantity_not_held", &quantity_not_held, py::arg("name"), py::arg("held"),
        "the sentence refusing a quantity a result does not hold (held: the table's indices "
        "of those it does)");
}

}  // namespace ussa76_python

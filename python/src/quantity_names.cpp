#include "quantity_names.h"

#include <pybind11/stl.h>

#include <cstddef>
#include <string>
#include <vector>

#include "ussa76/ussa76.h"

namespace ussa76_python {

namespace {

// The quantity a short name ("rho") or attribute ("density") names, or -1.
int find_by_name(py::handle name) {
  if (!py::isinstance<py::str>(name)) return -1;
  const std::string text = name.cast<std::string>();
  const ussa76::QuantityRange table = ussa76::quantities();
  for (std::size_t q = 0; q < table.size(); ++q) {
    if (text == table[q].short_name || text == table[q].field_name) return static_cast<int>(q);
  }
  return -1;
}

std::string short_names(const std::vector<std::size_t>& which) {
  const ussa76::QuantityRange table = ussa76::quantities();
  std::string list;
  for (std::size_t q : which) list += (list.empty() ? "" : ", ") + std::string(table[q].short_name);
  return list;
}

std::string unknown_quantity(py::handle name) {
  std::vector<std::size_t> all(ussa76::quantity_count);
  for (std::size_t q = 0; q < all.size(); ++q) all[q] = q;
  return "unknown quantity " + py::repr(name).cast<std::string>() +
         "; a quantity is named by its short name (" + short_names(all) +
         ") or its attribute (temperature, density, ...)";
}

std::string not_held(py::handle name, const std::vector<std::size_t>& held) {
  const std::string holds = held.empty() ? "no quantity, only the status"
                                         : "only " + short_names(held);
  return py::repr(name).cast<std::string>() + " is not in this result: it holds " + holds +
         ", the quantities= it was computed with";
}

// The table's indices of `names`, each once, in the table's order; KeyError
// with unknown_quantity's sentence for a name that is none of them.
py::tuple quantity_indices(py::handle names) {
  if (py::isinstance<py::str>(names) || py::isinstance<py::bytes>(names)) {
    throw py::type_error("quantities: a sequence of names such as (\"T\", \"p\", \"rho\"), not " +
                         py::repr(names).cast<std::string>() + " alone");
  }
  if (!py::isinstance<py::iterable>(names)) {
    throw py::type_error("quantities: a sequence of names such as (\"T\", \"p\", \"rho\"), not " +
                         std::string(py::str(py::type::handle_of(names).attr("__name__"))));
  }
  bool asked[ussa76::quantity_count] = {};
  for (py::handle name : py::iter(names)) {
    const int q = find_by_name(name);
    if (q < 0) throw py::key_error(unknown_quantity(name));
    asked[q] = true;
  }
  py::list indices;
  for (std::size_t q = 0; q < ussa76::quantity_count; ++q) {
    if (asked[q]) indices.append(q);
  }
  return py::tuple(indices);
}

}  // namespace

void bind_quantity_names(py::module_& m) {
  m.def("quantity_indices", &quantity_indices, py::arg("names"),
        "the table's indices of the quantities named (short names or attributes), each once, "
        "in the table's order; KeyError for an unknown name");
  m.def("unknown_quantity", &unknown_quantity, py::arg("name"),
        "the sentence refusing a name that is no quantity's");
  m.def("quantity_not_held", &not_held, py::arg("name"), py::arg("held"),
        "the sentence refusing a quantity a result does not hold (held: the table's indices "
        "of those it does)");
}

}  // namespace ussa76_python

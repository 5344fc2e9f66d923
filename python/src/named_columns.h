// A result's columns chosen by name (quantities=, outputs=): the indices of
// the names asked, and the sentences that refuse a name, worded alike for
// every kind of column. Each kind says how its names are found and listed.
#ifndef USSA76_PYTHON_NAMED_COLUMNS_H
#define USSA76_PYTHON_NAMED_COLUMNS_H

#include <pybind11/pybind11.h>

#include <cstddef>
#include <string>
#include <vector>

namespace ussa76_python {

namespace py = pybind11;

// The most columns of one kind: ussa76's quantities.
constexpr std::size_t max_named_columns = 32;

struct NamedColumns {
  const char* option;   // the keyword: "quantities"
  const char* kind;     // one column: "quantity"
  const char* example;  // what the keyword takes: "a sequence of names such as ..."
  std::size_t count;
  int (*find)(py::handle name);                                 // the index, or -1
  std::string (*list)(const std::vector<std::size_t>& which);   // "T, p, rho"
  std::string (*unknown)(py::handle name);                      // the refusal of a name
};

// "T, p, rho": the names of the columns `which`, by `name_of`.
template <typename NameOf>
std::string joined_names(const std::vector<std::size_t>& which, NameOf name_of) {
  std::string list;
  for (std::size_t k : which) list += (list.empty() ? "" : ", ") + std::string(name_of(k));
  return list;
}

// 0, 1, ..., count - 1: every column of a kind.
inline std::vector<std::size_t> every_index(std::size_t count) {
  std::vector<std::size_t> all(count);
  for (std::size_t k = 0; k < count; ++k) all[k] = k;
  return all;
}

// The indices of `names`, each once, in the columns' order; TypeError for a
// lone string or a non-iterable, KeyError with `unknown`'s sentence for a
// name that is none of them.
inline py::tuple named_indices(py::handle names, const NamedColumns& c) {
  const std::string opening = std::string(c.option) + ": " + c.example + ", not ";
  if (py::isinstance<py::str>(names) || py::isinstance<py::bytes>(names)) {
    throw py::type_error(opening + py::repr(names).cast<std::string>() + " alone");
  }
  if (!py::isinstance<py::iterable>(names)) {
    throw py::type_error(opening +
                         std::string(py::str(py::type::handle_of(names).attr("__name__"))));
  }
  bool asked[max_named_columns] = {};
  for (py::handle name : py::iter(names)) {
    const int k = c.find(name);
    if (k < 0) throw py::key_error(c.unknown(name));
    asked[k] = true;
  }
  py::list indices;
  for (std::size_t k = 0; k < c.count; ++k) {
    if (asked[k]) indices.append(k);
  }
  return py::tuple(indices);
}

// The sentence refusing a column a result does not hold (`held`: the
// indices of those it does).
inline std::string not_held(py::handle name, const std::vector<std::size_t>& held,
                            const NamedColumns& c) {
  const std::string holds = held.empty() ? std::string("no ") + c.kind + ", only the status"
                                         : "only " + c.list(held);
  return py::repr(name).cast<std::string>() + " is not in this result: it holds " + holds +
         ", the " + c.option + "= it was computed with";
}

}  // namespace ussa76_python

#endif  // USSA76_PYTHON_NAMED_COLUMNS_H

// The quantities a result is asked to hold (quantities=), found by the names
// the library's table gives them, and the sentences that refuse a name: one
// wording, here, for every place the package looks a quantity up.
#ifndef USSA76_PYTHON_QUANTITY_NAMES_H
#define USSA76_PYTHON_QUANTITY_NAMES_H

#include <pybind11/pybind11.h>

namespace ussa76_python {

namespace py = pybind11;

void bind_quantity_names(py::module_& m);

}  // namespace ussa76_python

#endif  // USSA76_PYTHON_QUANTITY_NAMES_H

// The libraries' catalogue as the package reads it: status names and
// sentences, the units table, its grammar, the unit systems and the
// description of the functions the faces expose.
#ifndef USSA76_PYTHON_CATALOGUE_H
#define USSA76_PYTHON_CATALOGUE_H

#include <pybind11/pybind11.h>

namespace ussa76_python {

namespace py = pybind11;

void bind_catalogue(py::module_& m);

}  // namespace ussa76_python

#endif  // USSA76_PYTHON_CATALOGUE_H

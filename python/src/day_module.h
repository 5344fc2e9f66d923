// The compiled side of ussa76.Day, in the package's core module.
#ifndef USSA76_PYTHON_DAY_MODULE_H
#define USSA76_PYTHON_DAY_MODULE_H

#include <pybind11/pybind11.h>

namespace ussa76_python {

void bind_day(pybind11::module_& m);

}  // namespace ussa76_python

#endif  // USSA76_PYTHON_DAY_MODULE_H

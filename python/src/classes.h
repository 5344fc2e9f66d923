// The Python classes of the module: Status, QuantityInfo, State (the result
// for a scalar) and StateArray (the result for an array).
#ifndef USSA76_PYTHON_CLASSES_H
#define USSA76_PYTHON_CLASSES_H

#include <pybind11/pybind11.h>

namespace ussa76_python {

void bind_classes(pybind11::module_& m);

}  // namespace ussa76_python

#endif  // USSA76_PYTHON_CLASSES_H

// The airspeeds' outputs a result is asked to hold (outputs=), found by the
// names the library's description of its functions gives them, and the
// sentences that refuse a name: one wording, here, for every place the
// package looks an airspeed output up.
#ifndef USSA76_PYTHON_AIRSPEED_OUTPUTS_H
#define USSA76_PYTHON_AIRSPEED_OUTPUTS_H

#include <pybind11/pybind11.h>

namespace ussa76_python {

namespace py = pybind11;

void bind_airspeed_outputs(py::module_& m);

}  // namespace ussa76_python

#endif  // USSA76_PYTHON_AIRSPEED_OUTPUTS_H

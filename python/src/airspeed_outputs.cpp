/*
 * Translates airspeed output names into indices for Python and words the refusals for names that
 * are unknown or not held. The names come from the airdata library's own description of its
 * airspeeds function. A table of callbacks hands them to the shared named-column helpers, through
 * which the index lookup and the not-held sentence go.
 */
#include "airspeed_outputs.h"

#include <pybind11/stl.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "airdata/airdata.h"
#include "named_columns.h"

namespace ussa76_python {

namespace {

// The airspeeds' results as the library describes them, in Output order.
const airdata::FunctionInfo& description() {
  const airdata::FunctionInfo* f = airdata::find_function("airspeeds");
  // The indices given to Python are positions in this result list, so a description with another
  // number of results is refused rather than searched.
  if (f == nullptr || f->result_count != airdata::output_count) {
    throw std::logic_error("airdata describes no airspeeds with its six outputs");
  }
  return *f;
}

// The output a name names, or -1.
int find_output(py::handle name) {
  // A value that is not a str gives -1 just as an unknown name does, so the cast below sees only
  // strings.
  if (!py::isinstance<py::str>(name)) return -1;
  const std::string text = name.cast<std::string>();
  const airdata::FunctionInfo& f = description();
  for (std::size_t k = 0; k < f.result_count; ++k) {
    if (text == f.results[k].name) return static_cast<int>(k);
  }
  return -1;
}

std::string names_of(const std::vector<std::size_t>& which) {
  return joined_names(which, [](std::size_t k) { return description().results[k].name; });
}

std::string unknown_output(py::handle name) {
  // repr quotes a string and also works on objects of other types, which find_output turns down
  // too.
  return "unknown airspeed " + py::repr(name).cast<std::string>() + "; there are " +
         names_of(every_index(airdata::output_count));
}

const NamedColumns outputs = {
    "outputs", "output", "a sequence of names such as (\"tas\",) or (\"cas\", \"mach\")",
    airdata::output_count, find_output, names_of, unknown_output};
static_assert(airdata::output_count <= max_named_columns, "every output can be asked");

py::tuple output_indices(py::handle names) { return named_indices(names, outputs); }

std::string output_not_held(py::handle name, const std::vector<std::size_t>& held) {
  return not_held(name, held, outputs);
}

}  // namespace

void bind_airspeed_outputs(py::module_& m) {
  m.def("airspeed_output_indices", &output_indices, py::arg("names"),
        "the indices of the airspeeds' outputs named, each once, in the outputs' order; "
        "KeyError for an unknown name");
  m.def("unknown_airspeed_output", &unknown_output, py::arg("name"),
        "the sentence refusing a name that is no airspeed output's");
  m.def("airspeed_output_not_held", &output_not_held, py::arg("name"), py::arg("held"),
        "the sentence refusing an output a result does not hold (held: the indices of those "
        "it does)");
}

}  // namespace ussa76_python

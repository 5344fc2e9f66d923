// The binding's docstrings. The quantity table in them is made from the
// library's own table of quantities, so names and units cannot drift apart.
#ifndef USSA76_PYTHON_DOCS_H
#define USSA76_PYTHON_DOCS_H

#include <string>

namespace ussa76_python {

// One line per quantity: short name, attribute, SI unit, US unit, meaning.
std::string quantity_table();

std::string module_doc();
// `doc` headed by a text signature, "name(a, b=0.0)", that help() and
// inspect.signature() show in place of the C++ types.
std::string with_signature(const char* signature, const std::string& doc);
// For at_geometric ("z", "geometric", "m") and at_geopotential.
std::string altitude_doc(const char* param, const char* kind, const char* unit);
std::string altitude_feet_doc(const char* kind);
// For from_pressure ("p", "pressure", "Pa") and from_density.
std::string inverse_doc(const char* param, const char* what, const char* unit);

}  // namespace ussa76_python

#endif  // USSA76_PYTHON_DOCS_H

/*
 * Registers with pybind11 the Python types through which results are read: an IntEnum of statuses,
 * a record per quantity, a result for one input and a result for an array of them. The attributes
 * of both result types are made by looping over the library's table of quantities, so a row of
 * that table becomes an attribute of each. Indexing by short name goes through one helper that
 * turns the name into a table position or raises KeyError. A scalar result keeps its status as the
 * C++ enum and looks up the Python member when asked, while an array result hands out its int8
 * array as it is.
 */
#include "classes.h"

#include <string>

#include "inputs.h"
#include "state_array.h"

namespace ussa76_python {

namespace {

using ussa76::QuantityInfo;
using ussa76::State;
using ussa76::Status;

// The quantity of a short name, or KeyError listing the names there are.
std::size_t quantity_index(const std::string& short_name) {
  // A null pointer means that no quantity has this name. The index returned is the enum's value,
  // which callers use to subscript quantities(), so the enum and the table have to keep the same
  // order.
  const QuantityInfo* info = ussa76::find_quantity(short_name.c_str());
  if (info != nullptr) return static_cast<std::size_t>(info->quantity);
  std::string names;
  for (std::size_t q = 0; q < ussa76::quantity_count; ++q) {
    // The separator is empty for the first name, so the list doesn't begin with a comma.
    names += (q == 0 ? "" : ", ") + std::string(ussa76::quantities()[q].short_name);
  }
  throw py::key_error("unknown quantity '" + short_name + "'; the short names are " + names);
}

// For the altitude this gives "geometric altitude, m (short name Z)".
std::string quantity_doc(const QuantityInfo& info) {
  return std::string(info.description) + ", " + info.si_unit + " (short name " +
         info.short_name + ")";
}

// Python's own repr keeps as many digits as the value needs to be read back exactly and prints NaN
// as nan. std::to_string would cut to six decimals, which turns a small density into 0.000000. It
// makes Python objects, so the GIL has to be held.
std::string float_text(double value) { return py::repr(py::float_(value)).cast<std::string>(); }

// The Python names of the statuses, in the order of their values.
constexpr const char* status_names[] = {"ok", "out_of_range", "not_a_number", "invalid_offset"};
constexpr int status_count = sizeof status_names / sizeof status_names[0];
// With four names the last status has to have the value 3. A name added or dropped in the array
// alone stops the build.
static_assert(static_cast<int>(Status::invalid_offset) == status_count - 1,
              "one name per status, in order");

const char* status_name(Status s) {
  const int i = static_cast<int>(s);
  // The range check comes before the subscript, so a value without a name gives "unknown" and
  // doesn't read past the array.
  return i >= 0 && i < status_count ? status_names[i] : "unknown";
}

// The altitude and the quantities a table shows by default.
constexpr ussa76::Quantity repr_quantities[] = {ussa76::Quantity::Z, ussa76::Quantity::T,
                                                ussa76::Quantity::p, ussa76::Quantity::rho,
                                                ussa76::Quantity::a};

std::string state_repr(const State& s) {
  std::string text = std::string("State(status=") + status_name(s.status);
  for (ussa76::Quantity q : repr_quantities) {
    const QuantityInfo& info = ussa76::info(q);
    // info.field is a pointer to a member of State, so this line reads whichever quantity the list
    // holds. The number is printed as stored and without a unit: a converted State shows its US
    // values.
    text += std::string(", ") + info.short_name + "=" + float_text(s.*info.field);
  }
  return text + ", ...)";
}

// Counts the elements of each status in one pass over the whole array and prints the counts that
// are not zero. Three elements, two good and one NaN, give "StateArray(shape=(3,), ok=2,
// not_a_number=1)"; an empty array shows its shape alone.
std::string state_array_repr(const StateArray& a) {
  std::size_t counts[status_count] = {};
  const std::int8_t* status = a.status.data();
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The status itself is the index into counts, so it is checked against 0..3 first; any other
    // value is left out of the counts.
    if (status[i] >= 0 && status[i] < status_count) ++counts[status[i]];
  }
  std::string text =
      "StateArray(shape=" + py::repr(a.status.attr("shape")).cast<std::string>();
  for (int s = 0; s < status_count; ++s) {
    if (counts[s] == 0) continue;
    text += std::string(", ") + status_names[s] + "=" + std::to_string(counts[s]);
  }
  return text + ")";
}

// Status as a Python IntEnum, so that numpy compares it with the int8
// status arrays: a.status == ussa76.Status.ok.
void bind_status(py::module_& m) {
  py::list members;
  // The values are given explicitly because IntEnum numbers bare names from 1, while ok has to be
  // 0 to match the C++ enum and the int8 arrays.
  for (int s = 0; s < status_count; ++s) members.append(py::make_tuple(status_names[s], s));
  // The module name is passed because an enum made by a call can't reliably tell where it belongs,
  // and pickle finds the class through it.
  py::object status = py::module_::import("enum").attr("IntEnum")(
      "Status", members, py::arg("module") = m.attr("__name__"));
  status.attr("__doc__") =
      "What a result holds: ok (0); out_of_range (1), outside -5..1000 km geometric or what "
      "the input maps to; not_a_number (2), the input was NaN; invalid_offset (3), a "
      "temperature offset that is not finite, exceeds max_temperature_offset in size, makes "
      "the temperature zero or negative, or is nonzero at or above 86 km. Every status but "
      "ok comes with every quantity NaN.";
  m.attr("Status") = status;
}

// The Status member of a C++ status.
py::object status_member(Status s) {
  // Calling the enum class with a number returns the existing member, so identity tests such as
  // `s.status is Status.ok` work. The class is looked up in the package ussa76, which therefore
  // has to expose Status.
  return py::module_::import("ussa76").attr("Status")(static_cast<int>(s));
}

void bind_quantity_info(py::module_& m) {
  // module_local keeps the registration inside this extension, so another extension that binds the
  // same C++ type doesn't clash with it.
  py::class_<QuantityInfo>(m, "QuantityInfo", py::module_local(),
                           "One quantity of a result: its names, units and US factor.")
      .def_property_readonly(
          "index", [](const QuantityInfo& i) { return static_cast<int>(i.quantity); },
          "position in the table, 0 .. quantity_count - 1")
      .def_readonly("short_name", &QuantityInfo::short_name, "\"Z\", \"rho\", \"nO2\", ...")
      .def_readonly("field_name", &QuantityInfo::field_name,
                    "the attribute of a result: \"geometric_altitude\", ...")
      .def_readonly("description", &QuantityInfo::description, "\"geometric altitude\", ...")
      .def_readonly("si_unit", &QuantityInfo::si_unit, "\"m\", \"Pa\", \"kg/m^3\", ...")
      .def_readonly("us_unit", &QuantityInfo::us_unit, "\"ft\", \"lbf/ft^2\", ...")
      .def_readonly("us_per_si", &QuantityInfo::us_per_si,
                    "value in US units = value in SI units * us_per_si")
      .def("__repr__", [](const QuantityInfo& i) {
        return std::string("QuantityInfo(") + i.short_name + ", " + i.field_name + ", " +
               i.si_unit + ")";
      });
  m.def(
      "quantities",
      [] {
        py::tuple table(ussa76::quantity_count);
        for (std::size_t q = 0; q < ussa76::quantity_count; ++q) {
          // The objects refer to the library's table and don't own it. For a pointer the default
          // policy would take ownership, and Python would later delete an entry of the table.
          table[q] = py::cast(&ussa76::quantities()[q], py::return_value_policy::reference);
        }
        return table;
      },
      "The quantities of a result in table order, as QuantityInfo.");
}

void bind_state(py::module_& m) {
  py::class_<State> state(m, "State", py::module_local(),
                          "The standard atmosphere at one input: every quantity a float "
                          "(SI unless converted), status a Status.");
  state.def_property_readonly(
      "status", [](const State& s) { return status_member(s.status); }, "a Status");
  for (std::size_t q = 0; q < ussa76::quantity_count; ++q) {
    const QuantityInfo& info = ussa76::quantities()[q];
    // Copied to a local so that the getter captures the member pointer by value; it runs long
    // after this loop has ended.
    double State::*member = info.field;
    state.def_property_readonly(
        info.field_name, [member](const State& s) { return s.*member; },
        quantity_doc(info).c_str());
  }
  state
      .def(
          "__getitem__",
          [](const State& s, const std::string& short_name) {
            // An unknown name leaves here as the KeyError of quantity_index, which is what Python
            // code expects of a failed lookup by key.
            return s.*ussa76::quantities()[quantity_index(short_name)].field;
          },
          py::arg("short_name"), "The quantity of a short name: s[\"rho\"] is s.density.")
      .def("to_us_customary", &ussa76::to_us_customary,
           "The same state with every quantity in its US customary unit.")
      .def("__repr__", &state_repr);
}

void bind_state_array(py::module_& m) {
  py::class_<StateArray> array(m, "StateArray", py::module_local(),
                               "The standard atmosphere at every element of an array input: "
                               "every quantity a read-only float64 array of the input's shape, "
                               "status an int8 array of Status values.");
  array.def_property_readonly(
      "status", [](const StateArray& a) { return a.status; },
      "int8 array of the input's shape: 0 ok, 1 out_of_range, 2 not_a_number, "
      "3 invalid_offset");
  array.def_property_readonly(
      "shape", [](const StateArray& a) { return a.status.attr("shape"); }, "the input's shape");
  for (std::size_t q = 0; q < ussa76::quantity_count; ++q) {
    const QuantityInfo& info = ussa76::quantities()[q];
    // The getter captures the position q and not a member pointer, because the array result finds
    // its columns by index.
    array.def_property_readonly(
        info.field_name, [q](const StateArray& a) { return a.quantity(q); },
        quantity_doc(info).c_str());
  }
  array
      .def(
          "__getitem__",
          [](const StateArray& a, const std::string& short_name) {
            return a.quantity(quantity_index(short_name));
          },
          py::arg("short_name"), "The quantity of a short name: s[\"rho\"] is s.density.")
      .def(
          "to_us_customary",
          [](const StateArray& a, py::handle threads) {
            // thread_limit runs first, so a bad `threads` raises before any element is converted.
            // None becomes 0, meaning no limit from the caller.
            return ussa76_python::to_us_customary(a, thread_limit(threads));
          },
          py::kw_only(), py::arg("threads") = py::none(),
          "The same states with every quantity in its US customary unit (threads: as for "
          "at_geometric).")
      .def("__repr__", &state_array_repr);
}

}  // namespace

void bind_classes(py::module_& m) {
  bind_status(m);
  bind_quantity_info(m);
  bind_state(m);
  bind_state_array(m);
}

}  // namespace ussa76_python

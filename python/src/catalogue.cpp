// What the faces share, from the libraries' one place for each: the names
// and sentences of every status, the units table and its grammar of typed
// quantities, and the description of the functions the faces expose.
// Python words nothing of this again; it prints these.
#include "catalogue.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "airdata/airdata.h"
#include "ussa76/ussa76.h"

namespace ussa76_python {

namespace {

template <class Status>
py::tuple names(std::size_t count) {
  py::tuple t(count);
  for (std::size_t k = 0; k < count; ++k) t[k] = to_string(static_cast<Status>(k));
  return t;
}

// A sentence the library writes into a buffer of its own size.
template <std::size_t size, class Write>
std::string sentence(Write write) {
  char buffer[size];
  write(buffer, size);
  return buffer;
}

py::tuple ussa76_messages() {
  py::tuple t(ussa76::status_count);
  for (std::size_t k = 0; k < ussa76::status_count; ++k) {
    t[k] = sentence<ussa76::max_message_size>([k](char* b, std::size_t n) {
      return ussa76::message(static_cast<ussa76::Status>(k), b, n);
    });
  }
  return t;
}

py::tuple airdata_messages() {
  py::tuple t(airdata::status_count);
  for (std::size_t k = 0; k < airdata::status_count; ++k) {
    t[k] = sentence<airdata::max_message_size>([k](char* b, std::size_t n) {
      return airdata::message(static_cast<airdata::Status>(k), b, n);
    });
  }
  return t;
}

py::tuple unit_row(const airdata::Unit& u) {
  py::list spellings;
  for (const char* s : u.spellings) {
    if (s != nullptr) spellings.append(s);
  }
  return py::make_tuple(static_cast<int>(u.dimension), u.symbol, u.name, u.factor, u.offset,
                        py::tuple(spellings));
}

py::object unit_or_none(const airdata::Unit* u) {
  return u == nullptr ? py::object(py::none()) : py::object(py::str(u->symbol));
}

airdata::Dimension dimension_of(int code) {
  if (code < 0 || static_cast<std::size_t>(code) >= airdata::dimension_count) {
    throw py::value_error("no dimension " + std::to_string(code));
  }
  return static_cast<airdata::Dimension>(code);
}

// (status name, SI value, unit symbol or None, bare, the sentence of what
// the text should have been: "" when ok).
py::tuple read_quantity(const std::string& text, int dimension, const std::string& bare_unit) {
  const airdata::Dimension d = dimension_of(dimension);
  const airdata::QuantityText q = airdata::read_quantity(text, d, std::string_view(bare_unit));
  std::string why;
  if (q.status != airdata::ReadStatus::ok) {
    why = sentence<airdata::max_message_size>([&](char* b, std::size_t n) {
      return airdata::message(q.status, d, b, n);
    });
  }
  return py::make_tuple(airdata::to_string(q.status), q.value, unit_or_none(q.unit), q.bare,
                        why);
}

airdata::Meaning meaning_of(int code) {
  if (code < 0 || static_cast<std::size_t>(code) >= airdata::meaning_count) {
    throw py::value_error("no meaning " + std::to_string(code));
  }
  return static_cast<airdata::Meaning>(code);
}

// (plausibility name, the sentence when implausible: "" otherwise) of
// `text` read as a quantity of `dimension` (a bare number in `bare_unit`)
// and judged as a `meaning`: "not_read" when the text is not such a
// quantity or not of the meaning's dimension.
py::tuple check_plausible(const std::string& text, int meaning, int dimension,
                          const std::string& bare_unit) {
  const airdata::QuantityText q =
      airdata::read_quantity(text, dimension_of(dimension), std::string_view(bare_unit));
  const airdata::PlausibilityCheck check = airdata::check_plausible(meaning_of(meaning), text, q);
  const std::string why = sentence<airdata::max_message_size>(
      [&](char* b, std::size_t n) { return airdata::message(check, b, n); });
  return py::make_tuple(airdata::to_string(check.status), why);
}

// (status name, values, the sentence when not ok) of `values` in the unit
// spelled `from` expressed in the one spelled `to`: by airdata::convert, or
// with a dimension (a code >= 0) through that dimension's SI unit, so that a
// temperature_difference converts as a difference.
py::tuple convert_array(const py::array_t<double, py::array::c_style | py::array::forcecast>& values,
                        const std::string& from, const std::string& to, int dimension) {
  const std::size_t count = static_cast<std::size_t>(values.size());
  py::array_t<double> out(std::vector<py::ssize_t>(values.shape(), values.shape() + values.ndim()));
  const double* in = values.data();
  double* o = out.mutable_data();
  airdata::UnitStatus status = airdata::UnitStatus::ok;
  if (dimension < 0) {
    // The status does not depend on the value: look it up once.
    status = airdata::convert(0.0, from, to).status;
    if (status == airdata::UnitStatus::ok) {
      for (std::size_t i = 0; i < count; ++i) o[i] = airdata::convert(in[i], from, to).value;
    }
  } else {
    const airdata::Dimension d = dimension_of(dimension);
    status = airdata::to_si(d, from, 0.0).status;
    if (status == airdata::UnitStatus::ok) status = airdata::from_si(d, to, 0.0).status;
    if (status == airdata::UnitStatus::ok) {
      for (std::size_t i = 0; i < count; ++i) {
        o[i] = airdata::from_si(d, to, airdata::to_si(d, from, in[i]).value).value;
      }
    }
  }
  std::string why;
  if (status != airdata::UnitStatus::ok) {
    why = sentence<airdata::max_message_size>([&](char* b, std::size_t n) {
      return airdata::message(status, b, n);
    });
  }
  return py::make_tuple(airdata::to_string(status), out, why);
}

// The unit systems (atmtable's -u): each system's name and the symbol of
// the unit it shows each dimension in, in Dimension order.
py::tuple unit_systems() {
  py::list all;
  for (std::size_t s = 0; s < airdata::unit_system_count; ++s) {
    py::tuple symbols(airdata::dimension_count);
    for (std::size_t d = 0; d < airdata::dimension_count; ++d) {
      symbols[d] = airdata::system_unit(static_cast<airdata::UnitSystem>(s),
                                        static_cast<airdata::Dimension>(d))
                       .symbol;
    }
    all.append(py::make_tuple(airdata::unit_system_names[s], symbols));
  }
  return py::tuple(all);
}

py::dict argument(const airdata::ArgumentInfo& a) {
  py::dict d;
  d["name"] = a.name;
  d["dimension"] = a.dimensionless ? py::object(py::none())
                                   : py::object(py::str(airdata::to_string(a.dimension)));
  d["unit"] = a.unit;
  d["lowest"] = a.lowest;
  d["highest"] = a.highest;
  d["optional"] = a.optional;
  d["one_of_group"] = a.one_of_group;
  return d;
}

py::list functions() {
  py::list all;
  const airdata::FunctionInfo* f = airdata::functions();
  for (std::size_t i = 0; i < airdata::function_count; ++i) {
    py::dict d;
    d["name"] = f[i].name;
    d["description"] = f[i].description;
    py::list args, results;
    for (std::size_t a = 0; a < f[i].argument_count; ++a) args.append(argument(f[i].arguments[a]));
    for (std::size_t r = 0; r < f[i].result_count; ++r) {
      const airdata::ResultInfo& x = f[i].results[r];
      py::dict rd;
      rd["name"] = x.name;
      rd["dimension"] = x.dimensionless ? py::object(py::none())
                                        : py::object(py::str(airdata::to_string(x.dimension)));
      rd["unit"] = x.unit;
      results.append(rd);
    }
    d["arguments"] = args;
    d["results"] = results;
    all.append(d);
  }
  return all;
}

}  // namespace

void bind_catalogue(py::module_& m) {
  m.attr("status_names") = names<ussa76::Status>(ussa76::status_count);
  m.attr("status_messages") = ussa76_messages();
  m.attr("airdata_status_names") = names<airdata::Status>(airdata::status_count);
  m.attr("airdata_status_messages") = airdata_messages();
  m.attr("dimension_names") = names<airdata::Dimension>(airdata::dimension_count);
  py::list table;
  const airdata::Unit* units = airdata::units();
  for (std::size_t k = 0; k < airdata::unit_count; ++k) table.append(unit_row(units[k]));
  m.attr("unit_table") = py::tuple(table);
  m.def("read_quantity", &read_quantity, py::arg("text"), py::arg("dimension"),
        py::arg("bare_unit"), "(status, SI value, unit symbol, bare, why) of a typed quantity");
  m.attr("meaning_names") = names<airdata::Meaning>(airdata::meaning_count);
  m.def("check_plausible", &check_plausible, py::arg("text"), py::arg("meaning"),
        py::arg("dimension"), py::arg("bare_unit"),
        "(plausibility, sentence) of a typed quantity judged as a meaning");
  m.def("convert_array", &convert_array, py::arg("values"), py::arg("from_unit"),
        py::arg("to_unit"), py::arg("dimension") = -1,
        "(status, values, why) of values converted between spellings");
  m.def("unit_systems", &unit_systems, "(name, unit symbol per dimension) of each system");
  m.def("functions", &functions, "airdata's description of the functions the faces expose");
}

}  // namespace ussa76_python

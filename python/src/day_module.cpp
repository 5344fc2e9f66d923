// The compiled side of ussa76.Day: a ussa76::Day built once from what
// Python gives, and its queries run over numpy arrays as every kernel of
// the package is run (outputs of the broadcast shape, an int8 status, the
// GIL released, split over threads). The statuses' names and sentences are
// the library's.
#include "day_module.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "airdata/day_altimetry.h"
#include "airdata/day_profile.h"
#include "inputs.h"
#include "parts.h"
#include "ussa76/day.h"
#include "ussa76/ussa76.h"

namespace ussa76_python {

namespace {

namespace py = pybind11;
using Array = py::array_t<double, py::array::c_style | py::array::forcecast>;

// The queries, by the number Python names them with.
enum class Query : int {
  // The order carries meaning: the first three queries give a whole State, the last two a single
  // altitude. gives_state tests against at_pressure, so a new query with a State result has to
  // stand before true_altitude, and the numbers have to stay in step with those Python passes.
  at_geopotential = 0,
  at_geometric = 1,
  at_pressure = 2,
  true_altitude = 3,
  indicated_altitude = 4,
};
// One more than the last query's number. It has to grow with the enum, or query_of refuses the new
// query.
constexpr int query_count = 5;

bool gives_state(Query q) { return static_cast<int>(q) <= static_cast<int>(Query::at_pressure); }
// A State query takes one number and an altitude query three. Three is also the length of the
// fixed buffers in run.
std::size_t inputs_of(Query q) { return gives_state(q) ? 1 : 3; }
std::size_t outputs_of(Query q) { return gives_state(q) ? ussa76::quantity_count : 1; }

Query query_of(int which) {
  // Checked while still an int, so that no Query without a name reaches the code below, where
  // anything not matched falls to the last choice.
  if (which < 0 || which >= query_count) throw py::value_error("no such query of a day");
  return static_cast<Query>(which);
}

// One element: outputs into out[k][i], the status into status[i].
void one_element(const ussa76::Day& day, Query q, const double* in, double* const* out,
                 std::int8_t* status, std::size_t i) noexcept {
  // This branch writes quantity_count outputs, so `out` needs that many valid pointers; the other
  // branch writes out[0] alone.
  if (gives_state(q)) {
    const ussa76::State s = q == Query::at_geopotential ? day.at_geopotential(in[0])
                            : q == Query::at_geometric  ? day.at_geometric(in[0])
                                                        : day.at_pressure(in[0]);
    for (std::size_t k = 0; k < ussa76::quantity_count; ++k) {
      // Output k is the quantity with enum value k, so Python can match the outputs to the
      // quantities by position.
      out[k][i] = s.*(ussa76::info(static_cast<ussa76::Quantity>(k)).field);
    }
    status[i] = static_cast<std::int8_t>(s.status);
    return;
  }
  const airdata::Value v = q == Query::true_altitude
                               ? airdata::true_altitude(day, in[0], in[1], in[2])
                               : airdata::indicated_altitude(day, in[0], in[1], in[2]);
  out[0][i] = v.value;
  status[i] = static_cast<std::int8_t>(v.status);
}

// (outputs, status) over `inputs` broadcast to `shape` (each of one element
// or of the shape's size).
py::tuple run(const ussa76::Day& day, int which, const std::vector<Array>& inputs,
              const std::vector<py::ssize_t>& shape, py::handle threads) {
  // The checks that can throw come first, while the GIL is held and before the outputs are
  // allocated.
  const Query q = query_of(which);
  const unsigned limit = thread_limit(threads);
  if (inputs.size() != inputs_of(q)) throw py::value_error("wrong number of inputs");
  // Starting at 1 makes an empty shape one element, as numpy counts a zero-dimensional array.
  // Shape (2, 3) gives 6, and a length of 0 gives 0, so the loop has nothing to do.
  std::size_t count = 1;
  for (py::ssize_t n : shape) {
    // A negative length would turn into a huge count in the conversion to size_t.
    if (n < 0) throw py::value_error("a shape's lengths are not negative");
    count *= static_cast<std::size_t>(n);
  }
  const double* data[3] = {};
  std::size_t step[3] = {};
  for (std::size_t a = 0; a < inputs.size(); ++a) {
    const std::size_t size = static_cast<std::size_t>(inputs[a].size());
    // The loop reads data[a][i * step[a]] without a bounds check and relies on this test.
    if (size != 1 && size != count) {
      throw py::value_error("each input has one element or one per element of the shape");
    }
    data[a] = inputs[a].data();
    // A step of 0 reads the single element again for every i, which broadcasts it without a copy.
    step[a] = size == 1 ? 0 : 1;
  }
  const std::size_t outputs = outputs_of(q);
  // One allocation holds all the outputs, one after another: with count 6, output 2 starts at
  // element 12.
  py::array_t<double> block(static_cast<py::ssize_t>(outputs * count));
  double* out[ussa76::quantity_count] = {};
  py::tuple arrays(outputs);
  for (std::size_t k = 0; k < outputs; ++k) {
    out[k] = block.mutable_data() + k * count;
    // Given `block` as its base, the array is a view that copies nothing and keeps the block alive
    // for as long as the view exists.
    arrays[k] = py::array_t<double>(shape, out[k], block);
  }
  py::array_t<std::int8_t> status(shape);
  std::int8_t* st = status.mutable_data();
  {
    // Until this scope closes no Python object may be touched, so the loop uses only raw pointers
    // taken beforehand. The GIL is held again when the flags are set below.
    py::gil_scoped_release unlocked;
    // Each i writes only its own elements, so parts with separate ranges need no lock. The lambda
    // is noexcept: an exception inside it would end the program.
    run_in_parts(count, limit, [&](std::size_t begin, std::size_t end) noexcept {
      // Local to the part, so threads don't overwrite each other's inputs.
      double in[3] = {};
      for (std::size_t i = begin; i < end; ++i) {
        // Inputs that the query doesn't have keep a null pointer and are filled with 0;
        // one_element doesn't read them.
        for (std::size_t a = 0; a < 3; ++a) in[a] = data[a] == nullptr ? 0.0 : data[a][i * step[a]];
        one_element(day, q, in, out, st, i);
      }
    });
  }
  // Done last because mutable_data() throws on an array that is not writeable.
  for (std::size_t k = 0; k < outputs; ++k) {
    arrays[k].attr("flags").attr("writeable") = false;
  }
  status.attr("flags").attr("writeable") = false;
  return py::make_tuple(arrays, status);
}

// (output floats, status) of one element, with no arrays.
py::tuple run_one(const ussa76::Day& day, int which, const std::vector<double>& inputs) {
  const Query q = query_of(which);
  if (inputs.size() != inputs_of(q)) throw py::value_error("wrong number of inputs");
  double values[ussa76::quantity_count] = {};
  double* out[ussa76::quantity_count];
  // Each pointer leads to one slot of `values`, so one_element with index 0 fills them like
  // columns of length one. A single number thus runs through the same code as an array.
  for (std::size_t k = 0; k < ussa76::quantity_count; ++k) out[k] = &values[k];
  std::int8_t status = 0;
  one_element(day, q, inputs.data(), out, &status, 0);
  py::tuple result(outputs_of(q));
  for (std::size_t k = 0; k < outputs_of(q); ++k) result[k] = py::float_(values[k]);
  return py::make_tuple(result, static_cast<int>(status));
}

std::vector<double> as_vector(const Array& a) {
  // The Array type asks for C order and float64, so strided or integer input has already been
  // converted and its elements lie side by side.
  return std::vector<double>(a.data(), a.data() + a.size());
}

ussa76::Day profile(const Array& altitude, const Array& temperature, py::object dewpoint,
                    int kind, double pressure, double at) {
  // Day::profile receives one length for all its pointers, so a shorter array would be read past
  // its end. The dew points are checked against the same length below.
  if (altitude.size() != temperature.size()) {
    throw py::value_error("a profile has one temperature per altitude");
  }
  const std::vector<double> h = as_vector(altitude), t = as_vector(temperature);
  std::vector<double> td;
  if (!dewpoint.is_none()) {
    td = as_vector(dewpoint.cast<Array>());
    if (td.size() != h.size()) throw py::value_error("a profile has one dew point per altitude");
  }
  // A null pointer, and not an empty array, says that the profile has no dew points.
  return ussa76::Day::profile(h.data(), t.data(), dewpoint.is_none() ? nullptr : td.data(),
                              h.size(), static_cast<ussa76::AltitudeKind>(kind), pressure, at);
}

std::string day_message(int status) {
  char text[ussa76::max_message_size];
  ussa76::message(static_cast<ussa76::DayStatus>(status), text, sizeof text);
  // The conversion to std::string copies the text before the local buffer goes away.
  return text;
}

// A profile's column heading ("H (ft)"): (column name, SI factor, SI
// offset), from airdata's reading of it; ValueError with its sentence when
// it is not a column of a profile.
py::tuple profile_heading(const std::string& heading) {
  const airdata::ProfileHeading h = airdata::read_profile_heading(heading);
  if (h.status != airdata::HeadingStatus::ok) {
    char text[ussa76::max_message_size];
    airdata::message(h.status, text, sizeof text);
    throw py::value_error("column " + heading + ": " + text);
  }
  // h.unit is followed only here, after any status but ok has thrown.
  return py::make_tuple(airdata::to_string(h.column), h.unit->factor, h.unit->offset);
}

}  // namespace

void bind_day(py::module_& m) {
  py::class_<ussa76::Day>(m, "Day", "A day built once in the library; use ussa76.Day.")
      .def_static("standard", &ussa76::Day::standard)
      .def_static("offset",
                  [](double dt, bool hydrostatic, double p) {
                    return ussa76::Day::offset(dt,
                                               hydrostatic ? ussa76::DayPressure::hydrostatic
                                                           : ussa76::DayPressure::held,
                                               p);
                  })
      .def_static("profile", &profile)
      .def_property_readonly("status", [](const ussa76::Day& d) { return static_cast<int>(d.status()); })
      .def_property_readonly("humid", &ussa76::Day::humid)
      .def_property_readonly("bottom", &ussa76::Day::bottom)
      .def_property_readonly("top", &ussa76::Day::top)
      .def("run", &run, py::arg("which"), py::arg("inputs"), py::arg("shape"), py::arg("threads"))
      .def("one", &run_one, py::arg("which"), py::arg("inputs"));
  // Both tuples are indexed by the status number, the same plain int that a Day's `status` and the
  // queries give.
  py::tuple names(ussa76::day_status_count), sentences(ussa76::day_status_count);
  for (std::size_t k = 0; k < ussa76::day_status_count; ++k) {
    names[k] = ussa76::to_string(static_cast<ussa76::DayStatus>(k));
    sentences[k] = day_message(static_cast<int>(k));
  }
  m.attr("day_status_names") = names;
  m.attr("day_status_sentences") = sentences;
  m.def("profile_heading", &profile_heading, py::arg("heading"));
}

}  // namespace ussa76_python

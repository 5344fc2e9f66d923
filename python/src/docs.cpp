/*
 * Builds the binding's docstrings at run time by joining fixed prose with text made from the
 * library's table of quantities and the thread constants. The passages on results, on threads and
 * on quantities are each written once and inserted where needed, so an edit to one shows in every
 * docstring that uses it. The functions keep no state and return new strings. A signature is put
 * in front of a finished text as the last step, because it has to open the docstring.
 */
#include "docs.h"

#include <algorithm>
#include <cstring>

#include "parts.h"
#include "ussa76/ussa76.h"

namespace ussa76_python {

namespace {

// Appends the text and fills it with blanks to the width plus two, the gap between columns: "Z" in
// a column of width 5 gets 6 blanks. The width should be no less than the text's length, because
// the subtraction is unsigned and a text much too long would ask for an enormous number of blanks.
// quantity_table meets this by measuring every entry first.
void pad(std::string& line, const char* text, std::size_t width) {
  line += text;
  line.append(width - std::strlen(text) + 2, ' ');
}

// What every result holds and what an element's status means; shared by
// the module's and the functions' docstrings.
const char* const result_text =
    "Result\n"
    "------\n"
    "For a float (or a numpy scalar) a State: every quantity of the table is\n"
    "an attribute holding a float, and ``status`` is a ``Status``.\n"
    "For anything else numpy can turn into an array of float64 (a list, an\n"
    "array of any shape, a view with any strides) a StateArray: every\n"
    "quantity is a read-only float64 array of the input's shape, and\n"
    "``status`` an int8 array of that shape holding ``Status`` values.\n"
    "Both can be indexed by short name: ``s[\"rho\"]`` is ``s.density``.\n"
    "\n"
    "Status 0 ok, 1 out_of_range, 2 not_a_number, 3 invalid_offset: every\n"
    "status but ok comes with every quantity NaN. Speed of sound, viscosities\n"
    "and thermal conductivity are NaN above 86 km, the species' number\n"
    "densities NaN below 86 km (nH is 0 below 150 km), with status ok.\n";

// The `threads` keyword of every function that takes an array, with the
// figures the loop itself uses.
std::string threads_text() {
  // Both figures come from constants, so the text follows when they are tuned. The threshold is
  // twice min_part_size, that is, two parts of the smallest size.
  return "threads : int or None, keyword only, default None\n"
         "    the most threads the loop over an array may use: None for one per\n"
         "    processor this process may run on (at most " +
         std::to_string(default_threads) +
         "), 1 for the calling\n"
         "    thread alone. Arrays under " +
         std::to_string(2 * min_part_size) +
         " elements use one thread. The\n"
         "    results are the same to the bit whatever the number.\n";
}

}  // namespace

std::string quantity_table() {
  const ussa76::QuantityInfo* table = ussa76::quantities();
  // In the order short, attribute, SI unit, US unit. If a heading passed to row below gets longer,
  // its number here has to grow too, or the columns no longer line up.
  std::size_t widths[4] = {5, 9, 7, 7};  // at least the headings' lengths
  // All rows are measured before the first is written, since the heading already needs the final
  // widths.
  for (std::size_t i = 0; i < ussa76::quantity_count; ++i) {
    widths[0] = std::max(widths[0], std::strlen(table[i].short_name));
    widths[1] = std::max(widths[1], std::strlen(table[i].field_name));
    widths[2] = std::max(widths[2], std::strlen(table[i].si_unit));
    widths[3] = std::max(widths[3], std::strlen(table[i].us_unit));
  }
  std::string text;
  // Captures by reference, so it reads the measured widths and appends to `text` directly.
  auto row = [&](const char* a, const char* b, const char* c, const char* d, const char* e) {
    std::string line = "    ";
    pad(line, a, widths[0]);
    pad(line, b, widths[1]);
    pad(line, c, widths[2]);
    pad(line, d, widths[3]);
    // The last column isn't padded, which leaves no blanks at the ends of the lines.
    line += e;
    text += line + "\n";
  };
  // The heading goes through the same function as the entries, so it gets the same indent and
  // widths.
  row("short", "attribute", "SI unit", "US unit", "quantity");
  for (std::size_t i = 0; i < ussa76::quantity_count; ++i) {
    row(table[i].short_name, table[i].field_name, table[i].si_unit, table[i].us_unit,
        table[i].description);
  }
  return text;
}

std::string module_doc() {
  // The adjacent literals are joined by the compiler into one, and wrapping that in a std::string
  // makes the + signs below join strings; two plain literals can't be added. The list of functions
  // in it is written by hand, so a changed name or default has to be changed here as well, unlike
  // the quantities, which follow the library's table.
  return std::string(
             "The U.S. Standard Atmosphere 1976, -5 km to 1000 km geometric altitude:\n"
             "every quantity its tables give and the number densities of the upper\n"
             "atmosphere's six species, for floats and numpy arrays.\n"
             "\n"
             "A thin binding of the C++ library ussa76: each call runs the library's\n"
             "function on every element in a C++ loop, with the GIL released; a\n"
             "large array's loop is split over threads (the `threads` keyword).\n"
             "\n"
             "    at_geometric(z, offset=0.0)       geometric altitude z in m\n"
             "    at_geopotential(h, offset=0.0)    geopotential altitude h in m'\n"
             "    at_geometric_feet(z, offset=0.0)  the same in ft\n"
             "    at_geopotential_feet(h, offset=0.0)\n"
             "    from_pressure(p)                  pressure altitude, p in Pa\n"
             "    from_density(rho)                 density altitude, rho in kg/m^3\n"
             "    to_us_customary(s)                the result in US customary units\n"
             "    quantities()                      the table below, as QuantityInfo\n"
             "\n"
             "`offset` is a temperature offset in kelvin (hot and cold days).\n"
             "Inputs and results are SI unless a name says feet; US customary units\n"
             "use exact factors (1 ft = 0.3048 m, 1 lb = 0.45359237 kg,\n"
             "1 lbf = 0.45359237 kg * 9.80665 m/s^2, 1 K = 1.8 degrees R).\n"
             "\n"
             "Quantities\n"
             "----------\n") +
         quantity_table() + "\n" + result_text;
}

std::string with_signature(const char* signature, const std::string& doc) {
  // The line "--" followed by an empty line is CPython's mark for a text signature: what stands
  // before it becomes __text_signature__ and is cut from __doc__. This works only if the signature
  // opens the docstring and begins with the function's own name, as "from_pressure(p)" does for
  // from_pressure; otherwise the whole text is shown as ordinary documentation.
  return std::string(signature) + "\n--\n\n" + doc;
}

// `kind` appears in the summary and again in the parameter's description: "z", "geometric" and "m"
// give "z : float or array-like" and below it "geometric altitude in m". The paragraphs on the
// offset and on errors are shared by both kinds, so they have to stay true for geometric and
// geopotential input alike.
std::string altitude_doc(const char* param, const char* kind, const char* unit) {
  return std::string("The standard atmosphere at ") + kind + " altitudes, in SI units.\n\n" +
         "Parameters\n----------\n" + param + " : float or array-like\n" +
         "    " + kind + " altitude in " + unit +
         "; the standard covers -5 km to 1000 km geometric.\n"
         "offset : float, default 0.0\n"
         "    temperature offset in K (ISA +/- dT). Below 86 km the pressure stays\n"
         "    the standard's and the temperature is offset; density and every\n"
         "    temperature-dependent quantity follow from the offset temperature.\n"
         "    At or above 86 km a nonzero offset is invalid_offset, as is one\n"
         "    larger than max_temperature_offset in size.\n" +
         threads_text() + "\n"
         "Raises\n------\n"
         "ValueError\n"
         "    for a scalar outside the standard's range, or a scalar with an invalid\n"
         "    offset; the message names the range. Arrays never raise for their\n"
         "    values: such elements get NaN quantities and their status. A NaN\n"
         "    scalar gives a State with status not_a_number.\n\n" +
         result_text + "\nQuantities\n----------\n" + quantity_table();
}

// `kind` serves as a word in the sentence and as part of a function name: "geometric" becomes
// "at_geometric". It therefore has to be spelled as in that name. Offset, threads and errors are
// left to the docstring of the function named, and only the table is repeated.
std::string altitude_feet_doc(const char* kind) {
  return std::string("The standard atmosphere at ") + kind +
         " altitudes given in feet (1 ft = 0.3048 m),\n"
         "results in SI units; otherwise as at_" + kind + ".\n\n"
         "Quantities\n----------\n" + quantity_table();
}

// `what` has to read well in two places: "pressure" gives "where its pressure equals the argument"
// and "pressure in Pa". There is no paragraph on an offset, as these functions take the value
// alone. The choice of the lower altitude near 86 km is described here because two altitudes can
// share one pressure or density there.
std::string inverse_doc(const char* param, const char* what, const char* unit) {
  return std::string("The standard atmosphere where its ") + what + " equals the argument.\n\n" +
         "Parameters\n----------\n" + param + " : float or array-like\n    " + what + " in " +
         unit + ".\n" +
         threads_text() +
         "\n"
         "The altitude is looked for within -5..1000 km geometric. Near 86 km the\n"
         "standard's pressure and density rise by about 1e-5 relative, so a value\n"
         "in that sliver has two altitudes about 6 cm apart: the lower one is\n"
         "returned (always the lowest altitude with that value).\n"
         "\n"
         "Raises\n------\n"
         "ValueError\n"
         "    for a scalar the standard does not reach in its range (zero,\n"
         "    negative and infinite values included); the message names the range.\n"
         "    Arrays never raise for their values.\n\n" +
         result_text + "\nQuantities\n----------\n" + quantity_table();
}

}  // namespace ussa76_python

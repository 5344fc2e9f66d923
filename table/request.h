// What a run of atmtable was asked for, once its arguments are read and
// checked, and the one place that turns a VALUE into the standard's State.
#ifndef TABLE_REQUEST_H
#define TABLE_REQUEST_H

#include "table/value_list.h"
#include "ussa76/ussa76.h"

#include <string>
#include <vector>

namespace atmtable {

// What the VALUEs are.
enum class InputKind : unsigned char { geometric, geopotential, pressure, density };
// The unit of altitude VALUEs (--in).
enum class LengthUnit : unsigned char { m, km, ft };
// Output units, and the unit of pressure and density VALUEs (--units).
enum class Units : unsigned char { si, us };
enum class Format : unsigned char { text, csv, tsv, json };

// Significant digits in text tables: 1 up to the 17 that tell any two
// doubles apart; more would only show the binary expansion's noise.
constexpr int min_digits = 1;
constexpr int max_digits = 17;
constexpr int default_digits = 6;

// One VALUE word as given, and what it reads as.
struct ValueWord {
  std::string word;
  ValueRange range;
};

struct Request {
  InputKind kind = InputKind::geometric;
  LengthUnit length_unit = LengthUnit::m;
  Units units = Units::si;
  Format format = Format::text;
  int digits = default_digits;
  double offset = 0;  // kelvin
  std::vector<ussa76::Quantity> columns;
  std::vector<ValueWord> values;
};

// The standard at one VALUE, in SI units, as the request reads it.
ussa76::State state_for(const Request& request, double value) noexcept;

// What the VALUEs may be for this request, in its units, for messages:
// "geometric altitudes from -5000 to 1000000 m".
std::string allowed_values(const Request& request);

}  // namespace atmtable

#endif  // TABLE_REQUEST_H

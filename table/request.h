// What a run of atmtable was asked for, once its arguments are read and
// checked: the VALUEs with their units, the columns with theirs, and the
// conditions every row shares (an offset or outside air temperature, an
// airspeed, an altimeter setting). Free of CLI11 and of POSIX, so that any
// face can build one and have the same rows.
#ifndef TABLE_REQUEST_H
#define TABLE_REQUEST_H

#include "airdata/airdata.h"
#include "table/columns.h"
#include "table/value_list.h"
#include "ussa76/ussa76.h"

#include <memory>
#include <string>
#include <vector>

namespace atmtable {

// What the VALUEs are.
enum class InputKind : unsigned char { geometric, geopotential, pressure, density };
// The unit systems -u chooses: the default unit of every dimension.
using System = airdata::UnitSystem;
enum class Format : unsigned char { text, csv, tsv, json };
// What csv and tsv headers show: "T (K)", or the bare "T".
enum class Header : unsigned char { units, names };
// What a row outside the standard (or the relations) does.
enum class Outside : unsigned char { error, skip, blank };

// Significant digits in text tables: 1 up to the 17 that tell any two
// doubles apart; more would only show the binary expansion's noise.
constexpr int min_digits = 1;
constexpr int max_digits = 17;
constexpr int default_digits = 6;

// One VALUE word as given, what it reads as, and the unit of its numbers.
struct ValueWord {
  std::string word;
  ValueRange range;
  const airdata::Unit* unit = nullptr;  // nullptr: SI
};

// One column of the table and the unit it is shown in. `unit` is set for a
// column whose dimension the units table has; `us` shows any other of the
// standard's quantities in its US customary unit.
struct Column {
  const ColumnKind* kind = nullptr;
  const airdata::Unit* unit = nullptr;
  bool us = false;
};

struct Request {
  InputKind kind = InputKind::geometric;
  System system = System::si;
  Format format = Format::text;
  Header header = Header::units;
  Outside outside = Outside::error;
  int digits = default_digits;
  double offset = 0;  // kelvin
  // The air's own temperature at every row (K), and its dew point.
  bool has_oat = false;
  double oat = 0;
  bool has_dewpoint = false;
  double dewpoint = 0;
  // One airspeed held along the rows: m/s, or the Mach number.
  bool has_speed = false;
  airdata::Speed speed_kind = airdata::Speed::cas;
  double speed = 0;
  // An altimeter setting (Pa), for the IA column: what an altimeter set to
  // it reads at each row. With `indicated` the VALUEs are indicated
  // altitudes at that setting (--qnh with altitudes of the default kind).
  bool has_qnh = false;
  double qnh = 0;
  bool indicated = false;
  // A day that is not the standard (--day FILE, --hydrostatic, or the
  // offset day an --elevation reads its altimeter on): the rows are its air.
  // nullptr: the standard, or the offset above with the standard's pressure.
  std::shared_ptr<const ussa76::Day> day;
  // The station's elevation (m'), with --qnh: the VALUEs are indicated
  // altitudes, and TA their true altitude on the day.
  bool has_elevation = false;
  double elevation = 0;
  std::vector<Column> columns;
  std::vector<ValueWord> values;
};

// The dimension of a request's VALUEs.
airdata::Dimension value_dimension(InputKind kind) noexcept;

// The unit a system shows a dimension in.
using airdata::system_unit;

// A column of `kind` as `system` shows it: in the system's unit of its
// dimension; with us, the standard's quantities in the standard's own US
// customary view (the same doubles as ussa76::to_us_customary).
Column default_column(const ColumnKind& kind, System system) noexcept;

// The unit of VALUEs written without one: `in` (--in) when given; else
// the system's unit (altitudes in metres, or in feet with us and aviation).
const airdata::Unit& bare_value_unit(InputKind kind, System system,
                                     const airdata::Unit* in) noexcept;

// A column of `kind` for this request, in `unit` when one was asked for
// it (nullptr otherwise): with `system_given` (-u) the system's unit; else
// SI, but the altitudes (Z, H, DA) follow the first VALUE's unit, and so
// does the VALUEs' own quantity (pressures typed in hPa show in hPa).
// `request.values` must be read first.
Column column_for(const ColumnKind& kind, const airdata::Unit* unit, const Request& request,
                  bool system_given) noexcept;

// What the VALUEs may be for this request, in the unit of `value`, for
// messages: "geometric altitudes from -5000 to 1000000 m".
std::string allowed_values(const Request& request, const ValueWord& value);

}  // namespace atmtable

#endif  // TABLE_REQUEST_H

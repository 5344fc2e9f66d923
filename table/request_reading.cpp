/*
 * Turns a command line into a checked atmtable::Request, or into one sentence saying what was
 * refused and what is allowed. read_option_words sorts raw words into option slots and VALUEs
 * without judging them. read_request then checks the words and fills the Request through helpers
 * that share it and return false with a message at the first problem. Their order matters: the
 * system and kind come before the conditions, the conditions before the day, and the VALUEs before
 * the columns that may follow their units. A --day file is loaded separately by read_day_text,
 * which has to run between the two steps.
 */
#include "table/request_reading.h"

#include "table/charconv.h"
#include "table/day_file.h"
#include "table/unit_words.h"
#include "table/value_list.h"
#include "table/words.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string_view>

namespace atmtable {

namespace {

// Indexed in step with OptionWords::speed and speed_options: slot i of all three is the same
// airspeed, so reordering one means reordering the others.
constexpr airdata::Speed speed_kinds[4] = {airdata::Speed::cas, airdata::Speed::eas,
                                           airdata::Speed::tas, airdata::Speed::mach};

// The plural noun used in messages about the VALUEs. Both altitude kinds leave the switch and
// share the final return.
std::string kind_name(InputKind kind) {
  switch (kind) {
    case InputKind::pressure: return "pressures";
    case InputKind::density: return "densities";
    case InputKind::geometric:
    case InputKind::geopotential: break;
  }
  return "altitudes";
}

// One of a set of names (--units, --format, --header, --outside).
template <typename Enum, std::size_t N>
bool read_name(const std::optional<std::string>& word, const char* option, const char* what,
               const std::pair<const char*, Enum> (&names)[N], Enum& out, std::string& message) {
  // An option that was not given leaves `out` alone, so the default from Request stands.
  if (!word) return true;
  for (const auto& [name, value] : names) {
    if (*word == name) {
      out = value;
      return true;
    }
  }
  // Names match exactly, so "CSV" is refused for --format. The refusal lists every name in table
  // order, as in "text, csv, tsv, json".
  std::string allowed;
  for (std::size_t i = 0; i < N; ++i) allowed += (i == 0 ? "" : ", ") + std::string(names[i].first);
  message = std::string("unknown ") + what + " " + quote(*word) + " for " + option +
            "; allowed: " + allowed;
  return false;
}

// One entry of a --quantities list: a name, and perhaps ":unit".
struct ColumnWord {
  // Compared by address in read_columns, so it must point at the shared table entry for the column
  // and not at a copy.
  const ColumnKind* kind = nullptr;
  const airdata::Unit* unit = nullptr;  // as asked; nullptr for the default
};

// The columns a --quantities list names, in order; false at the first
// entry that is none of them, with the message for it. "all" is the
// standard's own quantities.
bool read_quantities(const std::string& list, std::vector<ColumnWord>& columns,
                     std::string& message) {
  columns.clear();
  // Only the whole list can be "all". In "all,T" the word is looked up as a column name like any
  // other entry.
  if (list == "all") {
    // Relies on the first quantity_count entries of column_kinds() being the standard's
    // quantities, with the extra columns after them.
    for (std::size_t i = 0; i < ussa76::quantity_count; ++i)
      columns.push_back({&column_kinds()[i], nullptr});
    return true;
  }
  std::size_t start = 0;
  while (true) {
    // find gives npos after the last comma, and min turns that into list.size(), which marks the
    // last entry. For "T,P:hPa" the entries are 0 to 1 ("T") and 2 to 7 ("P:hPa"). For "T," the
    // second entry starts at 2, the size of the list, where substr still gives an empty string and
    // does not throw.
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string entry = list.substr(start, comma - start);
    const std::size_t colon = entry.find(':');
    // Without a colon the position is npos, and substr returns the whole entry as the name.
    const std::string name = entry.substr(0, colon);
    ColumnWord column;
    column.kind = find_column(name);
    if (column.kind == nullptr) {
      message = (name.empty() ? std::string("empty quantity name") : "unknown quantity " + quote(name)) +
                " in --quantities " + quote(list) + "; allowed: a comma-separated list of " +
                all_column_names() + ", each with an optional :UNIT, or all";
      return false;
    }
    // A colon with nothing after it, as in "T:", still counts as asking for a unit: the empty
    // spelling goes to unit_for and does not fall back to the default.
    if (colon != std::string::npos) {
      const std::string spelling = entry.substr(colon + 1);
      if (!column.kind->has_dimension) {
        message = "quantity " + quote(name) + " in --quantities has no unit to choose; allowed: " +
                  ":UNIT after a length, speed, pressure, temperature or density";
        return false;
      }
      std::string why;
      column.unit = unit_for(column.kind->dimension, spelling, why);
      if (column.unit == nullptr) {
        message = "quantity " + quote(name) + " in --quantities has " + why;
        return false;
      }
      // A flight level is a pressure altitude: hundreds of feet on the
      // standard's geopotential scale, never a geometric height.
      if (std::string_view(column.unit->symbol) == "FL" && !column.kind->geopotential) {
        message = "quantity " + quote(name) + " in --quantities cannot be shown in FL, a "
                  "pressure altitude; allowed: H:FL, DA:FL or IA:FL";
        return false;
      }
    }
    columns.push_back(column);
    if (comma == list.size()) return true;
    start = comma + 1;
  }
}

// The phrase that follows "VALUE 'word' " in a message. too_many_rows gives no phrase here because
// read_values reports it with a sentence of its own, and must therefore test for it first.
std::string value_problem(ValueStatus status) {
  constexpr const char* numbers = "; allowed: a finite number or a range FROM:TO:STEP";
  switch (status) {
    case ValueStatus::ok:
      break;
    case ValueStatus::not_a_number:
      return reading_phrase(airdata::ReadStatus::not_a_number) + std::string(numbers);
    case ValueStatus::zero_step:
      return "has STEP 0; allowed: a range FROM:TO:STEP with a nonzero STEP";
    case ValueStatus::wrong_sign:
      return "has a STEP of the wrong sign; allowed: a STEP that leads from FROM to TO "
             "(negative to count down)";
    case ValueStatus::empty:
      return reading_phrase(airdata::ReadStatus::empty) + std::string(numbers);
    case ValueStatus::out_of_range:
      return reading_phrase(airdata::ReadStatus::out_of_range) + std::string(numbers);
    case ValueStatus::too_many_rows:
      break;
  }
  return "";
}

// Serves both a single range that is too long and a running total that passes the limit. In the
// second case the word named is the one that crossed it.
std::string too_many_rows(const std::string& word) {
  return "VALUE " + quote(word) + " makes the table longer than " + std::to_string(max_rows) +
         " rows; allowed: at most " + std::to_string(max_rows) + " rows in all";
}

// A quantity option through the grammar: a number with an optional unit,
// a bare one in `bare`; a bare one that no air has is refused as
// implausible when the option has a `meaning`.
bool option_quantity(const char* option, const std::string& word, airdata::Dimension dimension,
                     const airdata::Unit& bare, const airdata::Meaning* meaning, double& si,
                     std::string& message) {
  // `bare` is the unit assumed for a number written without one. The value that comes back is in
  // SI whatever unit was typed.
  const airdata::QuantityText q = airdata::read_quantity(word, dimension, &bare);
  if (q.status != airdata::ReadStatus::ok) {
    message = std::string(option) + " " + quote(word) + " " + reading_problem(q, word, dimension);
    return false;
  }
  if (meaning != nullptr) {
    // Only the verdict implausible refuses the word; any other outcome of the check lets it
    // through.
    const airdata::PlausibilityCheck check = airdata::check_plausible(*meaning, word, q);
    if (check.status == airdata::Plausibility::implausible) {
      char sentence[airdata::max_message_size];
      airdata::message(check, sentence, sizeof sentence);
      message = std::string(option) + " " + quote(word) + ": " + printable(sentence);
      return false;
    }
  }
  // Written only on success, so after a refusal the caller's field still holds its earlier value.
  si = q.value;
  return true;
}

// The VALUEs, each with its unit; the unit of bare ones is `bare`.
bool read_values(const OptionWords& w, Request& r, const airdata::Unit& bare,
                 std::string& message) {
  if (w.values.empty()) {
    message = "no VALUE given; usage: atmtable [options] VALUE... (see --help)";
    return false;
  }
  const airdata::Dimension dimension = value_dimension(r.kind);
  std::uint64_t rows = 0;
  for (const std::string& word : w.values) {
    // Starts with the unit for bare numbers; a unit written in the word itself replaces it below.
    ValueWord value{word, {}, &bare};
    // The unit has to come off first, because parse_value is given only the numeric part.
    const UnitWord split = split_unit(value.word);
    if (!split.ok) {
      message = "VALUE " + quote(value.word) +
                " has parts in different units; allowed: one unit for a whole range";
      return false;
    }
    if (!split.unit.empty()) {
      std::string why;
      value.unit = unit_for(dimension, split.unit, why);
      if (value.unit == nullptr) {
        message = "VALUE " + quote(value.word) + " has " + why + " (the VALUEs are " +
                  kind_name(r.kind) + ")";
        return false;
      }
    }
    // The range stays in the VALUE's own unit, which is why the unit is stored beside it. The
    // to_si calls below only test that both ends stay finite and do not convert what is stored.
    value.range = parse_value(split.number);
    if (value.range.status == ValueStatus::too_many_rows) {
      message = too_many_rows(value.word);
      return false;
    }
    if (value.range.status != ValueStatus::ok) {
      message = "VALUE " + quote(value.word) + " " + value_problem(value.range.status);
      return false;
    }
    // As the grammar has it: a number must fit a double in SI too.
    if (!std::isfinite(airdata::to_si(*value.unit, value.range.from)) ||
        !std::isfinite(airdata::to_si(*value.unit, value.range.to))) {
      message = "VALUE " + quote(value.word) + " " + value_problem(ValueStatus::out_of_range);
      return false;
    }
    rows += value.range.rows;  // each at most max_rows: no overflow
    // The limit covers all VALUEs together, and a table of exactly max_rows rows is accepted.
    // Stopping at the first excess also keeps the sum small, since it never grows by more than one
    // VALUE past the limit.
    if (rows > max_rows) {
      message = too_many_rows(value.word);
      return false;
    }
    // Reached only after every check on this word. `value` is moved from here and must not be used
    // afterwards.
    r.values.push_back(std::move(value));
  }
  return true;
}

// A flight level is a pressure altitude: hundreds of feet on the standard's
// geopotential scale, never a geometric height. VALUEs all in FL are
// geopotential altitudes; mixed with altitudes of another unit, the others
// must be geopotential too.
bool read_flight_levels(const OptionWords& w, Request& r, std::string& message) {
  // Units are told apart by their symbol, so this depends on "FL" being the symbol of the flight
  // level and of no other unit.
  const auto in_fl = [](const ValueWord& v) {
    return v.unit != nullptr && std::string_view(v.unit->symbol) == "FL";
  };
  const auto first = std::find_if(r.values.begin(), r.values.end(), in_fl);
  if (first == r.values.end()) return true;
  if (w.geometric) {
    message = "VALUE " + quote(first->word) + " is a flight level, a geopotential altitude, "
              "not a geometric one; allowed: --geopotential, or the VALUE in another unit";
    return false;
  }
  // Changes the kind without --geopotential having been given, so whatever depends on r.kind has
  // to run after this. With --qnh and only flight levels, for example, the rows become
  // geopotential and are not taken as indicated altitudes.
  if (std::all_of(r.values.begin(), r.values.end(), in_fl)) {
    r.kind = InputKind::geopotential;
    return true;
  }
  if (!w.geopotential) {
    message = "VALUE " + quote(first->word) + " is a flight level, a geopotential altitude; "
              "allowed: every VALUE in FL, or --geopotential for the others";
    return false;
  }
  return true;
}

// A given option's word that must not be empty.
bool given(const std::optional<std::string>& word) { return word.has_value(); }

// The conditions the rows share, checked against each other.
bool read_conditions(const OptionWords& w, Request& r, std::string& message) {
  // A bare --offset is in kelvin under every unit system, unlike the conditions below, whose bare
  // numbers take the system's unit.
  const airdata::Unit& kelvin = airdata::si_unit(airdata::Dimension::temperature_difference);
  if (given(w.offset) && !option_quantity("--offset", *w.offset,
                                          airdata::Dimension::temperature_difference, kelvin,
                                          nullptr, r.offset, message))
    return false;
  if (given(w.oat)) {
    if (given(w.offset)) {
      message = "--oat cannot be used with --offset; allowed: one of them (the air's "
                "temperature, or its difference from the standard's)";
      return false;
    }
    if (w.density) {
      message = "--oat cannot be used with --density; a density altitude is the standard's own";
      return false;
    }
    const airdata::Meaning air = airdata::Meaning::air_temperature;
    if (!option_quantity("--oat", *w.oat, airdata::Dimension::temperature,
                         system_unit(r.system, airdata::Dimension::temperature), &air, r.oat,
                         message))
      return false;
    // Written as a negated comparison so that a NaN would be refused too; `r.oat <= 0` would let
    // it pass.
    if (!(r.oat > 0)) {
      message = "--oat " + quote(*w.oat) + " is at or below absolute zero; allowed: a temperature "
                "above 0 K";
      return false;
    }
    r.has_oat = true;
  }
  if (given(w.dewpoint)) {
    // Tests has_oat, which the block above sets, so --oat must be read first. Its value is also
    // the upper bound for the dew point below.
    if (!r.has_oat) {
      message = "--dewpoint needs --oat; allowed: --oat T --dewpoint T";
      return false;
    }
    const airdata::Meaning dew = airdata::Meaning::dewpoint;
    if (!option_quantity("--dewpoint", *w.dewpoint, airdata::Dimension::temperature,
                         system_unit(r.system, airdata::Dimension::temperature), &dew,
                         r.dewpoint, message))
      return false;
    // A dew point equal to the air temperature is accepted: that is saturated air.
    if (!(r.dewpoint > 0) || r.dewpoint > r.oat) {
      message = "--dewpoint " + quote(*w.dewpoint) + " is above --oat " + quote(*w.oat) +
                " or at or below absolute zero; allowed: a dew point from above 0 K to the air's "
                "temperature";
      return false;
    }
    r.has_dewpoint = true;
  }
  // exclusion() has already refused two airspeeds, so at most one slot is filled and r.speed is
  // set at most once.
  for (int i = 0; i < 4; ++i) {
    if (!given(w.speed[i])) continue;
    const std::string& word = *w.speed[i];
    r.has_speed = true;
    r.speed_kind = speed_kinds[i];
    if (r.speed_kind == airdata::Speed::mach) {
      // A Mach number as a speed field reads it: bare, or after M ("M0.8").
      const airdata::AirspeedText m = airdata::read_airspeed(word, airdata::Speed::mach, nullptr);
      // Stored as the plain Mach number, while the other three kinds are stored in m/s; speed_kind
      // tells a reader of the Request which one it holds.
      r.speed = m.value;
      if (m.status != airdata::ReadStatus::ok || !(r.speed >= 0) || r.speed > airdata::max_mach) {
        message = "--mach " + quote(word) + (word.empty() ? " is empty" : " is not allowed") +
                  "; allowed: a Mach number from 0 to " + shortest_text(airdata::max_mach);
        return false;
      }
    } else {
      if (!option_quantity(speed_options[i], word, airdata::Dimension::speed,
                           system_unit(r.system, airdata::Dimension::speed), nullptr, r.speed,
                           message))
        return false;
      if (r.speed < 0) {
        message = std::string(speed_options[i]) + " " + quote(word) +
                  " is negative; allowed: a speed of 0 or more";
        return false;
      }
    }
  }
  if (given(w.qnh)) {
    const airdata::Meaning setting = airdata::Meaning::altimeter_setting;
    if (!option_quantity("--qnh", *w.qnh, airdata::Dimension::pressure,
                         system_unit(r.system, airdata::Dimension::pressure), &setting, r.qnh,
                         message))
      return false;
    // Asks the same library for the pressure altitude of the setting, so a pressure that has none
    // is refused here and not later at each row.
    if (airdata::pressure_altitude(r.qnh).status != airdata::Status::ok) {
      message = "--qnh " + quote(*w.qnh) + " is outside the standard; allowed: a pressure the "
                "standard reaches below 86 km, from " + shortest_text(airdata::min_static_pressure()) +
                " to " + shortest_text(airdata::max_static_pressure()) + " Pa";
      return false;
    }
    r.has_qnh = true;
  }
  return true;
}

// The day the rows are on, and the station's elevation.
bool read_day(const OptionWords& w, Request& r, std::string& message) {
  const bool has_day = given(w.day);
  // --density and --oat are refused with either way of choosing a day, so the day supplies the air
  // at every row.
  if (has_day || w.hydrostatic) {
    const char* option = has_day ? "--day" : "--hydrostatic";
    const char* conflict = w.density ? "--density" : given(w.oat) ? "--oat" : nullptr;
    if (conflict != nullptr) {
      message = std::string(conflict) + " cannot be used with " + option +
                "; allowed: the day's own air at altitude or pressure VALUEs";
      return false;
    }
  }
  if (has_day) {
    // --offset clashes with --day but not with --hydrostatic, where it is the very offset the day
    // is built from.
    if (w.hydrostatic || given(w.offset)) {
      message = std::string(w.hydrostatic ? "--hydrostatic" : "--offset") +
                " cannot be used with --day; allowed: the profile's own temperatures and "
                "pressure";
      return false;
    }
    // No file is opened here. The text must already have been put in w.day_text by read_day_text;
    // a name without its text is refused. An empty file still counts as read and goes on to
    // read_day_file.
    if (!w.day_text) {
      message = "--day " + quote(*w.day) + " was not read; allowed: the program's --day FILE";
      return false;
    }
    const DayFileReading day = read_day_file(*w.day_text);
    if (day.day == nullptr) {
      message = "--day " + quote(*w.day) + ": " + day.message;
      return false;
    }
    r.day = day.day;
  } else if (w.hydrostatic) {
    // The day must be built before r.offset is cleared below. Cleared first, the day would have no
    // offset; left in place, the offset would stand in the Request as well as in the day.
    r.day = std::make_shared<const ussa76::Day>(
        ussa76::Day::offset(r.offset, ussa76::DayPressure::hydrostatic));
    r.offset = 0;  // the day holds it
  }
  if (given(w.elevation)) {
    // Needs has_qnh from read_conditions and the final kind from read_flight_levels, so both must
    // have run.
    if (!r.has_qnh || r.kind != InputKind::geometric) {
      message = "--elevation " + quote(*w.elevation) + " needs --qnh and altitude VALUEs of the "
                "default kind (the indicated altitudes); allowed: --qnh P --elevation E";
      return false;
    }
    if (!option_quantity("--elevation", *w.elevation, airdata::Dimension::length,
                         system_unit(r.system, airdata::Dimension::length), nullptr, r.elevation,
                         message))
      return false;
    r.has_elevation = true;
    // A true altitude is worked out on a day, so one is made when neither --day nor --hydrostatic
    // gave it. Without --offset its offset is 0.
    if (r.day == nullptr) {
      r.day = std::make_shared<const ussa76::Day>(ussa76::Day::offset(r.offset));
    }
  } else if (r.day != nullptr && r.has_qnh && r.kind == InputKind::geometric) {
    message = "--qnh on a day (--day or --hydrostatic) reads indicated altitudes at a station; "
              "allowed: --elevation E, the station's elevation";
    return false;
  }
  return true;
}

// The columns, each in its unit: as asked, else the system's (-u), else
// SI with the altitudes (and the VALUEs' own quantity) in the VALUEs' unit.
bool read_columns(const OptionWords& w, Request& r, std::string& message) {
  std::vector<ColumnWord> asked;
  if (!read_quantities(w.quantities.value_or(default_quantities), asked, message)) return false;
  // Compares addresses, which works because find_column and extra_column refer to the same object
  // for one column.
  const auto named = [&asked](Extra e) {
    return std::any_of(asked.begin(), asked.end(),
                       [e](const ColumnWord& c) { return c.kind == &extra_column(e); });
  };
  // Also the order in which these columns are appended when an airspeed was given and none of them
  // was named.
  static const Extra speeds[] = {Extra::CAS, Extra::EAS, Extra::TAS, Extra::Mach, Extra::qc, Extra::q};
  // Naming a single airspeed column turns off the automatic ones: "-q T,CAS --mach 0.8" shows T
  // and CAS, not all six.
  const bool any_speed = std::any_of(std::begin(speeds), std::end(speeds), named);
  if (any_speed && !r.has_speed) {
    message = "the airspeed columns (CAS, EAS, TAS, Mach, qc, q) need one airspeed; allowed: "
              "--cas, --eas, --tas or --mach V";
    return false;
  }
  if (named(Extra::TA) && !r.has_elevation) {
    message = "the TA column (the true altitude of an indicated one) needs the station; allowed: "
              "--qnh P --elevation E";
    return false;
  }
  if (named(Extra::IA) && !r.has_qnh) {
    message = "the IA column (what an altimeter reads) needs its setting; allowed: --qnh P "
              "(1013.25hPa, 29.92inHg)";
    return false;
  }
  // What the options add, unless the list names it already.
  if (r.has_speed && !any_speed)
    for (const Extra e : speeds) asked.push_back({&extra_column(e), nullptr});
  // Additions go after the named columns, in the order DA, IA, TA. With "-q Z", --qnh and
  // --elevation the table has Z, IA, TA.
  if (r.has_oat && !named(Extra::DA)) asked.push_back({&extra_column(Extra::DA), nullptr});
  if (r.has_qnh && !named(Extra::IA)) asked.push_back({&extra_column(Extra::IA), nullptr});
  if (r.has_elevation && !named(Extra::TA)) asked.push_back({&extra_column(Extra::TA), nullptr});

  // Asks whether -u was given, not which system is in force: an explicit "-u si" fixes the units,
  // while the default SI lets altitudes follow the first VALUE.
  const bool system_given = w.units.has_value();
  for (const ColumnWord& c : asked) r.columns.push_back(column_for(*c.kind, c.unit, r, system_given));
  return true;
}

// --digits: a whole number as a VALUE is written (2, 1e1, +7).
bool read_digits(const OptionWords& w, Request& r, std::string& message) {
  if (!w.digits) return true;
  // Read as a double, so "1e1" is 10 and passes, while 2.5 differs from its truncation and is
  // refused. The range is tested before the cast to int below, so the cast cannot overflow.
  const airdata::NumberValue x = airdata::read_number(*w.digits);
  if (x.status != airdata::ReadStatus::ok || x.value != std::trunc(x.value) ||
      x.value < min_digits || x.value > max_digits) {
    message = "--digits " + quote(*w.digits) + " is not allowed; allowed: a whole number from " +
              std::to_string(min_digits) + " to " + std::to_string(max_digits);
    return false;
  }
  r.digits = static_cast<int>(x.value);
  return true;
}

}  // namespace

std::string all_column_names() {
  std::string names;
  for (std::size_t i = 0; i < column_kind_count; ++i) {
    if (i != 0) names += ',';
    names += column_kinds()[i].name;
  }
  return names;
}

std::string exclusion(const OptionWords& w) {
  // The kinds of VALUE, in the order the help lists them.
  const bool kinds[] = {w.geometric, w.geopotential, w.pressure, w.density};
  static constexpr const char* kind_options[] = {"--geometric", "--geopotential", "--pressure",
                                                 "--density"};
  const char* first = nullptr;
  // Reports the first clash in table order, not in the order typed: "--density --geometric" gives
  // "--density cannot be used with --geometric".
  for (int k = 0; k < 4; ++k) {
    if (!kinds[k]) continue;
    if (first != nullptr)
      return std::string(kind_options[k]) + " cannot be used with " + first +
             "; allowed: one of --geometric, --geopotential, --pressure, --density";
    first = kind_options[k];
  }
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j) {
      if (w.speed[i] && w.speed[j])
        return std::string(speed_options[j]) + " cannot be used with " + speed_options[i] +
               "; allowed: one airspeed, --cas, --eas, --tas or --mach";
    }
  }
  // An empty string means no conflict; read_request goes on only then.
  return "";
}

RequestReading read_request(const OptionWords& w) {
  RequestReading result;
  Request& r = result.request;
  std::string& message = result.message;
  message = exclusion(w);
  if (!message.empty()) return result;
  // The spellings come from airdata::unit_system_names, so its order has to stay si, us, aviation
  // for each name to select its own system.
  static constexpr std::pair<const char*, System> systems[] = {
      {airdata::unit_system_names[0], System::si},
      {airdata::unit_system_names[1], System::us},
      {airdata::unit_system_names[2], System::aviation}};
  static constexpr std::pair<const char*, Format> formats[] = {
      {"text", Format::text}, {"csv", Format::csv}, {"tsv", Format::tsv}, {"json", Format::json}};
  static constexpr std::pair<const char*, Header> headers[] = {{"units", Header::units},
                                                               {"names", Header::names}};
  static constexpr std::pair<const char*, Outside> choices[] = {
      {"error", Outside::error}, {"skip", Outside::skip}, {"blank", Outside::blank}};
  // The chain stops at the first refusal, so the message belongs to that option. r.format has to
  // be read here because the --digits and --header checks below depend on it.
  if (!read_name(w.units, "--units", "units", systems, r.system, message) ||
      !read_name(w.format, "--format", "format", formats, r.format, message) ||
      !read_name(w.header, "--header", "header", headers, r.header, message) ||
      !read_name(w.outside, "--outside", "choice", choices, r.outside, message) ||
      !read_digits(w, r, message))
    return result;
  // A trial reading whose columns are thrown away: a bad list is reported before any trouble with
  // the VALUEs. read_columns reads it again once the VALUEs' units are known.
  if (w.quantities) {
    std::vector<ColumnWord> columns;
    if (!read_quantities(*w.quantities, columns, message)) return result;
  }
  if (w.digits && r.format != Format::text) {
    message = "--digits " + quote(*w.digits) +
              " is for text tables; csv, tsv and json always give every digit";
    return result;
  }
  if (w.header && r.format != Format::csv && r.format != Format::tsv) {
    message = "--header is for csv and tsv; text tables show names and units on two lines, "
              "json keys are the names";
    return result;
  }
  // At most one kind is set after exclusion(), so the order of these lines does not matter.
  // --geometric needs no line because it is the default kind, but w.geometric still counts for
  // flight levels and for r.indicated.
  if (w.geopotential) r.kind = InputKind::geopotential;
  if (w.pressure) r.kind = InputKind::pressure;
  if (w.density) r.kind = InputKind::density;

  // The unit of bare VALUEs: --in; else the system's.
  const airdata::Unit* in_unit = nullptr;
  if (w.in) {
    // Two steps give two messages: a word that is no unit at all is refused here, and a real unit
    // of the wrong dimension, such as hPa for altitudes, by unit_for below.
    if (airdata::find_unit(*w.in).unit == nullptr) {
      message = "unknown unit " + quote(*w.in) + " for --in; allowed: a unit of the VALUEs' kind, " +
                airdata::spellings(airdata::Dimension::length) + " for altitudes";
      return result;
    }
    std::string why;
    in_unit = unit_for(value_dimension(r.kind), *w.in, why);
    if (in_unit == nullptr) {
      message = "--in has " + why + " (the VALUEs are " + kind_name(r.kind) + ")";
      return result;
    }
  }
  const airdata::Unit* bare = &bare_value_unit(r.kind, r.system, in_unit);
  if (!read_conditions(w, r, message) || !read_values(w, r, *bare, message) ||
      !read_flight_levels(w, r, message))
    return result;
  // With a setting, altitudes of the default kind are what the altimeter
  // reads; any other rows (--geometric ones too) are where it is read.
  r.indicated = r.has_qnh && r.kind == InputKind::geometric && !w.geometric;
  // read_columns comes last because it needs has_elevation from read_day as well as the VALUEs and
  // the conditions.
  if (!read_day(w, r, message) || !read_columns(w, r, message)) return result;
  result.ok = true;
  message.clear();
  return result;
}

WordsReading read_option_words(const std::vector<std::string>& words) {
  WordsReading result;
  OptionWords& w = result.words;
  // Pairs a spelling with the member it fills. Two spellings may share a member, and a repeated
  // option overwrites the earlier word: "-u si --units us" leaves us.
  struct Named {
    const char* name;
    std::optional<std::string> OptionWords::*slot;
  };
  static const Named with_values[] = {
      {"--in", &OptionWords::in},         {"-q", &OptionWords::quantities},
      {"--quantities", &OptionWords::quantities}, {"-u", &OptionWords::units},
      {"--units", &OptionWords::units},   {"--offset", &OptionWords::offset},
      {"--oat", &OptionWords::oat},       {"--dewpoint", &OptionWords::dewpoint},
      {"--qnh", &OptionWords::qnh},       {"-f", &OptionWords::format},
      {"--format", &OptionWords::format}, {"--header", &OptionWords::header},
      {"--outside", &OptionWords::outside}, {"--digits", &OptionWords::digits},
      {"--day", &OptionWords::day},       {"--elevation", &OptionWords::elevation},
  };
  bool options_ended = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // A minus sign followed by a digit or a point starts a number, so "-500" and "-.5" are VALUEs
    // while "-q" is an option. An empty word and a lone "-" also count as VALUEs and are left for
    // read_values to judge.
    const bool value_like =
        word.size() < 2 || word[0] != '-' || (word[1] >= '0' && word[1] <= '9') || word[1] == '.';
    if (options_ended || value_like) {
      w.values.push_back(word);
      continue;
    }
    // Tested after options_ended, so a second "--" is taken as a VALUE.
    if (word == "--") {
      options_ended = true;
      continue;
    }
    // Only long options split at "="; "-f=csv" is looked up whole and is unknown. The first "=" is
    // the one that splits, so "--day=a=b.csv" names the file "a=b.csv".
    const std::size_t equals = word.rfind("--", 0) == 0 ? word.find('=') : std::string::npos;
    const std::string name = word.substr(0, equals);
    if (name == "--hydrostatic") {
      if (equals != std::string::npos) {
        result.message = "option " + quote(name) + " takes no value; see atmtable --help";
        return result;
      }
      w.hydrostatic = true;
      continue;
    }
    if (name == "--geometric" || name == "--geopotential" || name == "--pressure" ||
        name == "--density") {
      if (equals != std::string::npos) {
        result.message = "option " + quote(name) + " takes no value; see atmtable --help";
        return result;
      }
      (name == "--geometric"      ? w.geometric
       : name == "--geopotential" ? w.geopotential
       : name == "--pressure"     ? w.pressure
                                  : w.density) = true;
      continue;
    }
    std::optional<std::string>* slot = nullptr;
    for (const Named& n : with_values)
      if (name == n.name) slot = &(w.*n.slot);
    for (int s = 0; s < 4; ++s)
      if (name == speed_options[s]) slot = &w.speed[s];
    if (slot == nullptr) {
      result.message = "unknown option " + quote(word) +
                       "; allowed: the options of atmtable --help (a VALUE after -- may "
                       "start with -)";
      return result;
    }
    // "--in=" stores an empty word, which still counts as given. Without "=" the next word is
    // taken whatever it looks like, so "--offset -10" works, and the loop index moves past it.
    if (equals != std::string::npos) {
      *slot = word.substr(equals + 1);
    } else if (i + 1 < words.size()) {
      *slot = words[++i];
    } else {
      result.message = name + " needs a value; see atmtable --help";
      return result;
    }
  }
  result.ok = true;
  return result;
}

bool read_day_text(OptionWords& w, std::string& message) {
  if (!w.day) return true;
  // A profile is a few thousand lines at most; a file far larger is not one.
  constexpr std::size_t most = std::size_t{1} << 24;
  // Binary mode keeps the bytes as they are, with no translation of line ends on any platform.
  std::ifstream file(*w.day, std::ios::binary);
  std::string text;
  if (file) {
    char buffer[65536];
    // The last read is usually short and fails, yet still delivers bytes, so gcount keeps the loop
    // going. A file of 70000 bytes comes as 65536, then 4464, then 0, which ends it.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
      text.append(buffer, static_cast<std::size_t>(file.gcount()));
      // Checked after each block, so memory use stays within one buffer of the limit however large
      // the file is.
      if (text.size() > most) {
        message = "--day " + quote(*w.day) + " is larger than a profile (16 MiB); allowed: a csv "
                  "file of points";
        return false;
      }
    }
  }
  // The end-of-file flag is set only when reading got to the end. A file that did not open or
  // failed partway lacks it, so this one test covers both, and an empty file passes.
  if (!file.eof()) {
    message = "--day " + quote(*w.day) + " cannot be read; allowed: a readable csv file";
    return false;
  }
  w.day_text = std::move(text);
  return true;
}

RequestReading read_command_words(const std::vector<std::string>& words) {
  // Does not call read_day_text, so words containing --day are refused by read_day; a caller that
  // wants --day has to run the steps itself.
  const WordsReading read = read_option_words(words);
  if (!read.ok) {
    RequestReading refused;
    refused.message = read.message;
    return refused;
  }
  return read_request(read.words);
}

}  // namespace atmtable

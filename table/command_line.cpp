#include "table/command_line.h"

#include "atmcalc/version.h"
#include "table/charconv.h"
#include "table/table_format.h"
#include "table/unit_words.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

namespace atmtable {

namespace {

constexpr const char* default_quantities = "Z,T,p,rho,a";

// A word in a message is cut to this many bytes, then "...": enough for
// any real option value, short enough that a pasted megabyte stays a line.
constexpr std::size_t max_shown_word = 60;

CommandLine refuse(std::string message, int exit_status = exit_usage) {
  CommandLine result;
  result.message = std::move(message);
  result.exit_status = exit_status;
  return result;
}

// CLI11 takes a word that starts with '-' and a letter or '.' for an
// option, but "-5000" or "-5000:0:500" for a value, as they should be. So
// that "-.5" works as "-0.5" does, such a word that reads as a VALUE gets its
// zero before CLI11 sees it; after "--" every word is a value already.
std::vector<std::string> with_leading_zeros(int argc, const char* const* argv) {
  std::vector<std::string> words;
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    std::string word = argv[i];
    if (word == "--") options_ended = true;
    if (!options_ended && word.size() > 2 && word[0] == '-' && word[1] == '.' &&
        word[2] >= '0' && word[2] <= '9')
      word.insert(1, "0");
    words.push_back(std::move(word));
  }
  std::reverse(words.begin(), words.end());  // the order CLI11's parse wants
  return words;
}

// A CLI11 check whose refusal is one of our lines. CLI11 would prefix its
// own wording with the option's name; the line is kept in `refusal` for the
// caller instead, which shows it as it stands. A CheckedTransformer also
// lets through the word it maps to (an enum's number, "1" for csv), which
// is no name of ours: only a word it changed was one of the names.
CLI::Validator explained(CLI::Validator check, std::function<std::string(const std::string&)> say,
                         std::string& refusal, bool must_transform = false) {
  return CLI::Validator(
      [check, say, &refusal, must_transform](std::string& word) {
        const std::string typed = word;
        std::string problem = check(word);
        if (problem.empty() && must_transform && word == typed) problem = "not a name";
        if (problem.empty()) return problem;
        refusal = say(typed);
        return refusal;
      },
      "");
}

template <typename Enum>
CLI::Validator one_of(const std::map<std::string, Enum>& names, const std::string& what,
                      const std::string& option, const std::string& allowed,
                      std::string& refusal) {
  return explained(
      CLI::CheckedTransformer(names),
      [=](const std::string& word) {
        return "unknown " + what + " " + quote(word) + " for " + option + "; allowed: " + allowed;
      },
      refusal, true);
}

std::string all_column_names() {
  std::string names;
  for (std::size_t i = 0; i < column_kind_count; ++i) {
    if (i != 0) names += ',';
    names += column_kinds()[i].name;
  }
  return names;
}

// One entry of a --quantities list: a name, and perhaps ":unit".
struct ColumnWord {
  const ColumnKind* kind = nullptr;
  const airdata::Unit* unit = nullptr;  // as asked; nullptr for the default
};

// The columns a --quantities list names, in order; false at the first
// entry that is none of them, with the message for it. "all" is the
// standard's own quantities.
bool read_quantities(const std::string& list, std::vector<ColumnWord>& columns,
                     std::string& message) {
  columns.clear();
  if (list == "all") {
    for (std::size_t i = 0; i < ussa76::quantity_count; ++i)
      columns.push_back({&column_kinds()[i], nullptr});
    return true;
  }
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string entry = list.substr(start, comma - start);
    const std::size_t colon = entry.find(':');
    const std::string name = entry.substr(0, colon);
    ColumnWord column;
    column.kind = find_column(name);
    if (column.kind == nullptr) {
      message = (name.empty() ? std::string("empty quantity name") : "unknown quantity " + quote(name)) +
                " in --quantities " + quote(list) + "; allowed: a comma-separated list of " +
                all_column_names() + ", each with an optional :UNIT, or all";
      return false;
    }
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
    }
    columns.push_back(column);
    if (comma == list.size()) return true;
    start = comma + 1;
  }
}

// A whole number as a VALUE is written (2, 1e1, +7), rewritten in plain
// digits for CLI11's integer reading, which would take "010" for octal.
CLI::Validator whole_number() {
  return CLI::Validator(
      [](std::string& word) {
        double x = 0;
        // The range first: converting a double beyond int's is undefined.
        if (!parse_number(word, x) || std::fabs(x) > 1e9 || x != std::trunc(x))
          return std::string("not a whole number");
        word = std::to_string(static_cast<int>(x));
        return std::string();
      },
      "");
}

CLI::Validator finite_number() {
  return CLI::Validator(
      [](std::string& word) {
        double x = 0;
        return parse_number(word, x) ? std::string() : std::string("not a number");
      },
      "");
}

const char* value_problem(ValueStatus status) {
  switch (status) {
    case ValueStatus::ok:
      break;
    case ValueStatus::not_a_number:
      return "is not a number; allowed: a finite number or a range FROM:TO:STEP";
    case ValueStatus::zero_step:
      return "has STEP 0; allowed: a range FROM:TO:STEP with a nonzero STEP";
    case ValueStatus::wrong_sign:
      return "has a STEP of the wrong sign; allowed: a STEP that leads from FROM to TO "
             "(negative to count down)";
    case ValueStatus::too_many_rows:
      break;
  }
  return "";
}

std::string too_many_rows(const std::string& word) {
  return "VALUE " + quote(word) + " makes the table longer than " + std::to_string(max_rows) +
         " rows; allowed: at most " + std::to_string(max_rows) + " rows in all";
}

constexpr const char* speed_options[4] = {"--cas", "--eas", "--tas", "--mach"};

// The message for two options CLI11 found excluding each other, in the
// order they are checked: the kinds of VALUE, then --in with a kind.
std::string conflict(const CLI::App& app) {
  const bool geopotential = app.count("--geopotential") > 0;
  const bool pressure = app.count("--pressure") > 0;
  const bool density = app.count("--density") > 0;
  if (int{geopotential} + int{pressure} + int{density} > 1) {
    const char* second = density ? "--density" : "--pressure";
    const char* first = geopotential ? "--geopotential" : "--pressure";
    return std::string(second) + " cannot be used with " + first +
           "; allowed: one of --geopotential, --pressure, --density";
  }
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j) {
      if (app.count(speed_options[i]) > 0 && app.count(speed_options[j]) > 0)
        return std::string(speed_options[j]) + " cannot be used with " + speed_options[i] +
               "; allowed: one airspeed, --cas, --eas, --tas or --mach";
    }
  }
  return "options that exclude each other; see atmtable --help";
}

// "  Z (m), H (m'), T (K), ..." in lines of a readable width, for --help.
std::string columns_with_units() {
  std::string text, line = " ";
  for (std::size_t i = 0; i < column_kind_count; ++i) {
    const ColumnKind& kind = column_kinds()[i];
    const std::string_view unit = TableFormat::unit_label(default_column(kind, System::si));
    std::string entry = std::string(" ") + kind.name;
    if (!unit.empty()) entry += " (" + std::string(unit) + ")";
    if (i + 1 < column_kind_count) entry += ',';
    if (line.size() + entry.size() > 78) {
      text += line + "\n";
      line = " ";
    }
    line += entry;
  }
  return text + line + "\n";
}

}  // namespace

std::string printable(std::string_view text) {
  // A control character (a newline, an escape sequence) would break the one
  // line of a message or act on the terminal; it is shown as \xNN, and so is
  // the backslash, so that what is shown reads back one way only.
  static constexpr char hex[] = "0123456789abcdef";
  std::string shown;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f || c == '\\') {
      shown += "\\x";
      shown += hex[byte >> 4];
      shown += hex[byte & 0xf];
    } else {
      shown += c;
    }
  }
  return shown;
}

std::string quote(std::string_view word) {
  if (word.size() <= max_shown_word) return "'" + printable(word) + "'";
  // Cut where a character starts, not inside one of UTF-8's continuation bytes.
  std::size_t cut = max_shown_word;
  while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xc0) == 0x80) --cut;
  return "'" + printable(word.substr(0, cut)) + "...'";
}

namespace {

// What CLI11 gives back as words, checked afterwards against each other.
struct Words {
  std::string in, quantities = default_quantities, offset, oat, dewpoint, qnh, header;
  std::string speed[4];  // --cas, --eas, --tas, --mach
  std::vector<std::string> values;
  bool geopotential = false, pressure = false, density = false, system_given = false;
};

constexpr airdata::Speed speed_kinds[4] = {airdata::Speed::cas, airdata::Speed::eas,
                                           airdata::Speed::tas, airdata::Speed::mach};

bool is_altitude(InputKind kind) {
  return kind == InputKind::geometric || kind == InputKind::geopotential;
}

// A temperature, speed or pressure option: a number with an optional unit,
// a bare one in the system's unit.
bool option_quantity(const std::string& option, const std::string& word,
                     airdata::Dimension dimension, System system, double& si,
                     std::string& message) {
  std::string problem;
  if (quantity_in_si(word, dimension, system_unit(system, dimension), si, problem)) return true;
  message = option + " " + quote(word) + " " + problem;
  return false;
}

std::string kind_name(InputKind kind) {
  switch (kind) {
    case InputKind::pressure: return "pressures";
    case InputKind::density: return "densities";
    case InputKind::geometric:
    case InputKind::geopotential: break;
  }
  return "altitudes";
}

// The VALUEs, each with its unit; the unit of bare ones is `bare`.
bool read_values(Words& w, Request& r, const airdata::Unit& bare, std::string& message) {
  if (w.values.empty()) {
    message = "no VALUE given; usage: atmtable [options] VALUE... (see --help)";
    return false;
  }
  const airdata::Dimension dimension = value_dimension(r.kind);
  std::uint64_t rows = 0;
  for (std::string& word : w.values) {
    ValueWord value{std::move(word), {}, &bare};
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
    value.range = parse_value(split.number);
    if (value.range.status == ValueStatus::too_many_rows) {
      message = too_many_rows(value.word);
      return false;
    }
    if (value.range.status != ValueStatus::ok) {
      message = "VALUE " + quote(value.word) + " " + value_problem(value.range.status);
      return false;
    }
    rows += value.range.rows;  // each at most max_rows: no overflow
    if (rows > max_rows) {
      message = too_many_rows(value.word);
      return false;
    }
    r.values.push_back(std::move(value));
  }
  return true;
}

// A flight level is a pressure altitude: hundreds of feet on the standard's
// geopotential scale, never a geometric height. VALUEs all in FL are
// geopotential altitudes; mixed with altitudes of another unit, the others
// must be geopotential too, and an altimeter setting has no sense for them.
bool read_flight_levels(const Words& w, Request& r, std::string& message) {
  const auto in_fl = [](const ValueWord& v) {
    return v.unit != nullptr && std::string_view(v.unit->symbol) == "FL";
  };
  const auto first = std::find_if(r.values.begin(), r.values.end(), in_fl);
  if (first == r.values.end()) return true;
  if (r.has_qnh) {
    message = "VALUE " + quote(first->word) + " is a flight level, read at the standard's "
              "setting; allowed: --qnh with altitudes in m, km, ft or mi";
    return false;
  }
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

// The conditions the rows share, checked against each other.
bool read_conditions(const Words& w, Request& r, std::string& message) {
  if (!w.offset.empty()) parse_number(w.offset, r.offset);
  if (w.density && r.offset != 0) {
    message = "--offset " + quote(w.offset) +
              " cannot be used with --density; a density altitude is the standard's own";
    return false;
  }
  if (!w.oat.empty()) {
    if (!w.offset.empty()) {
      message = "--oat cannot be used with --offset; allowed: one of them (the air's "
                "temperature, or its difference from the standard's)";
      return false;
    }
    if (w.density) {
      message = "--oat cannot be used with --density; a density altitude is the standard's own";
      return false;
    }
    if (!option_quantity("--oat", w.oat, airdata::Dimension::temperature, r.system, r.oat,
                         message))
      return false;
    if (!(r.oat > 0)) {
      message = "--oat " + quote(w.oat) + " is at or below absolute zero; allowed: a temperature "
                "above 0 K";
      return false;
    }
    r.has_oat = true;
  }
  if (!w.dewpoint.empty()) {
    if (!r.has_oat) {
      message = "--dewpoint needs --oat; allowed: --oat T --dewpoint T";
      return false;
    }
    if (!option_quantity("--dewpoint", w.dewpoint, airdata::Dimension::temperature, r.system,
                         r.dewpoint, message))
      return false;
    if (!(r.dewpoint > 0) || r.dewpoint > r.oat) {
      message = "--dewpoint " + quote(w.dewpoint) + " is above --oat " + quote(w.oat) +
                " or at or below absolute zero; allowed: a dew point from above 0 K to the air's "
                "temperature";
      return false;
    }
    r.has_dewpoint = true;
  }
  for (int i = 0; i < 4; ++i) {
    if (w.speed[i].empty()) continue;
    r.has_speed = true;
    r.speed_kind = speed_kinds[i];
    if (r.speed_kind == airdata::Speed::mach) {
      if (!parse_number(w.speed[i], r.speed) || r.speed < 0 || r.speed > airdata::max_mach) {
        message = "--mach " + quote(w.speed[i]) +
                  " is not allowed; allowed: a Mach number from 0 to " +
                  std::to_string(static_cast<int>(airdata::max_mach));
        return false;
      }
    } else {
      if (!option_quantity(speed_options[i], w.speed[i], airdata::Dimension::speed, r.system,
                           r.speed, message))
        return false;
      if (r.speed < 0) {
        message = std::string(speed_options[i]) + " " + quote(w.speed[i]) +
                  " is negative; allowed: a speed of 0 or more";
        return false;
      }
    }
  }
  if (!w.qnh.empty()) {
    if (!is_altitude(r.kind) || w.geopotential) {
      message = "--qnh makes the VALUEs indicated altitudes; it cannot be used with " +
                std::string(w.pressure ? "--pressure" : w.density ? "--density" : "--geopotential");
      return false;
    }
    if (!option_quantity("--qnh", w.qnh, airdata::Dimension::pressure, r.system, r.qnh, message))
      return false;
    if (airdata::pressure_altitude(r.qnh).status != airdata::Status::ok) {
      message = "--qnh " + quote(w.qnh) + " is outside the standard; allowed: a pressure the "
                "standard reaches below 86 km, from " + shortest_text(airdata::min_static_pressure()) +
                " to " + shortest_text(airdata::max_static_pressure()) + " Pa";
      return false;
    }
    r.has_qnh = true;
  }
  return true;
}

// The columns, each in its unit: as asked, else the system's (-u), else
// SI with the altitudes (and the VALUEs' own quantity) in the VALUEs' unit.
bool read_columns(const Words& w, Request& r, std::string& message) {
  std::vector<ColumnWord> asked;
  if (!read_quantities(w.quantities, asked, message)) return false;
  const auto named = [&asked](Extra e) {
    return std::any_of(asked.begin(), asked.end(),
                       [e](const ColumnWord& c) { return c.kind == &extra_column(e); });
  };
  static const Extra speeds[] = {Extra::CAS, Extra::EAS, Extra::TAS, Extra::Mach, Extra::qc, Extra::q};
  const bool any_speed = std::any_of(std::begin(speeds), std::end(speeds), named);
  if (any_speed && !r.has_speed) {
    message = "the airspeed columns (CAS, EAS, TAS, Mach, qc, q) need one airspeed; allowed: "
              "--cas, --eas, --tas or --mach V";
    return false;
  }
  // What the options add, unless the list names it already.
  if (r.has_speed && !any_speed)
    for (const Extra e : speeds) asked.push_back({&extra_column(e), nullptr});
  if (r.has_oat && !named(Extra::DA)) asked.push_back({&extra_column(Extra::DA), nullptr});

  for (const ColumnWord& c : asked) r.columns.push_back(column_for(*c.kind, c.unit, r, w.system_given));
  return true;
}

}  // namespace

CommandLine read_command_line(int argc, const char* const* argv) {
  CLI::App app{"Tables of the U.S. Standard Atmosphere, 1976, from -5 km to 1000 km.",
               "atmtable"};
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  // Unknown options are collected, so the message about them is ours.
  app.allow_extras();
  app.set_version_flag("--version", "atmtable " ATMCALC_VERSION);

  CommandLine result;
  Request& r = result.request;
  std::string refusal;  // the line of the first check that refused a word
  Words w;

  CLI::Option* in = app.add_option("--in", w.in,
                                   "Unit of bare VALUEs, of whatever kind they are: m (default), "
                                   "km, ft, FL, ...; hPa, inHg, ... with --pressure; kg/m^3, "
                                   "slug/ft^3 with --density")
                        ->type_name("UNIT")
                        ->check(explained(
                            CLI::Validator(
                                [](std::string& word) {
                                  return airdata::find_unit(word).unit != nullptr
                                             ? std::string()
                                             : std::string("unknown");
                                },
                                ""),
                            [](const std::string& word) {
                              return "unknown unit " + quote(word) +
                                     " for --in; allowed: a unit of the VALUEs' kind, " +
                                     airdata::spellings(airdata::Dimension::length) +
                                     " for altitudes";
                            },
                            refusal));
  CLI::Option* geo = app.add_flag("--geopotential", w.geopotential,
                                  "VALUEs are geopotential altitudes (default: geometric)");
  CLI::Option* pre = app.add_flag("--pressure", w.pressure,
                                  "VALUEs are pressures (Pa by default); each row is the standard "
                                  "at that pressure altitude");
  CLI::Option* den = app.add_flag("--density", w.density,
                                  "VALUEs are densities (kg/m^3 by default); each row is the "
                                  "standard at that density altitude");
  geo->excludes(pre)->excludes(den);
  pre->excludes(den);
  (void)in;
  app.add_option("-q,--quantities", w.quantities,
                 "Comma-separated columns, each with an optional :UNIT (Z:ft,T:C,p:hPa), from " +
                     all_column_names() + ", or all (the standard's " +
                     std::to_string(ussa76::quantity_count) + "; default " + default_quantities +
                     ")")
      ->type_name("LIST")
      ->check(CLI::Validator(
          [&refusal](std::string& list) {
            std::vector<ColumnWord> columns;
            return read_quantities(list, columns, refusal) ? std::string() : refusal;
          },
          ""));
  CLI::Option* system =
      app.add_option("-u,--units", r.system,
                     "Units of the columns: si, us (ft, R, lbf/ft^2, slug/ft^3, ft/s) or aviation "
                     "(ft, degC, hPa, kg/m^3, kt); without it SI, the altitudes in the VALUEs' "
                     "unit")
          ->type_name("si|us|aviation")
          ->transform(one_of<System>(
              {{"si", System::si}, {"us", System::us}, {"aviation", System::aviation}}, "units",
              "--units", "si, us, aviation", refusal));
  app.add_option("--offset", w.offset,
                 "Temperature offset in kelvin for hot and cold days, from -1000 to 1000 "
                 "(below 86 km)")
      ->type_name("K")
      ->check(explained(
          finite_number(),
          [](const std::string& word) {
            return "--offset " + quote(word) + " is not a number; allowed: a finite number of kelvin";
          },
          refusal));
  app.add_option("--oat", w.oat,
                 "The air's temperature at every row (35C, 95F, 308.15K; bare in the -u system's "
                 "unit); adds DA")
      ->type_name("T");
  app.add_option("--dewpoint", w.dewpoint, "The air's dew point, with --oat: moist air's density")
      ->type_name("T");
  CLI::Option* speeds[4];
  const char* speed_help[4] = {"Calibrated airspeed held along the rows (250kt, 120m/s)",
                               "Equivalent airspeed held along the rows",
                               "True airspeed held along the rows",
                               "Mach number held along the rows"};
  for (int i = 0; i < 4; ++i)
    speeds[i] = app.add_option(speed_options[i], w.speed[i], speed_help[i])->type_name("V");
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) speeds[i]->excludes(speeds[j]);
  app.add_option("--qnh", w.qnh,
                 "Altimeter setting (1030hPa, 29.92inHg): the VALUEs are indicated altitudes")
      ->type_name("P");
  app.add_option("-f,--format", r.format, "Output format: text (default), csv, tsv or json")
      ->type_name("FORMAT")
      ->transform(one_of<Format>({{"text", Format::text},
                                  {"csv", Format::csv},
                                  {"tsv", Format::tsv},
                                  {"json", Format::json}},
                                 "format", "--format", "text, csv, tsv, json", refusal));
  CLI::Option* header =
      app.add_option("--header", r.header,
                     "csv and tsv headers: units (default, \"T (K)\") or names (\"T\")")
          ->type_name("units|names")
          ->transform(one_of<Header>({{"units", Header::units}, {"names", Header::names}},
                                     "header", "--header", "units, names", refusal));
  app.add_option("--outside", r.outside,
                 "A row outside the standard: error (default: exit 1, nothing written), skip "
                 "(left out, counted on stderr) or blank (its input, other fields empty)")
      ->type_name("error|skip|blank")
      ->transform(one_of<Outside>(
          {{"error", Outside::error}, {"skip", Outside::skip}, {"blank", Outside::blank}},
          "choice", "--outside", "error, skip, blank", refusal));
  const auto digits_refused = [](const std::string& word) {
    return "--digits " + quote(word) + " is not allowed; allowed: a whole number from " +
           std::to_string(min_digits) + " to " + std::to_string(max_digits);
  };
  CLI::Option* digits =
      app.add_option("--digits", r.digits, "Significant digits in text tables, 1 to 17 (default 6)")
          ->type_name("N")
          ->transform(explained(whole_number(), digits_refused, refusal))
          ->check(explained(CLI::Range(min_digits, max_digits), digits_refused, refusal));
  app.add_option("VALUE", w.values,
                 "A number or an inclusive range FROM:TO:STEP (STEP < 0 counts down), with an "
                 "optional unit: 8500ft, 2.5km, FL350, 1013.25hPa, 0:35000:5000ft")
      ->type_name("VALUE");
  app.footer("Columns (json keys) and their SI units:\n" + columns_with_units() +
             "Examples:\n"
             "  atmtable 0:30000:500                 every 500 m up to 30 km\n"
             "  atmtable -q Z,T,p 0ft 35000ft        two altitudes given in feet\n"
             "  atmtable -u aviation --pressure 1013.25 850 500\n"
             "  atmtable -f csv -q all -5000:1000000:1000 > table.csv\n"
             "  atmtable -u aviation --cas 250kt FL100 FL200\n"
             "Exit status: 0 done, 1 a VALUE outside the standard or a failed write, "
             "2 a bad argument.");

  try {
    app.parse(with_leading_zeros(argc, argv));
  } catch (const CLI::Success& e) {
    // --help or --version: CLI11 composes the text; the caller writes it
    // the way it writes a table, with the same handling of a failed write.
    std::ostringstream text;
    app.exit(e, text);
    CommandLine done;
    done.outcome = CommandLine::Outcome::done;
    done.exit_status = exit_ok;
    done.text = text.str();
    done.what = e.get_name() == "CallForVersion" ? "the version" : "the help text";
    return done;
  } catch (const CLI::ValidationError& e) {
    if (!refusal.empty()) return refuse(refusal);
    return refuse(printable(e.what()) + "; see atmtable --help");
  } catch (const CLI::ExcludesError&) {
    return refuse(conflict(app));
  } catch (const CLI::ParseError& e) {
    // Such as an option without its value; CLI11's text names the option.
    return refuse(printable(e.what()) + "; see atmtable --help");
  }
  // What CLI11 could not place: unknown options, and the "--" that ended them.
  for (const std::string& extra : app.remaining()) {
    if (extra == "--") continue;
    return refuse("unknown option " + quote(extra) +
                  "; allowed: the options of atmtable --help (a VALUE after -- may "
                  "start with -)");
  }

  // What depends on two options' values rather than on their presence.
  w.system_given = system->count() > 0;
  if (digits->count() > 0 && r.format != Format::text)
    return refuse("--digits " + quote(digits->as<std::string>()) +
                  " is for text tables; csv, tsv and json always give every digit");
  if (header->count() > 0 && r.format != Format::csv && r.format != Format::tsv)
    return refuse("--header is for csv and tsv; text tables show names and units on two lines, "
                  "json keys are the names");
  if (w.geopotential) r.kind = InputKind::geopotential;
  if (w.pressure) r.kind = InputKind::pressure;
  if (w.density) r.kind = InputKind::density;

  std::string message;
  // The unit of bare VALUEs: --in; else metres for altitudes (feet with -u
  // aviation), and the system's unit for pressures and densities.
  const airdata::Unit* in_unit = nullptr;
  if (!w.in.empty()) {
    std::string why;
    in_unit = unit_for(value_dimension(r.kind), w.in, why);
    if (in_unit == nullptr)
      return refuse("--in has " + why + " (the VALUEs are " + kind_name(r.kind) + ")");
  }
  const airdata::Unit* bare = &bare_value_unit(r.kind, r.system, in_unit);
  if (!read_conditions(w, r, message)) return refuse(message);
  if (!read_values(w, r, *bare, message)) return refuse(message);
  if (!read_flight_levels(w, r, message)) return refuse(message);
  if (!read_columns(w, r, message)) return refuse(message);
  result.outcome = CommandLine::Outcome::run;
  result.exit_status = exit_ok;
  return result;
}

}  // namespace atmtable

#include "table/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <vector>

#ifndef ATMTABLE_VERSION
#error "the build defines ATMTABLE_VERSION"
#endif

namespace atmtable {

namespace {

constexpr const char* default_quantities = "Z,T,p,rho,a";

// The arguments as the user gave them, before CLI11 sees them.
struct Arguments {
  std::string in, quantities = default_quantities, units, offset, format, digits;
  bool geopotential = false, pressure = false, density = false;
  std::vector<std::string> values;
};

CommandLine refuse(std::string message, int exit_status = exit_usage) {
  CommandLine result;
  result.message = std::move(message);
  result.exit_status = exit_status;
  return result;
}

std::string all_short_names() {
  std::string names;
  for (std::size_t i = 0; i < ussa76::quantity_count; ++i) {
    if (i != 0) names += ',';
    names += ussa76::quantities()[i].short_name;
  }
  return names;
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
    if (!options_ended && word.size() > 1 && word[0] == '-' && word[1] == '.' &&
        parse_value(word).status != ValueStatus::not_a_number)
      word.insert(1, "0");
    words.push_back(std::move(word));
  }
  std::reverse(words.begin(), words.end());  // the order CLI11's parse wants
  return words;
}

// One name from a list of allowed ones; false if the word is none of them.
template <typename Enum, std::size_t N>
bool pick(const std::string& word, const char* const (&names)[N], const Enum (&values)[N],
          Enum& out) {
  for (std::size_t i = 0; i < N; ++i) {
    if (word == names[i]) {
      out = values[i];
      return true;
    }
  }
  return false;
}

bool read_quantities(const std::string& list, std::vector<ussa76::Quantity>& columns,
                     std::string& message) {
  if (list == "all") {
    for (std::size_t i = 0; i < ussa76::quantity_count; ++i)
      columns.push_back(ussa76::quantities()[i].quantity);
    return true;
  }
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string name = list.substr(start, comma - start);
    const ussa76::QuantityInfo* info = ussa76::find_quantity(name.c_str());
    if (info == nullptr) {
      message = (name.empty() ? std::string("empty quantity name") : "unknown quantity " + quote(name)) +
                " in --quantities " + quote(list) + "; allowed: a comma-separated list of " +
                all_short_names() + ", or all";
      return false;
    }
    columns.push_back(info->quantity);
    if (comma == list.size()) return true;
    start = comma + 1;
  }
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

// Turns the words into a Request, or says which word is wrong.
CommandLine check(const Arguments& args) {
  CommandLine result;
  Request& r = result.request;

  const int kinds = int{args.geopotential} + int{args.pressure} + int{args.density};
  if (kinds > 1) {
    const char* second = args.density ? "--density" : "--pressure";
    const char* first = args.geopotential ? "--geopotential" : "--pressure";
    return refuse(std::string(second) + " cannot be used with " + first +
                       "; allowed: one of --geopotential, --pressure, --density");
  }
  if (args.geopotential) r.kind = InputKind::geopotential;
  if (args.pressure) r.kind = InputKind::pressure;
  if (args.density) r.kind = InputKind::density;

  if (!args.in.empty()) {
    static const char* const names[] = {"m", "km", "ft"};
    static const LengthUnit units[] = {LengthUnit::m, LengthUnit::km, LengthUnit::ft};
    if (!pick(args.in, names, units, r.length_unit))
      return refuse("unknown unit " + quote(args.in) + " for --in; allowed: m, km, ft");
    if (args.pressure || args.density)
      return refuse(std::string("--in is for altitudes, not for ") +
                         (args.pressure ? "--pressure" : "--density") +
                         " VALUEs; allowed: --units si|us for their unit");
  }
  if (!args.units.empty()) {
    static const char* const names[] = {"si", "us"};
    static const Units units[] = {Units::si, Units::us};
    if (!pick(args.units, names, units, r.units))
      return refuse("unknown units " + quote(args.units) + " for --units; allowed: si, us");
  }
  if (!args.format.empty()) {
    static const char* const names[] = {"text", "csv", "tsv", "json"};
    static const Format formats[] = {Format::text, Format::csv, Format::tsv, Format::json};
    if (!pick(args.format, names, formats, r.format))
      return refuse("unknown format " + quote(args.format) +
                         " for --format; allowed: text, csv, tsv, json");
  }
  if (!args.digits.empty()) {
    double digits = 0;
    // The range first: converting a double beyond int's to int is undefined.
    if (!parse_number(args.digits, digits) || digits < min_digits || digits > max_digits ||
        digits != static_cast<int>(digits))
      return refuse("--digits " + quote(args.digits) + " is not allowed; allowed: " +
                         "a whole number from " + std::to_string(min_digits) + " to " +
                         std::to_string(max_digits));
    if (r.format != Format::text)
      return refuse("--digits " + quote(args.digits) +
                         " is for text tables; csv, tsv and json always give every digit");
    r.digits = static_cast<int>(digits);
  }
  if (!args.offset.empty()) {
    if (!parse_number(args.offset, r.offset))
      return refuse("--offset " + quote(args.offset) +
                         " is not a number; allowed: a finite number of kelvin");
    if (args.density && r.offset != 0)
      return refuse("--offset " + quote(args.offset) +
                         " cannot be used with --density; a density altitude is the "
                         "standard's own");
  }

  std::string message;
  if (!read_quantities(args.quantities, r.columns, message)) return refuse(message);

  if (args.values.empty())
    return refuse("no VALUE given; usage: atmtable [options] VALUE... (see --help)");
  std::uint64_t rows = 0;
  for (const std::string& word : args.values) {
    ValueWord value{word, parse_value(word)};
    if (value.range.status == ValueStatus::too_many_rows) return refuse(too_many_rows(word));
    if (value.range.status != ValueStatus::ok)
      return refuse("VALUE " + quote(word) + " " + value_problem(value.range.status));
    rows += value.range.rows;  // each at most max_rows: no overflow
    if (rows > max_rows) return refuse(too_many_rows(word));
    r.values.push_back(std::move(value));
  }
  result.outcome = CommandLine::Outcome::run;
  result.exit_status = exit_ok;
  return result;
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

std::string quote(std::string_view word) { return "'" + printable(word) + "'"; }

CommandLine read_command_line(int argc, const char* const* argv) {
  CLI::App app{"Tables of the U.S. Standard Atmosphere, 1976, from -5 km to 1000 km.",
               "atmtable"};
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  // Unknown options are collected, so the message about them is ours.
  app.allow_extras();
  app.set_version_flag("--version", "atmtable " ATMTABLE_VERSION);

  Arguments args;
  app.add_option("--in", args.in, "Unit of altitude VALUEs: m (default), km or ft")
      ->type_name("UNIT");
  app.add_flag("--geopotential", args.geopotential,
               "VALUEs are geopotential altitudes (default: geometric)");
  app.add_flag("--pressure", args.pressure,
               "VALUEs are pressures (Pa, or lbf/ft^2 with --units us); each row is the "
               "standard at that pressure altitude");
  app.add_flag("--density", args.density,
               "VALUEs are densities (kg/m^3, or slug/ft^3 with --units us); each row is the "
               "standard at that density altitude");
  app.add_option("-q,--quantities", args.quantities,
                 "Comma-separated columns from " + all_short_names() +
                     ", or all (default " + default_quantities + ")")
      ->type_name("LIST");
  app.add_option("-u,--units", args.units, "Output units: si (default) or us")
      ->type_name("si|us");
  app.add_option("--offset", args.offset,
                 "Temperature offset in kelvin for hot and cold days (below 86 km)")
      ->type_name("K");
  app.add_option("-f,--format", args.format, "Output format: text (default), csv, tsv or json")
      ->type_name("FORMAT");
  app.add_option("--digits", args.digits, "Significant digits in text tables, 1 to 17 (default 6)")
      ->type_name("N");
  app.add_option("VALUE", args.values,
                 "A number, or an inclusive range FROM:TO:STEP (STEP < 0 counts down)")
      ->type_name("VALUE");
  app.footer("Examples:\n"
             "  atmtable 0:30000:500                 every 500 m up to 30 km\n"
             "  atmtable --in ft -q Z,T,p 0 35000    two altitudes given in feet\n"
             "  atmtable -f csv -q all -5000:1000000:1000 > table.csv\n"
             "  atmtable --pressure 50000 101325     pressure altitudes\n"
             "Exit status: 0 done, 1 a VALUE outside the standard or a failed write, "
             "2 a bad argument.");

  try {
    app.parse(with_leading_zeros(argc, argv));
  } catch (const CLI::Success& e) {
    // --help or --version: CLI11 composes the text; the caller writes it
    // the way it writes a table, with the same handling of a failed write.
    std::ostringstream text;
    app.exit(e, text);
    CommandLine result;
    result.outcome = CommandLine::Outcome::done;
    result.exit_status = exit_ok;
    result.text = text.str();
    result.what = e.get_name() == "CallForVersion" ? "the version" : "the help text";
    return result;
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
  return check(args);
}

}  // namespace atmtable

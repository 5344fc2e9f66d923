#include "table/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

#ifndef ATMTABLE_VERSION
#error "the build defines ATMTABLE_VERSION"
#endif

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

// The columns a --quantities list names, in order; false at the first
// name that is none of them, with the message for it.
bool read_quantities(const std::string& list, std::vector<ussa76::Quantity>& columns,
                     std::string& message) {
  columns.clear();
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
  return std::string("--in is for altitudes, not for ") + (pressure ? "--pressure" : "--density") +
         " VALUEs; allowed: --units si|us for their unit";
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

CommandLine read_command_line(int argc, const char* const* argv) {
  CLI::App app{"Tables of the U.S. Standard Atmosphere, 1976, from -5 km to 1000 km.",
               "atmtable"};
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  // Unknown options are collected, so the message about them is ours.
  app.allow_extras();
  app.set_version_flag("--version", "atmtable " ATMTABLE_VERSION);

  CommandLine result;
  Request& r = result.request;
  std::string refusal;  // the line of the first check that refused a word
  std::string quantities = default_quantities;
  std::string offset;  // read by parse_number, as a VALUE is, once checked
  std::vector<std::string> values;
  bool geopotential = false, pressure = false, density = false;

  CLI::Option* in =
      app.add_option("--in", r.length_unit, "Unit of altitude VALUEs: m (default), km or ft")
          ->type_name("UNIT")
          ->transform(one_of<LengthUnit>(
              {{"m", LengthUnit::m}, {"km", LengthUnit::km}, {"ft", LengthUnit::ft}}, "unit",
              "--in", "m, km, ft", refusal));
  CLI::Option* geo = app.add_flag("--geopotential", geopotential,
                                  "VALUEs are geopotential altitudes (default: geometric)");
  CLI::Option* pre =
      app.add_flag("--pressure", pressure,
                   "VALUEs are pressures (Pa, or lbf/ft^2 with --units us); each row is the "
                   "standard at that pressure altitude");
  CLI::Option* den =
      app.add_flag("--density", density,
                   "VALUEs are densities (kg/m^3, or slug/ft^3 with --units us); each row is the "
                   "standard at that density altitude");
  geo->excludes(pre)->excludes(den);
  pre->excludes(den);
  in->excludes(pre)->excludes(den);
  app.add_option("-q,--quantities", quantities,
                 "Comma-separated columns from " + all_short_names() + ", or all (default " +
                     default_quantities + ")")
      ->type_name("LIST")
      ->check(CLI::Validator(
          [&refusal](std::string& list) {
            std::vector<ussa76::Quantity> columns;
            return read_quantities(list, columns, refusal) ? std::string() : refusal;
          },
          ""));
  app.add_option("-u,--units", r.units, "Output units: si (default) or us")
      ->type_name("si|us")
      ->transform(one_of<Units>({{"si", Units::si}, {"us", Units::us}}, "units", "--units",
                                "si, us", refusal));
  const std::string offset_allowed = "allowed: a finite number of kelvin";
  app.add_option("--offset", offset,
                 "Temperature offset in kelvin for hot and cold days, from -1000 to 1000 "
                 "(below 86 km)")
      ->type_name("K")
      ->check(explained(
          finite_number(),
          [&](const std::string& word) {
            return "--offset " + quote(word) + " is not a number; " + offset_allowed;
          },
          refusal));
  app.add_option("-f,--format", r.format, "Output format: text (default), csv, tsv or json")
      ->type_name("FORMAT")
      ->transform(one_of<Format>({{"text", Format::text},
                                  {"csv", Format::csv},
                                  {"tsv", Format::tsv},
                                  {"json", Format::json}},
                                 "format", "--format", "text, csv, tsv, json", refusal));
  const auto digits_refused = [](const std::string& word) {
    return "--digits " + quote(word) + " is not allowed; allowed: a whole number from " +
           std::to_string(min_digits) + " to " + std::to_string(max_digits);
  };
  CLI::Option* digits =
      app.add_option("--digits", r.digits, "Significant digits in text tables, 1 to 17 (default 6)")
          ->type_name("N")
          ->transform(explained(whole_number(), digits_refused, refusal))
          ->check(explained(CLI::Range(min_digits, max_digits), digits_refused, refusal));
  app.add_option("VALUE", values,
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
  if (digits->count() > 0 && r.format != Format::text)
    return refuse("--digits " + quote(digits->as<std::string>()) +
                  " is for text tables; csv, tsv and json always give every digit");
  if (!offset.empty()) parse_number(offset, r.offset);
  if (density && r.offset != 0)
    return refuse("--offset " + quote(offset) +
                  " cannot be used with --density; a density altitude is the standard's own");
  if (geopotential) r.kind = InputKind::geopotential;
  if (pressure) r.kind = InputKind::pressure;
  if (density) r.kind = InputKind::density;

  std::string message;
  if (!read_quantities(quantities, r.columns, message)) return refuse(message);

  if (values.empty())
    return refuse("no VALUE given; usage: atmtable [options] VALUE... (see --help)");
  std::uint64_t rows = 0;
  for (std::string& word : values) {
    ValueWord value{std::move(word), {}};
    value.range = parse_value(value.word);
    if (value.range.status == ValueStatus::too_many_rows) return refuse(too_many_rows(value.word));
    if (value.range.status != ValueStatus::ok)
      return refuse("VALUE " + quote(value.word) + " " + value_problem(value.range.status));
    rows += value.range.rows;  // each at most max_rows: no overflow
    if (rows > max_rows) return refuse(too_many_rows(value.word));
    r.values.push_back(std::move(value));
  }
  result.outcome = CommandLine::Outcome::run;
  result.exit_status = exit_ok;
  return result;
}

}  // namespace atmtable

/*
 * Turns argv into a CommandLine that holds a request to run, a finished text to print, or a
 * refusal with its message and exit status. CLI11 only sorts the words into options and values;
 * what they mean is left to read_request. Flags and VALUEs go straight into an OptionWords, while
 * options with an argument pass through local strings and reach it only if they were given. Day
 * text is read next, then the request, and the first failure ends the reading.
 */
#include "table/command_line.h"

#include "atmcalc/version.h"
#include "table/charconv.h"
#include "table/table_format.h"
#include "table/words.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <sstream>
#include <vector>

namespace atmtable {

namespace {

// Leaves outcome at its default; the paths that succeed set theirs to done or run.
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
    // The size test comes first so that word[2] exists: "-." is left alone, and "-.5:0:.5" becomes
    // "-0.5:0:.5". Only the start of a word is mended, so "-5:-.5:1" passes unchanged. An option's
    // argument is treated the same way, as in "--offset -.5".
    if (!options_ended && word.size() > 2 && word[0] == '-' && word[1] == '.' &&
        word[2] >= '0' && word[2] <= '9')
      word.insert(1, "0");
    words.push_back(std::move(word));
  }
  std::reverse(words.begin(), words.end());  // the order CLI11's parse wants
  return words;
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
    // Lines break only between entries. The 78 characters include the entry's leading space and
    // its comma, which is added before this test so that it cannot push a line over the limit.
    if (line.size() + entry.size() > 78) {
      text += line + "\n";
      line = " ";
    }
    line += entry;
  }
  return text + line + "\n";
}

}  // namespace

CommandLine read_command_line(int argc, const char* const* argv) {
  CLI::App app{"Tables of the U.S. Standard Atmosphere, 1976, from -5 km to 1000 km.",
               "atmtable"};
  // This must precede the options, as CLI11 copies the defaults into each option when it is added.
  // A repeated option then takes its last word: "--digits 4 --digits 8" gives 8 instead of an
  // error.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  // Unknown options are collected, so the message about them is ours.
  app.allow_extras();
  app.set_version_flag("--version", "atmtable " ATMCALC_VERSION);

  // CLI11 collects the words; read_request (the table library's, which the
  // page and the fuzz targets call too) reads and checks them.
  OptionWords w;
  // CLI11 holds references to these strings and fills them during parse, so they must stay in
  // scope until then.
  std::string in, quantities, units, offset, oat, dewpoint, qnh, format, header, outside, digits;
  std::string day, elevation;
  std::string speed[4];

  // The app owns its options. The pointers are kept to declare exclusions and, after parsing, to
  // ask whether an option was given.
  CLI::Option* in_option =
      app.add_option("--in", in,
                     "Unit of bare VALUEs, of whatever kind they are: m (default; ft with -u us "
                     "or aviation), km, ft, FL, ...; hPa, inHg, ... with --pressure; kg/m^3, "
                     "slug/ft^3 with --density")
          ->type_name("UNIT");
  CLI::Option* gmt = app.add_flag("--geometric", w.geometric,
                                  "VALUEs are geometric altitudes, as by default; with --qnh they "
                                  "are then where the altimeter is read (IA), not what it reads");
  CLI::Option* geo = app.add_flag("--geopotential", w.geopotential,
                                  "VALUEs are geopotential altitudes (default: geometric)");
  CLI::Option* pre = app.add_flag("--pressure", w.pressure,
                                  "VALUEs are pressures (Pa by default); each row is the standard "
                                  "at that pressure altitude");
  CLI::Option* den = app.add_flag("--density", w.density,
                                  "VALUEs are densities (kg/m^3 by default); each row is where "
                                  "the day (the standard, or --offset's) has that density");
  // CLI11 applies an exclusion in both directions, so naming each pair once is enough: three, two
  // and one make the six pairs of four flags.
  gmt->excludes(geo)->excludes(pre)->excludes(den);
  geo->excludes(pre)->excludes(den);
  pre->excludes(den);
  CLI::Option* quantities_option =
      app.add_option("-q,--quantities", quantities,
                     "Comma-separated columns, each with an optional :UNIT (Z:ft,T:C,p:hPa,H:FL), "
                     "from " + all_column_names() + ", or all (the standard's " +
                         std::to_string(ussa76::quantity_count) + "; default " +
                         default_quantities + ")")
          ->type_name("LIST");
  CLI::Option* units_option =
      app.add_option("-u,--units", units,
                     "Units of the columns and of bare numbers: si, us (ft, R, lbf/ft^2, "
                     "slug/ft^3, ft/s) or aviation (ft, degC, hPa, kg/m^3, kt); without it SI, "
                     "the altitudes in the VALUEs' unit")
          ->type_name("si|us|aviation");
  CLI::Option* offset_option =
      app.add_option("--offset", offset,
                     "Temperature offset for hot and cold days, from -1000 to 1000 K (below "
                     "86 km): bare in K, or with a unit of difference (27F is 15 K, 15C)")
          ->type_name("DT");
  CLI::Option* oat_option =
      app.add_option("--oat", oat,
                     "The air's temperature at every row (35C, 95F, 308.15K; bare in the -u "
                     "system's unit, 150 to 350 K); adds DA")
          ->type_name("T");
  CLI::Option* dewpoint_option =
      app.add_option("--dewpoint", dewpoint, "The air's dew point, with --oat: moist air's density")
          ->type_name("T");
  // speeds, speed, speed_help, speed_options and w.speed share one index, so a change of order
  // must be made in all of them or a speed would be read under another's name.
  CLI::Option* speeds[4];
  const char* speed_help[4] = {"Calibrated airspeed held along the rows (250kt, 120m/s)",
                               "Equivalent airspeed held along the rows",
                               "True airspeed held along the rows",
                               "Mach number held along the rows"};
  for (int i = 0; i < 4; ++i)
    speeds[i] = app.add_option(speed_options[i], speed[i], speed_help[i])->type_name("V");
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) speeds[i]->excludes(speeds[j]);
  CLI::Option* qnh_option =
      app.add_option("--qnh", qnh,
                     "Altimeter setting (1030hPa, 29.92inHg; bare in the -u system's unit, 850 to "
                     "1100 hPa): adds IA, what the altimeter reads at each row; altitude VALUEs "
                     "of the default kind are then indicated altitudes")
          ->type_name("P");
  CLI::Option* day_option =
      app.add_option("--day", day,
                     "A day of its own temperature profile: a csv file whose headings name each "
                     "column with its unit (H (ft),T (degC),Td (degC) or Z (m),T (K)), the "
                     "points in increasing altitude; an optional p column's first row is the "
                     "pressure at the first point (else 101325 Pa at sea level)")
          ->type_name("FILE");
  app.add_flag("--hydrostatic", w.hydrostatic,
               "With --offset: the pressure carried from 101325 Pa at sea level through the "
               "offset temperatures (a real hot or cold day), not held at the standard's; on "
               "such a day and on a --day, --pressure VALUEs and flight levels (FL) are where the "
               "day has their pressure");
  CLI::Option* elevation_option =
      app.add_option("--elevation", elevation,
                     "With --qnh: the station's elevation (geopotential, bare in the -u "
                     "system's unit); the VALUEs are indicated altitudes and TA their true "
                     "altitude on the day (the --offset's, --hydrostatic's or --day's)")
          ->type_name("E");
  // type_name only labels the help and checks nothing. A word such as xml therefore passes CLI11,
  // and judging it falls to read_request, as it does for the other options kept as strings.
  CLI::Option* format_option =
      app.add_option("-f,--format", format, "Output format: text (default), csv, tsv or json")
          ->type_name("FORMAT");
  CLI::Option* header_option =
      app.add_option("--header", header,
                     "csv and tsv headers: units (default, \"T (K)\") or names (\"T\")")
          ->type_name("units|names");
  CLI::Option* outside_option =
      app.add_option("--outside", outside,
                     "A row outside the standard, or one a column has no value at: error "
                     "(default: exit 1, nothing written), skip (left out, counted on stderr) or "
                     "blank (its input, other fields empty)")
          ->type_name("error|skip|blank");
  CLI::Option* digits_option =
      app.add_option("--digits", digits, "Significant digits in text tables, 1 to 17 (default 6)")
          ->type_name("N");
  // A name without dashes makes this positional, gathering the words that belong to no option. It
  // is not marked as required, so a command line with no VALUE gets through parse and is left to
  // read_request.
  app.add_option("VALUE", w.values,
                 "A number or an inclusive range FROM:TO:STEP (STEP < 0 counts down), with an "
                 "optional unit: 8500ft, 2.5 km, FL350, 1013.25hPa, 0:35000:5000ft")
      ->type_name("VALUE");
  // The footer has to be in place before parse, which is where --help is raised; the handler then
  // composes its text from the app.
  app.footer("Columns (json keys) and their SI units:\n" + columns_with_units() +
             "Examples:\n"
             "  atmtable 0:30000:500                 every 500 m up to 30 km\n"
             "  atmtable -q Z,T,p 0ft 35000ft        two altitudes given in feet\n"
             "  atmtable -u aviation --pressure 1013.25 850 500\n"
             "  atmtable -f csv -q all -5000:1000000:1000 > table.csv\n"
             "  atmtable -u aviation --cas 250kt FL100 FL200\n"
             "  atmtable -u aviation --qnh 1003 -q H,IA FL50 FL100\n"
             "  atmtable -u aviation --offset -20 --qnh 1013 --elevation 2000 3000:9000:1000\n"
             "  atmtable --offset 15 --hydrostatic --pressure 500hPa\n"
             "Exit status: 0 done, 1 a row outside the standard (or without a value in a "
             "column) or a failed write, 2 a bad argument.");

  // The order of the handlers matters: Success and ExcludesError both derive from ParseError, and
  // the first handler that matches is taken. With ParseError in front, --help would end as a
  // refusal.
  try {
    app.parse(with_leading_zeros(argc, argv));
  } catch (const CLI::Success& e) {
    // --help or --version: CLI11 composes the text; the caller writes it
    // the way it writes a table, with the same handling of a failed write.
    std::ostringstream text;
    // The text goes to the string stream instead of standard output. The status that exit returns
    // is dropped, as this path sets its own.
    app.exit(e, text);
    CommandLine done;
    done.outcome = CommandLine::Outcome::done;
    done.exit_status = exit_ok;
    done.text = text.str();
    done.what = e.get_name() == "CallForVersion" ? "the version" : "the help text";
    return done;
  } catch (const CLI::ExcludesError&) {
    // Only which options were given matters here, so a fresh OptionWords is filled from CLI11's
    // counts. A speed's empty string marks it as present; its value plays no part in the message.
    OptionWords given;
    given.geometric = app.count("--geometric") > 0;
    given.geopotential = app.count("--geopotential") > 0;
    given.pressure = app.count("--pressure") > 0;
    given.density = app.count("--density") > 0;
    for (int i = 0; i < 4; ++i)
      if (app.count(speed_options[i]) > 0) given.speed[i] = "";
    const std::string message = exclusion(given);
    // An empty message means exclusion found no clash it can name among these options, and the
    // general sentence stands in so that the refusal still says something.
    return refuse(message.empty() ? "options that exclude each other; see atmtable --help"
                                  : message);
  } catch (const CLI::ParseError& e) {
    // Such as an option without its value; CLI11's text names the option.
    return refuse(printable(e.what()) + "; see atmtable --help");
  }
  // What CLI11 could not place: unknown options, and the "--" that ended them.
  for (const std::string& extra : app.remaining()) {
    if (extra == "--") continue;
    // Returning inside the loop means one unknown option is reported per run, even when several
    // were typed.
    return refuse("unknown option " + quote(extra) +
                  "; allowed: the options of atmtable --help (a VALUE after -- may "
                  "start with -)");
  }
  // Keeps an option that was left out apart from one given an empty word: the first leaves the
  // slot without a value, the second stores an empty string. The word is moved out, so each string
  // can be taken only once.
  const auto take = [](const CLI::Option* option, std::string& word,
                       std::optional<std::string>& slot) {
    if (option->count() > 0) slot = std::move(word);
  };
  take(in_option, in, w.in);
  take(quantities_option, quantities, w.quantities);
  take(units_option, units, w.units);
  take(offset_option, offset, w.offset);
  take(oat_option, oat, w.oat);
  take(dewpoint_option, dewpoint, w.dewpoint);
  take(qnh_option, qnh, w.qnh);
  take(format_option, format, w.format);
  take(header_option, header, w.header);
  take(outside_option, outside, w.outside);
  take(digits_option, digits, w.digits);
  for (int i = 0; i < 4; ++i) take(speeds[i], speed[i], w.speed[i]);
  take(day_option, day, w.day);
  take(elevation_option, elevation, w.elevation);

  std::string unread;
  // This comes after the takes because it works from w, where the day's word has just been put. On
  // failure, unread carries the reason and read_request is not called.
  if (!read_day_text(w, unread)) return refuse(unread);
  RequestReading read = read_request(w);
  if (!read.ok) return refuse(read.message);
  CommandLine result;
  result.request = std::move(read.request);
  // Run is set nowhere else in this function, so a caller that finds it has a request read_request
  // accepted.
  result.outcome = CommandLine::Outcome::run;
  result.exit_status = exit_ok;
  return result;
}

}  // namespace atmtable

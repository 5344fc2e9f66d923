// atmtable's option words read into a checked Request, free of CLI11: the
// program gives it what CLI11 collected, the page's export and the fuzz
// targets give it the very words of a command line. A bad word gives one
// line that names it and says what is allowed.
#ifndef TABLE_REQUEST_READING_H
#define TABLE_REQUEST_READING_H

#include "table/request.h"

#include <optional>
#include <string>
#include <vector>

namespace atmtable {

// Exit statuses, as the manual gives them.
constexpr int exit_ok = 0;
constexpr int exit_failure = 1;  // a row the table cannot show, a failed write
constexpr int exit_usage = 2;

// The airspeed options, in airdata::Speed's order.
constexpr const char* speed_options[4] = {"--cas", "--eas", "--tas", "--mach"};

// Each option's word as given (nullopt: not given; an empty word is given
// and refused), the flags, and the VALUEs.
struct OptionWords {
  std::optional<std::string> in, quantities, units, offset, oat, dewpoint, qnh, format, header,
      outside, digits;
  // --day FILE's name and the file's text (read by the program, or given by
  // a face that has it), --elevation, and --hydrostatic.
  std::optional<std::string> day, day_text, elevation;
  bool hydrostatic = false;
  std::optional<std::string> speed[4];  // --cas, --eas, --tas, --mach
  // --geometric states the default kind, so that with --qnh the VALUEs are
  // where the altimeter is read rather than what it reads.
  bool geometric = false, geopotential = false, pressure = false, density = false;
  std::vector<std::string> values;
};

struct RequestReading {
  bool ok = false;
  Request request;
  std::string message;  // when not ok: one line, no newline (exit_usage)
};

RequestReading read_request(const OptionWords& words);

// Two options that exclude each other ("--density cannot be used with
// --pressure; ..."), or "" when none do.
std::string exclusion(const OptionWords& words);

// The words of a command line after the program's name into OptionWords:
// "--name VALUE" or "--name=VALUE", -q, -u, -f with the next word, the
// flags, "--" ending the options, and VALUEs (a word starting with '-'
// followed by a digit or '.' is a VALUE, as the program takes it). The last
// of a repeated option counts. --help and --version are no table's words.
// The --day file's text, read from its name into `words.day_text`; false
// with a message naming the file when it cannot be read.
bool read_day_text(OptionWords& words, std::string& message);

struct WordsReading {
  bool ok = false;
  OptionWords words;
  std::string message;
};
WordsReading read_option_words(const std::vector<std::string>& words);

// The words read and the request checked: what a face without CLI11 runs.
RequestReading read_command_words(const std::vector<std::string>& words);

// The default of --quantities.
constexpr const char* default_quantities = "Z,T,p,rho,a";

// "Z,H,T,..." for messages and --help.
std::string all_column_names();

}  // namespace atmtable

#endif  // TABLE_REQUEST_READING_H

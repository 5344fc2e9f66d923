// The printed reference values of the 1976 standard (data/*.csv) and how a
// computed value is judged against one: below 86 km within one unit of the
// last printed digit (the tables truncate some pressures); from 86 km within
// 2e-4 relative, the numerical noise of the 1976 upper-atmosphere
// computation, or within half a unit of the last printed digit (the value
// rounds to the printed one) where fewer digits were printed than 2e-4
// resolves.
//
// Shared by the reference test and the agreement-table program.
#ifndef TESTS_USSA76_REFERENCE_VALUES_H
#define TESTS_USSA76_REFERENCE_VALUES_H

#include <string>
#include <vector>

namespace ussa76_test {

struct ReferenceRow {
  std::string file;        // which data file, for messages
  int line = 0;            // its line number
  std::string source;      // which printing
  char alt_kind = 'Z';     // 'Z' geometric, 'H' geopotential
  double altitude = 0;     // m or m'
  std::string quantity;    // the library's short name: T, p, rho, M, a, mu, Z, H, ...
  std::string value_text;  // as printed
  double value = 0;
  int sig_digits = 0;
  std::string convention;  // "tables": below 86 km T is TM and M is M0
  std::string side;        // "below": the lower atmosphere's limit at that altitude
  std::string note;
};

// Every row of the data files in `dir` (printed_tables.csv,
// printed_boundaries.csv); a file that cannot be read gives no rows.
std::vector<ReferenceRow> load_reference_rows(const std::string& dir);

struct Judgement {
  bool evaluated = false;  // false: the quantity name is unknown
  bool upper = false;      // from 86 km: the 2e-4 band
  double computed = 0;
  double relative_difference = 0;  // |computed - printed| / |printed|
  double digit_units = 0;          // |computed - printed| in units of the last printed digit
  bool agrees = false;
};

Judgement judge(const ReferenceRow& row);

// "T at Z 85000 (printed_tables.csv:58)"
std::string describe(const ReferenceRow& row);

}  // namespace ussa76_test

#endif  // TESTS_USSA76_REFERENCE_VALUES_H

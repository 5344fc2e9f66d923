// Reading the reference files and judging computed values against them.
#include "tests/ussa76/reference_values.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ussa76/ussa76.h"

namespace ussa76_test {
namespace {

constexpr double upper_band = 2e-4;     // relative, from 86 km
constexpr double upper_boundary = 86000.0;  // m
constexpr double molar_ratio_start = 80000.0;  // below this M = M0 and T = TM

// The standard's sea-level molecular weight and Sutherland's law, for the
// printed tables' convention (T = TM) in 80-86 km.
constexpr double M0 = 28.9644;
constexpr double beta = 1.458e-6;
constexpr double S = 110.4;

// Splits one CSV line; a field in double quotes may hold commas.
std::vector<std::string> split_csv(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

void load_file(const std::string& dir, const std::string& name, std::vector<ReferenceRow>* rows) {
  std::ifstream in(dir + "/" + name);
  std::string line;
  int number = 0;
  bool header_seen = false;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    if (!header_seen) {  // source,alt_kind,alt_m,quantity,value,sig_digits,convention,side,note
      header_seen = true;
      continue;
    }
    const std::vector<std::string> f = split_csv(line);
    if (f.size() < 9) continue;
    ReferenceRow r;
    r.file = name;
    r.line = number;
    r.source = f[0];
    r.alt_kind = f[1].empty() ? '?' : f[1][0];
    r.altitude = std::strtod(f[2].c_str(), nullptr);
    r.quantity = f[3];
    r.value_text = f[4];
    r.value = std::strtod(f[4].c_str(), nullptr);
    r.sig_digits = std::atoi(f[5].c_str());
    r.convention = f[6];
    r.side = f[7];
    r.note = f[8];
    rows->push_back(r);
  }
}

// The quantity of a state under a row's name, the library's short name;
// false for an unknown name.
bool pick(const ussa76::State& s, const std::string& q, double* out) {
  const ussa76::QuantityInfo* info = ussa76::find_quantity(q.c_str());
  if (info == nullptr) return false;
  *out = s.*info->field;
  return true;
}

// The printed tables below 86 km list TM as T, M0 as M, and the transport
// quantities of T = TM. Only 80-86 km differs from the kinetic values; the
// quantities named here are the ones the files print there.
bool pick_tables_convention(const ussa76::State& s, const std::string& q, double* out) {
  if (s.geometric_altitude < molar_ratio_start) return pick(s, q, out);
  const double tm = s.molecular_temperature;
  if (q == "T") {
    *out = tm;
  } else if (q == "M") {
    *out = M0;
  } else if (q == "mu") {
    *out = beta * std::pow(tm, 1.5) / (tm + S);
  } else if (q == "p" || q == "rho" || q == "a" || q == "TM" || q == "Z" || q == "H") {
    return pick(s, q, out);  // the same in both conventions
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::vector<ReferenceRow> load_reference_rows(const std::string& dir) {
  std::vector<ReferenceRow> rows;
  load_file(dir, "printed_tables.csv", &rows);
  load_file(dir, "printed_boundaries.csv", &rows);
  return rows;
}

Judgement judge(const ReferenceRow& row) {
  double altitude = row.altitude;
  if (row.side == "below") altitude = std::nextafter(altitude, -HUGE_VAL);
  const ussa76::State s =
      row.alt_kind == 'H' ? ussa76::at_geopotential(altitude) : ussa76::at_geometric(altitude);
  Judgement j;
  j.upper = s.geometric_altitude >= upper_boundary;
  const bool tables = row.convention == "tables" && !j.upper;
  j.evaluated = tables ? pick_tables_convention(s, row.quantity, &j.computed)
                       : pick(s, row.quantity, &j.computed);
  if (!j.evaluated) return j;
  const double difference = std::fabs(j.computed - row.value);
  const double unit =
      std::pow(10.0, std::floor(std::log10(std::fabs(row.value))) - row.sig_digits + 1);
  j.relative_difference = difference / std::fabs(row.value);
  j.digit_units = difference / unit;
  j.agrees = j.upper ? (j.relative_difference <= upper_band || j.digit_units <= 0.5)
                     : j.digit_units <= 1.0;
  return j;
}

std::string describe(const ReferenceRow& row) {
  std::ostringstream s;
  s << row.quantity << " at " << row.alt_kind << " " << row.altitude
    << (row.side.empty() ? "" : " (" + row.side + ")") << " printed " << row.value_text << " ("
    << row.file << ":" << row.line << ")";
  return s.str();
}

}  // namespace ussa76_test

// The table of typed inputs every face reads (tests/data/typed_inputs.csv):
// each text with its dimension and bare unit, and what it must read as.
// Lines starting with '#' are comments; every field is in double quotes,
// with no quote inside.
#ifndef TESTS_AIRDATA_TYPED_INPUTS_H
#define TESTS_AIRDATA_TYPED_INPUTS_H

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#ifndef TYPED_INPUTS_CSV
#error "the build defines TYPED_INPUTS_CSV, the table's path"
#endif

namespace airdata_test {

struct TypedInput {
  std::string text, dimension, bare_unit, expected, unit;
  int line = 0;
};

inline std::vector<std::string> quoted_fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] != '"') throw std::runtime_error("unquoted field: " + line);
    const std::size_t end = line.find('"', i + 1);
    if (end == std::string::npos) throw std::runtime_error("unterminated field: " + line);
    fields.push_back(line.substr(i + 1, end - i - 1));
    i = end + 1;
    if (i < line.size() && line[i] == ',') ++i;
  }
  return fields;
}

inline std::vector<TypedInput> typed_inputs() {
  std::ifstream in(TYPED_INPUTS_CSV);
  if (!in) throw std::runtime_error("cannot open " TYPED_INPUTS_CSV);
  std::vector<TypedInput> rows;
  std::string line;
  bool header = true;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    if (header) {
      header = false;
      continue;
    }
    const std::vector<std::string> f = quoted_fields(line);
    if (f.size() != 5) throw std::runtime_error("not five fields: " + line);
    rows.push_back({f[0], f[1], f[2], f[3], f[4], number});
  }
  return rows;
}

}  // namespace airdata_test

#endif  // TESTS_AIRDATA_TYPED_INPUTS_H

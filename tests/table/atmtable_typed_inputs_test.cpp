// The table of typed inputs every face reads (tests/data/typed_inputs.csv),
// as atmtable reads them: a length as a VALUE (its bare unit --in), a
// pressure or density as a VALUE of --pressure or --density, a temperature
// as --oat, a speed as --tas and a temperature difference as --offset (bare
// units by -u). Each must give the table's SI value, or be refused for the
// table's reason. Read through read_request, the table library's entry
// that atmtable, the page's export and the fuzz targets share.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "table/request_reading.h"
#include "tests/airdata/typed_inputs.h"

namespace {

using atmtable::OptionWords;

// The -u system whose unit of a dimension is `bare`, or nullptr.
const char* system_for(const std::string& bare, const char* si, const char* us,
                       const char* aviation) {
  if (bare == si) return "si";
  if (bare == us) return "us";
  if (bare == aviation) return "aviation";
  return nullptr;
}

// The phrase of atmtable's message for each refusal of the grammar.
const char* phrase_of(const std::string& status) {
  if (status == "empty") return "is empty";
  if (status == "not_a_number") return "is not a number";
  if (status == "unknown_unit") return "unknown unit";
  if (status == "wrong_dimension") return ", not of ";
  if (status == "out_of_range") return "is beyond the largest double";
  return nullptr;
}

struct Reading {
  bool applies = false;  // atmtable has a place for this row
  atmtable::RequestReading read;
  double value = 0;  // SI, when read
  const airdata::Unit* unit = nullptr;
};

Reading read_row(const airdata_test::TypedInput& row) {
  Reading r;
  OptionWords w;
  const std::string& d = row.dimension;
  const char* system = nullptr;
  if (d == "length" || d == "pressure" || d == "density") {
    if (row.bare_unit.empty()) return r;
    w.in = row.bare_unit;
    w.pressure = d == "pressure";
    w.density = d == "density";
    w.values = {row.text};
  } else if (d == "temperature") {
    system = system_for(row.bare_unit, "K", "degR", "degC");
    if (system == nullptr) return r;
    w.oat = row.text;
    w.values = {"0"};
  } else if (d == "speed") {
    system = system_for(row.bare_unit, "m/s", "ft/s", "kt");
    if (system == nullptr) return r;
    w.speed[2] = row.text;  // --tas
    w.values = {"0"};
  } else if (d == "temperature_difference") {
    if (row.bare_unit != "K") return r;  // --offset is bare in K in every system
    w.offset = row.text;
    w.values = {"0"};
  } else {
    return r;
  }
  if (system != nullptr) w.units = system;
  r.applies = true;
  r.read = atmtable::read_request(w);
  if (!r.read.ok) return r;
  const atmtable::Request& q = r.read.request;
  if (d == "temperature") {
    r.value = q.oat;
  } else if (d == "speed") {
    r.value = q.speed;
  } else if (d == "temperature_difference") {
    r.value = q.offset;
  } else {
    const atmtable::ValueWord& v = q.values.front();
    r.unit = v.unit;
    r.value = airdata::to_si(*v.unit, atmtable::value_at(v.range, 0));
  }
  return r;
}

bool is_number(const std::string& text) {
  char* end = nullptr;
  std::strtod(text.c_str(), &end);
  return !text.empty() && *end == '\0';
}

TEST(AtmtableTypedInputs, TheTableOfTypedInputs) {
  int read = 0;
  for (const auto& row : airdata_test::typed_inputs()) {
    SCOPED_TRACE(testing::Message() << "line " << row.line << ": '" << row.text << "' as "
                                    << row.dimension << ", bare " << row.bare_unit);
    const Reading r = read_row(row);
    if (!r.applies) continue;
    ++read;
    if (is_number(row.expected)) {
      ASSERT_TRUE(r.read.ok) << r.read.message;
      const double expected = std::strtod(row.expected.c_str(), nullptr);
      EXPECT_NEAR(r.value, expected, 4e-16 * std::fabs(expected));
      if (r.unit != nullptr) {
        EXPECT_EQ(r.unit->symbol, row.unit);
      }
    } else {
      ASSERT_FALSE(r.read.ok);
      const char* phrase = phrase_of(row.expected);
      ASSERT_NE(phrase, nullptr) << row.expected;
      EXPECT_NE(r.read.message.find(phrase), std::string::npos) << r.read.message;
    }
  }
  EXPECT_GT(read, 80);
}

}  // namespace

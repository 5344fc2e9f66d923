// Plausible values: a bare number read in the face's unit that no air on
// Earth has is refused, naming the unit it was read in and one in which it
// makes sense; a value typed with its unit is taken as typed.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "allocation_count.h"
#include "tests/airdata/support.h"

namespace {

using airdata::Dimension;
using airdata::Meaning;
using airdata::Plausibility;

struct Case {
  Meaning meaning;
  const char* text;
  const char* bare;  // spelling of the unit a bare number is read in
  Plausibility status;
  const char* message;
};

constexpr Meaning setting = Meaning::altimeter_setting;
constexpr Meaning air = Meaning::air_temperature;
constexpr Meaning dew = Meaning::dewpoint;
constexpr Plausibility ok = Plausibility::plausible;
constexpr Plausibility bad = Plausibility::implausible;

const Case cases[] = {
    {setting, "1003", "Pa", bad,
     "1003 Pa is not an altimeter setting (850 to 1100 hPa); did you mean 1003hPa?"},
    {setting, "29.92", "hPa", bad,
     "29.92 hPa is not an altimeter setting (850 to 1100 hPa); did you mean 29.92inHg?"},
    {setting, "29.92", "lbf/ft^2", bad,
     "29.92 lbf/ft^2 is not an altimeter setting (850 to 1100 hPa); did you mean 29.92inHg?"},
    {setting, "30.12", "hPa", bad,
     "30.12 hPa is not an altimeter setting (850 to 1100 hPa); did you mean 30.12inHg?"},
    {setting, "760", "hPa", bad,
     "760 hPa is not an altimeter setting (850 to 1100 hPa); did you mean 760mmHg?"},
    {setting, "101.3", "hPa", bad,
     "101.3 hPa is not an altimeter setting (850 to 1100 hPa); did you mean 101.3kPa?"},
    {setting, "5", "Pa", bad, "5 Pa is not an altimeter setting (850 to 1100 hPa)"},
    // The ends are plausible, a step beyond them not.
    {setting, "850", "hPa", ok, ""},
    {setting, "1100", "hPa", ok, ""},
    {setting, "849.99", "hPa", bad,
     "849.99 hPa is not an altimeter setting (850 to 1100 hPa)"},
    {setting, "1013.25", "hPa", ok, ""},
    {setting, "1003Pa", "Pa", ok, ""},  // typed with its unit: taken as typed
    {setting, "29.92inHg", "hPa", ok, ""},
    {air, "32", "K", bad, "32 K is not an air temperature (150 to 350 K); did you mean 32C?"},
    {air, "32", "degR", bad,
     "32 degR is not an air temperature (150 to 350 K); did you mean 32C?"},
    {air, "80", "degR", bad,
     "80 degR is not an air temperature (150 to 350 K); did you mean 80F?"},
    {air, "\xe2\x88\x92" "150", "degC", bad,
     "\xe2\x88\x92" "150 degC is not an air temperature (150 to 350 K); did you mean "
     "\xe2\x88\x92" "150F?"},
    {air, "150", "K", ok, ""},
    {air, "350", "K", ok, ""},
    {air, "350.01", "K", bad,
     "350.01 K is not an air temperature (150 to 350 K); did you mean 350.01R?"},
    {air, "32C", "K", ok, ""},
    {air, "1K", "K", ok, ""},  // typed: the relations decide
    {air, "15", "degC", ok, ""},
    {dew, "15", "K", bad, "15 K is not a dew point (150 to 350 K); did you mean 15C?"},
    {dew, "-60", "degC", ok, ""},
};

TEST(AirdataPlausible, BareNumbersOutsideWhatAirHas) {
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << airdata::to_string(c.meaning) << " '" << c.text
                                    << "', bare " << c.bare);
    const Dimension d =
        c.meaning == setting ? Dimension::pressure : Dimension::temperature;
    const airdata::QuantityText q = airdata::read_quantity(c.text, d, std::string_view(c.bare));
    ASSERT_EQ(q.status, airdata::ReadStatus::ok);
    const airdata::PlausibilityCheck check = airdata::check_plausible(c.meaning, c.text, q);
    EXPECT_STREQ(airdata::to_string(check.status), airdata::to_string(c.status));
    char text[airdata::max_message_size];
    const std::size_t n = airdata::message(check, text, sizeof text);
    EXPECT_EQ(std::string(text), c.message);
    EXPECT_EQ(n, std::strlen(c.message));
  }
}

// A text that was not read is not judged.
TEST(AirdataPlausible, NothingReadIsNotJudged) {
  const auto q = airdata::read_quantity("abc", Dimension::pressure, std::string_view("Pa"));
  const auto check = airdata::check_plausible(setting, "abc", q);
  EXPECT_EQ(check.status, Plausibility::not_read);
  char text[8] = "x";
  EXPECT_EQ(airdata::message(check, text, sizeof text), 0u);
  EXPECT_STREQ(text, "");
  // Even a buffer of one byte is left terminated.
  char one[1] = {'x'};
  EXPECT_EQ(airdata::message(check, one, sizeof one), 0u);
  EXPECT_EQ(one[0], '\0');
  // A temperature judged as a setting is not read either.
  const auto t = airdata::read_quantity("300", Dimension::temperature, std::string_view("K"));
  EXPECT_EQ(airdata::check_plausible(setting, "300", t).status, Plausibility::not_read);
}

// A message cut by a small buffer stays terminated and reports its length.
TEST(AirdataPlausible, SmallBuffers) {
  const auto q = airdata::read_quantity("1003", Dimension::pressure, std::string_view("Pa"));
  const auto check = airdata::check_plausible(setting, "1003", q);
  const std::string whole =
      "1003 Pa is not an altimeter setting (850 to 1100 hPa); did you mean 1003hPa?";
  for (std::size_t size : {std::size_t{1}, std::size_t{10}, std::size_t{60}, whole.size(),
                           whole.size() + 1}) {
    SCOPED_TRACE(size);
    char text[128];
    std::memset(text, '#', sizeof text);
    EXPECT_EQ(airdata::message(check, text, size), whole.size());
    EXPECT_EQ(std::string(text), whole.substr(0, size - 1));
    EXPECT_EQ(text[size], '#');
  }
  EXPECT_EQ(airdata::message(check, nullptr, 0), whole.size());
}

}  // namespace

namespace {

// Reading, judging and every message write into the caller's memory only.
TEST(AirdataPlausible, ReadingAndMessagesAllocateNothing) {
  (void)airdata::functions();  // made once, at first use
  const long before = test_support::allocation_count();
  std::size_t total = 0;
  char text[airdata::max_message_size];
  for (const char* typed : {"1003", "29.92", "32", "FL350", "-40 \xc2\xb0" "F", "abc"}) {
    const auto q = airdata::read_quantity(typed, Dimension::pressure, std::string_view("Pa"));
    total += airdata::message(airdata::check_plausible(Meaning::altimeter_setting, typed, q),
                              text, sizeof text);
    total += airdata::message(q.status, Dimension::pressure, text, sizeof text);
  }
  total += airdata::message(airdata::Status::out_of_range, text, sizeof text);
  total += airdata::find_function("airspeeds")->argument_count;
  EXPECT_EQ(test_support::allocation_count(), before);
  EXPECT_GT(total, 0u);
}

}  // namespace

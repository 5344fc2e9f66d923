// One catalogue of statuses and messages: every status of ussa76 and
// airdata has a stable snake_case name and a sentence, the limits in the
// sentences are the constants', and a value cast from outside an
// enumeration still gets text.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>

#include "tests/airdata/support.h"
#include "ussa76/ussa76.h"

namespace {

// Checks the text given for the enumerations of two libraries, driven by a table that hides each
// enumeration behind callables taking a plain int. One loop walks that table, casting each index
// to its enumeration, and applies the same rules to names and, where there are any, to messages.
// The tests after it pin exact names, the limits quoted in sentences and how a message is cut to a
// short buffer. The table's counts decide which index is treated as outside an enumeration, so
// they must match the enumerators.
bool snake_case(const std::string& name) {
  if (name.empty() || name.front() == '_' || name.back() == '_') return false;
  // Digits and capitals fail, while a doubled underscore inside the name passes.
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || c == '_')) return false;
  return true;
}

struct Enumeration {
  const char* what;
  std::size_t count;
  std::function<const char*(int)> name;
  // An empty std::function tests false, which is how the loop knows to skip the message checks for
  // entries ending in {}.
  std::function<std::size_t(int, char*, std::size_t)> message;  // empty: none
};

const Enumeration enumerations[] = {
    {"ussa76::Status", ussa76::status_count,
     [](int k) { return ussa76::to_string(static_cast<ussa76::Status>(k)); },
     [](int k, char* b, std::size_t n) {
       return ussa76::message(static_cast<ussa76::Status>(k), b, n);
     }},
    {"airdata::Status", airdata::status_count,
     [](int k) { return airdata::to_string(static_cast<airdata::Status>(k)); },
     [](int k, char* b, std::size_t n) {
       return airdata::message(static_cast<airdata::Status>(k), b, n);
     }},
    {"ussa76::DayStatus", ussa76::day_status_count,
     [](int k) { return ussa76::to_string(static_cast<ussa76::DayStatus>(k)); },
     [](int k, char* b, std::size_t n) {
       return ussa76::message(static_cast<ussa76::DayStatus>(k), b, n);
     }},
    {"airdata::UnitStatus", airdata::unit_status_count,
     [](int k) { return airdata::to_string(static_cast<airdata::UnitStatus>(k)); },
     [](int k, char* b, std::size_t n) {
       return airdata::message(static_cast<airdata::UnitStatus>(k), b, n);
     }},
    {"airdata::ReadStatus", airdata::read_status_count,
     [](int k) { return airdata::to_string(static_cast<airdata::ReadStatus>(k)); },
     [](int k, char* b, std::size_t n) {
       // This message also needs a dimension; fixing it to length makes the call fit the common
       // signature.
       return airdata::message(static_cast<airdata::ReadStatus>(k), airdata::Dimension::length,
                               b, n);
     }},
    {"airdata::Plausibility", airdata::plausibility_count,
     [](int k) { return airdata::to_string(static_cast<airdata::Plausibility>(k)); }, {}},
    {"airdata::Meaning", airdata::meaning_count,
     [](int k) { return airdata::to_string(static_cast<airdata::Meaning>(k)); }, {}},
    {"airdata::Dimension", airdata::dimension_count,
     [](int k) { return airdata::to_string(static_cast<airdata::Dimension>(k)); }, {}},
};

TEST(AirdataCatalogue, EveryStatusHasANameAndASentence) {
  for (const Enumeration& e : enumerations) {
    SCOPED_TRACE(e.what);
    std::set<std::string> names;
    // The bound is inclusive on purpose: with a count of 3, k runs 0, 1, 2 and then 3, the value
    // outside.
    for (int k = 0; k <= static_cast<int>(e.count); ++k) {
      SCOPED_TRACE(k);
      const std::string name = e.name(k);
      EXPECT_TRUE(snake_case(name)) << name;
      // One past the last is a value cast from outside: "unknown_...".
      const bool outside = k == static_cast<int>(e.count);
      // Below the count both sides are false, so a real enumerator such as
      // ReadStatus::unknown_unit may carry the prefix too; only the outside value must have it.
      EXPECT_EQ(name.rfind("unknown_", 0) == 0 && outside, outside) << name;
      if (!outside) {
        // The set is made anew for each enumeration, so two enumerations may share a name but one
        // may not repeat it.
        EXPECT_TRUE(names.insert(name).second) << "twice: " << name;
      }
      if (!e.message) continue;
      char text[airdata::max_message_size];
      const std::size_t n = e.message(k, text, sizeof text);
      EXPECT_GT(n, 0u);
      EXPECT_LT(n, sizeof text);
      // Equal lengths show that the returned count leaves out the terminator and that nothing was
      // cut.
      EXPECT_EQ(std::strlen(text), n);
    }
  }
}

// The names are the enumerators' own, which Python's enums repeat.
TEST(AirdataCatalogue, NamesAreTheEnumerators) {
  EXPECT_STREQ(ussa76::to_string(ussa76::Status::invalid_offset), "invalid_offset");
  EXPECT_STREQ(airdata::to_string(airdata::Status::out_of_range), "out_of_range");
  EXPECT_STREQ(airdata::to_string(airdata::UnitStatus::wrong_dimension), "wrong_dimension");
  EXPECT_STREQ(airdata::to_string(airdata::ReadStatus::missing_unit), "missing_unit");
  EXPECT_STREQ(airdata::to_string(airdata::Dimension::temperature_difference),
               "temperature_difference");
}

// The limits a sentence states are the constants'.
TEST(AirdataCatalogue, SentencesStateTheConstants) {
  char text[airdata::max_message_size];
  ussa76::message(ussa76::Status::invalid_offset, text, sizeof text);
  EXPECT_STREQ(text,
               "an offset from -1000 to 1000 K, only below 86 km, keeping the temperature above "
               "0 K");
  // Changing the constant stops the build here until the literal sentence above is brought into
  // line.
  static_assert(ussa76::max_temperature_offset == 1000.0, "the sentence above states it");
  ussa76::message(ussa76::Status::out_of_range, text, sizeof text);
  EXPECT_NE(std::strstr(text, "-5000 to 1000000 m"), nullptr) << text;
  airdata::message(airdata::Status::out_of_range, text, sizeof text);
  EXPECT_NE(std::strstr(text, "Mach numbers up to 5"), nullptr) << text;
  EXPECT_NE(std::strstr(text, "0.373"), nullptr) << text;  // the pressure at 86 km
  airdata::message(airdata::ReadStatus::unknown_unit, airdata::Dimension::speed, text,
                   sizeof text);
  EXPECT_STREQ(text, airdata::spellings(airdata::Dimension::speed));
}

TEST(AirdataCatalogue, MessagesAreCutSafely) {
  char text[16];
  std::memset(text, '#', sizeof text);
  // The limit of 8 is below the real 16 bytes, so a write past it lands in the '#' filling and can
  // be seen. Seven characters and the terminator fit, while the returned length is that of the
  // whole sentence.
  const std::size_t n = ussa76::message(ussa76::Status::invalid_offset, text, 8);
  EXPECT_GT(n, 8u);
  EXPECT_STREQ(text, "an offs");
  EXPECT_EQ(text[8], '#');
}

}  // namespace

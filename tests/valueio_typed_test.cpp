// The typed face: a conversion string whose kind fits the value's type
// works as vpr and vin do; any other is refused with their error line and
// nothing else.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "valueio/valueio.h"

namespace {

// Taking the value by reference keeps an array's type and length in T, so show still sees a char
// array and not a bare pointer.
template <typename T>
std::string shown(const T& value, const char* conversion) {
  testing::internal::CaptureStdout();
  valueio::show("v", value, conversion);
  std::fflush(stdout);
  return testing::internal::GetCapturedStdout();
}

// Passes only the address, as callers of vpr do, to give the output that the typed call is
// compared with.
template <typename T>
std::string shown_untyped(const T& value, const char* conversion) {
  testing::internal::CaptureStdout();
  valueio::vpr("v", &value, conversion);
  std::fflush(stdout);
  return testing::internal::GetCapturedStdout();
}

// Here d and u go with 16-bit values, ld and lu with 32-bit ones. The h forms fit the same 16-bit
// types but are shown without commas: 12345 against -12,345.
TEST(Show, AFittingKindShowsAsVprDoes) {
  EXPECT_EQ(shown(1000.0, "lf"), "v = 1,000");
  EXPECT_EQ(shown(0.1f, "f"), "v = 0.1");
  EXPECT_EQ(shown(std::int16_t{-12345}, "d"), "v = -12,345");
  EXPECT_EQ(shown(std::int16_t{12345}, "hd"), "v = 12345");
  EXPECT_EQ(shown(std::uint16_t{65535}, "u"), "v = 65,535");
  EXPECT_EQ(shown(std::int32_t{2147483647}, "ld"), "v = 2,147,483,647");
  EXPECT_EQ(shown(std::uint32_t{4294967295u}, "lu"), "v = 4,294,967,295");
  EXPECT_EQ(shown('Y', "c"), "v = Y");
  const char text[valueio::text_size] = "abc";
  EXPECT_EQ(shown(text, "s"), "v = abc");
  const valueio::Text array_text{'x', 'y'};
  EXPECT_EQ(shown(array_text, "%5s|"), "v =    xy|");
}

TEST(Show, AnotherKindIsRefusedWithVprsErrorLine) {
  struct Row {
    const char* conversion;
    // Each row needs a value of its own type, which one table cannot hold as data. A lambda
    // without captures converts to this plain pointer and fixes the type inside its body.
    std::string (*show)(const char*);
  };
  // The rows differ from the value's type in width, in sign or in real against whole. In "lf m/s"
  // the s of the units decides the kind, so a double is refused.
  static const Row rows[] = {
      {"d", [](const char* c) { return shown(1000.0, c); }},             // int16 for a double
      {"lf m/s", [](const char* c) { return shown(1000.0, c); }},        // s: a text
      {"f", [](const char* c) { return shown(1000.0, c); }},             // float for a double
      {"lf", [](const char* c) { return shown(1.0f, c); }},
      {"ld", [](const char* c) { return shown(std::int16_t{1}, c); }},
      {"u", [](const char* c) { return shown(std::int16_t{1}, c); }},     // sign differs
      {"d", [](const char* c) { return shown(std::int32_t{1}, c); }},     // int is 16 bits here
      {"hu", [](const char* c) { return shown(std::uint32_t{1}, c); }},
      {"s", [](const char* c) { return shown('Y', c); }},
      {"c", [](const char* c) {
         const char text[valueio::text_size] = "abc";
         return shown(text, c);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.conversion);
    EXPECT_EQ(row.show(row.conversion), "vpr ERROR\n");
  }
}

// With no kind at all, the cf line comes before vpr's, whereas a mere mismatch gives vpr's line
// alone.
TEST(Show, AStringOfNoKindGivesWhatVprGives) {
  EXPECT_EQ(shown(1.0, "x"), "cf ERROR\nvpr ERROR\n");
  EXPECT_EQ(shown(1.0, "x"), shown_untyped(1.0, "x"));
}

// Standard input read from a text while an object lives.
class TypedInput {
 public:
  // The process id in the name keeps parallel runs apart. The file is closed before stdin is
  // reopened on it, so the whole text is there to read.
  explicit TypedInput(const std::string& text)
      : path_(testing::TempDir() + "valueio_typed_test_" + std::to_string(getpid())) {
    std::FILE* f = std::fopen(path_.c_str(), "wb");
    std::fputs(text.c_str(), f);
    std::fclose(f);
    EXPECT_NE(std::freopen(path_.c_str(), "rb", stdin), nullptr);
  }
  // Removes only the name; stdin stays open on the file and is not put back to what it was.
  ~TypedInput() { std::remove(path_.c_str()); }
  // The stream's logical position, which leaves out what is merely buffered ahead: 0 means no
  // character was taken.
  long consumed() { return std::ftell(stdin); }

 private:
  std::string path_;
};

TEST(Ask, AFittingKindAsksAsVinDoes) {
  // Both asks read from this one stream, so the second gets "abc" only if the first took exactly
  // its own line.
  TypedInput input("2500\nabc\n");
  double altitude = 0.0;
  testing::internal::CaptureStdout();
  valueio::ask("Altitude", altitude, "lf", 1000.0, "ft");
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Altitude [1,000 ft] ? ");
  EXPECT_EQ(altitude, 2500.0);

  // No default is passed for a text; the prompt offers what the variable already holds.
  char name[valueio::text_size] = "old";
  testing::internal::CaptureStdout();
  valueio::ask("Name", name, "s");
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Name [old] ? ");
  EXPECT_STREQ(name, "abc");
}

TEST(Ask, AnotherKindIsRefusedAndNothingIsRead) {
  // One input serves all the rows: as no refusal reads, the position must still be 0 after each of
  // them.
  TypedInput input("2500\n");
  struct Row {
    const char* conversion;
  };
  static const Row rows[] = {{"lf m/s"}, {"d"}, {"f"}, {"c"}, {"ld"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.conversion);
    double speed = -7.0;
    testing::internal::CaptureStdout();
    valueio::ask("Speed", speed, row.conversion, 0.0, "m/s");
    std::fflush(stdout);
    // The refusal comes before any prompt, so not even "Speed [" is written.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "VIN ERROR\n");
    EXPECT_EQ(speed, -7.0);
    EXPECT_EQ(input.consumed(), 0);
  }
  // A whole-number variable is refused too: lu is 32 bits and unsigned, count 16 bits and signed.
  std::int16_t count = 5;
  testing::internal::CaptureStdout();
  valueio::ask("Count", count, "lu", 1.0);
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "VIN ERROR\n");
  EXPECT_EQ(count, 5);
}

// Unlike a mismatch, a string of no kind fails with the prompt already begun, yet the line stays
// unread and x keeps its value.
TEST(Ask, AStringOfNoKindGivesWhatVinGives) {
  TypedInput input("2500\n");
  double x = -7.0;
  testing::internal::CaptureStdout();
  valueio::ask("X", x, "q", 1.0);
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "X [cf ERROR\nVIN ERROR\n");
  EXPECT_EQ(x, -7.0);
  EXPECT_EQ(input.consumed(), 0);
}

}  // namespace

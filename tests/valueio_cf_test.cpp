#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "console/print.h"
#include "valueio/valueio.h"

namespace {

struct Row {
  const char* conversion;
  int kind;
  bool error;  // whether the line "cf ERROR" is written
};

TEST(Cf, KindsOfConversionStrings) {
  static const Row rows[] = {
      // Reals: a real letter alone is a float, with l or L a double.
      {"lf", 9, false}, {"%.4lf", 9, false}, {"le", 9, false}, {"LE", 9, false},
      {"lg", 9, false}, {"LG", 9, false}, {"Lf", 9, false},
      {"f", 8, false}, {"E", 8, false}, {"G", 8, false}, {"%.4E", 8, false},
      {"F", 8, false}, {"e", 8, false},
      // Integers.
      {"d", 4, false}, {"%d", 4, false}, {"i", 4, false},
      {"u", 5, false}, {"%u", 5, false},
      {"hd", 2, false}, {"%hd", 2, false}, {"hi", 2, false},
      {"hu", 3, false}, {"%hu", 3, false},
      {"ld", 6, false}, {"li", 6, false}, {"%ld", 6, false}, {"lld", 6, false},
      {"lu", 7, false}, {"Lu", 7, false}, {"%lu", 7, false},
      // c and s decide before anything else.
      {"c", 0, false}, {"%c", 0, false}, {"lc", 0, false}, {"%-3c", 0, false},
      {"s", 1, false}, {"%s", 1, false}, {"%10.4s", 1, false},
      {"ls", 1, false}, {"hs", 1, false},
      // A real letter outranks u, u outranks d and i.
      {"ud", 5, false}, {"du", 5, false}, {"ui", 5, false},
      {"fd", 8, false}, {"uf", 8, false}, {"df", 8, false},
      // h lowers by two: with a real letter a long; l after h raises an 8
      // by one only.
      {"hf", 6, false}, {"he", 6, false}, {"%hG", 6, false},
      {"hlf", 8, false}, {"lhf", 8, false}, {"hLe", 8, false},
      {"hlu", 5, false}, {"hld", 4, false}, {"lhd", 4, false},
      // l with nothing else recognised is a string and is not reported.
      {"l", 1, false}, {"L", 1, false}, {"lx", 1, false}, {"%lx", 1, false},
      // Upper-case c, s, d, i, u, h are no letters of a kind.
      {"x", -1, true}, {"X", -1, true}, {"C", -1, true}, {"D", -1, true},
      {"S", -1, true}, {"I", -1, true}, {"U", -1, true}, {"o", -1, true},
      {"", -1, true}, {"%", -1, true}, {"H", -1, true}, {"Hd", 4, false},
      {"h", -3, true}, {"hx", -3, true}, {"%ho", -3, true},
      {"hl", -1, true}, {"hL", -1, true}, {"lh", -1, true},
      // Words around the conversion count like any other letters.
      {"%d deg", 8, false}, {"%d ft", 8, false}, {"%d items", 1, false},
      {"%f sec", 0, false}, {"%ld km", 6, false}, {"%hd min", 2, false},
      {"%d %u", 5, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string("conversion \"") + row.conversion + "\"");
    testing::internal::CaptureStdout();
    const int kind = valueio::cf(row.conversion);
    console::flush();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(kind, row.kind);
    EXPECT_EQ(out, row.error ? "cf ERROR\n" : "");
  }
}

TEST(Cf, LeavesTheStringAsItIs) {
  const char conversion[] = "%8.3hlf";
  EXPECT_EQ(valueio::cf(conversion), 8);
  EXPECT_STREQ(conversion, "%8.3hlf");
}

}  // namespace

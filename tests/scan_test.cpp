/*
 * Feeds short texts to the console scanners and checks the count, the end position, how much input
 * was consumed and which bytes were stored. Tables of rows mostly go through check_scan, which
 * puts a second line behind the row's own and guard bytes around the destination, so that reading
 * or writing too far shows. The ScanInteger, ScanChar and ScanReal tests fix how values are read.
 * The ScanLine tests fix what holds whatever the conversion: one line is taken, an unknown
 * conversion stores nothing, and a read error leaves the destination alone.
 */
#include "console/scan.h"

#include <gtest/gtest.h>

#include "failing_stream.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace {

// Each line is followed by a second one that no scan may touch.
const std::string next_line = "\nNEXT\n";

// A stray write shows only where it changes this pattern, so the scanned values should not consist
// of this byte.
constexpr unsigned char guard = 0xA5;

// Scans row_line with `conversion` into the middle of a guarded buffer and
// checks the result, that exactly the first line was consumed, and that
// nothing beyond the value's width was written.
void check_scan(const std::string& row_line, const char* conversion, int count,
                std::size_t end, const void* expected, std::size_t width) {
  const std::string text = row_line + next_line;
  // The length is passed along with the pointer, so a row with a NUL character inside reaches the
  // scanner whole.
  console::LineSource line = console::LineSource::from_text(text.data(), text.size());
  // The value goes to offset 8, which alignas(8) keeps aligned for a double. Even an 8-byte value
  // leaves 8 guard bytes before it and 16 after it.
  alignas(8) unsigned char buf[32];
  std::memset(buf, guard, sizeof buf);
  const console::ScanResult r = console::scan_line(line, conversion, buf + 8);
  EXPECT_EQ(r.count, count);
  EXPECT_EQ(r.end, end);
  EXPECT_EQ(line.taken(), row_line.size() + 1) << "the first line, with its line end";
  // When nothing is converted the width counts as 0, so the loop below demands that all 32 bytes,
  // the destination included, still hold the guard.
  const std::size_t written = count == 1 ? width : 0;
  // A row with count 0 may pass a null `expected`, so it must not be read then.
  if (count == 1) {
    // Comparing bytes tells -0.0 from 0.0, which == would not.
    EXPECT_EQ(std::memcmp(buf + 8, expected, width), 0) << "stored value";
  }
  for (std::size_t k = 0; k < sizeof buf; ++k) {
    // For a 2-byte %d only bytes 8 and 9 are skipped; a scanner that stored 4 bytes would be
    // caught at byte 10.
    if (k >= 8 && k < 8 + written) continue;
    EXPECT_EQ(buf[k], guard) << "byte " << k;
  }
}

struct IntegerRow {
  const char* conversion;
  std::string line;
  int count;
  // Counted from the start of the line, with leading white space and sign included: "  -20 ft"
  // ends at 5. It is 0 when nothing was converted.
  std::size_t end;
  std::uint64_t bits;  // the value's low-order bits at the conversion's width
  std::size_t width;
};

// %d and %u store 16 bits here, %ld and %lu 32, and numbers that do not fit wrap instead of
// saturating. So 70000 gives 70000 - 65536 = 4464, -20 gives 65536 - 20 = 65516, and -32769 gives
// 32767.
TEST(ScanInteger, StoresLowOrderBitsAtTheConversionsWidth) {
  static const IntegerRow rows[] = {
      {"%d", "12345", 1, 5, 12345, 2},
      {"%d", "  -20 ft", 1, 5, 65516, 2},
      {"%d", "+7", 1, 2, 7, 2},
      {"%d", "12,345", 1, 2, 12, 2},
      {"%d", "0x10", 1, 1, 0, 2},
      {"%d", "70000", 1, 5, 4464, 2},
      {"%u", "-1", 1, 2, 65535, 2},
      {"%hd", "-32769", 1, 6, 32767, 2},
      {"%hu", "1e5", 1, 1, 1, 2},
      {"%d", "\t\v\f\r 9", 1, 6, 9, 2},
      {"%d", "12\r", 1, 2, 12, 2},
      {"%ld", "2147483648", 1, 10, 0x80000000u, 4},
      {"%lu", "-1", 1, 2, 4294967295u, 4},
      {"%ld", std::string(40, ' ') + "50000", 1, 45, 50000, 4},
      {"%lu", "123456789012345678901234567890123456789012345", 1, 45, 4058177401u, 4},
      {"%d", "123456789012345678901234567890123456789012345x", 1, 45, 57209, 2},
      {"%d", std::string(5000, '0') + "42", 1, 5002, 42, 2},
      {"%d", "", 0, 0, 0, 2},
      {"%d", "   ", 0, 0, 0, 2},
      {"%d", "abc", 0, 0, 0, 2},
      {"%d", "-", 0, 0, 0, 2},
      {"%d", "+-5", 0, 0, 0, 2},
      {"%d", "- 5", 0, 0, 0, 2},
      {"%lu", ".5", 0, 0, 0, 4},
  };
  for (const auto& row : rows) {
    // Cut to 60 characters, since one row is more than 5000 long.
    SCOPED_TRACE(std::string(row.conversion) + " on \"" + row.line.substr(0, 60) + "\"");
    // The expected value is narrowed to an object of the stored width, so the byte comparison does
    // not depend on the machine's byte order.
    const std::uint16_t b16 = static_cast<std::uint16_t>(row.bits);
    const std::uint32_t b32 = static_cast<std::uint32_t>(row.bits);
    // The cast gives both branches the common type const void*; pointers to two different integer
    // types have none.
    check_scan(row.line, row.conversion, row.count, row.end,
               row.width == 2 ? static_cast<const void*>(&b16) : &b32, row.width);
  }
}

// The sign is applied after the digits wrap: the 45-digit row leaves 17247516039661674361, and its
// negative 2^64 minus that, 1199228034047877255.
TEST(ScanInteger, KeepsTheNumberModuloTwoToThe64) {
  static const struct {
    const char* line;
    std::uint64_t value;
  } rows[] = {
      {"18446744073709551615", 18446744073709551615u},
      {"18446744073709551616", 0},
      {"-9223372036854775808", 9223372036854775808u},
      {"123456789012345678901234567890123456789012345", 17247516039661674361u},
      {"-123456789012345678901234567890123456789012345", 1199228034047877255u},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    // These texts have no line end, so the number here stops at the end of the input.
    console::LineSource line = console::LineSource::from_text(row.line, std::strlen(row.line));
    // No row expects 7, so a scanner that left the value alone would fail, even on the row that
    // wraps to 0.
    std::uint64_t value = 7;
    const console::ScanResult r = console::scan_integer(line, value);
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.end, std::strlen(row.line));
    EXPECT_EQ(value, row.value);
  }
}

// White space is not skipped. A carriage return counts as a character in "\rx", but directly
// before the line feed it belongs to the line end, so "\r" alone converts nothing.
TEST(ScanChar, TakesTheFirstCharacterUnchanged) {
  static const struct {
    std::string line;
    int count;
    unsigned char value;
  } rows[] = {
      {"yes", 1, 'y'},   {" x", 1, ' '},   {"\tx", 1, '\t'}, {"\rx", 1, '\r'},
      {"\xe9t", 1, 0xE9}, {std::string(1, '\0') + "a", 1, 0}, {"", 0, 0}, {"\r", 0, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE("line of " + std::to_string(row.line.size()) + " chars");
    // One character is taken or none, so the count serves as the end position too.
    check_scan(row.line, "%c", row.count, row.count, &row.value, 1);
  }
}

// Numbers too large for the type are expected as infinity, not as the largest finite value.
const double inf = std::numeric_limits<double>::infinity();
const float finf = std::numeric_limits<float>::infinity();

// 1 + 2^-53, exactly halfway between the doubles 1 and 1 + 2^-52.
const std::string double_halfway = "1.00000000000000011102230246251565404236316680908203125";

struct DoubleRow {
  std::string line;
  int count;
  std::size_t end;
  double value;
};

// An exponent without digits is left unread: "1e+" ends at 1, "2e+3" at 4. The smallest positive
// double is about 4.94e-324, half of it 2.47e-324, so 3e-324 rounds up to it and 2e-324 down to 0.
TEST(ScanReal, DoubleIsTheNearestToTheDecimalNumber) {
  static const DoubleRow rows[] = {
      {"2500", 1, 4, 2500.0},
      {"2500 feet", 1, 4, 2500.0},
      {"2500ft", 1, 4, 2500.0},
      {"1,500", 1, 1, 1.0},
      {"   -20", 1, 6, -20.0},
      {"3e4", 1, 3, 30000.0},
      {"-.5", 1, 3, -0.5},
      {"5.", 1, 2, 5.0},
      {".5e1", 1, 4, 5.0},
      {"+0.1", 1, 4, 0.1},
      {"1e", 1, 1, 1.0},
      {"1e+", 1, 1, 1.0},
      {"1E-2x", 1, 4, 0.01},
      {"2e+3", 1, 4, 2000.0},
      {"0x10", 1, 1, 0.0},
      {"-0", 1, 2, -0.0},
      {"1.5.5", 1, 3, 1.5},
      {"1e400", 1, 5, inf},
      {"-1e400", 1, 6, -inf},
      {"1e-400", 1, 6, 0.0},
      {"-1e-400", 1, 7, -0.0},
      {"1.8e308", 1, 7, inf},
      {"5e-324", 1, 6, std::numeric_limits<double>::denorm_min()},
      {"3e-324", 1, 6, std::numeric_limits<double>::denorm_min()},
      {"2e-324", 1, 6, 0.0},
      {"1e99999999999999999999", 1, 22, inf},
      {"1e-99999999999999999999", 1, 23, 0.0},
      {"0e99999999999999999999", 1, 22, 0.0},
      // Long numbers: leading zeros, dropped digits and the exponent agree.
      {std::string(1000, '0') + "1.5", 1, 1003, 1.5},
      {"0." + std::string(300, '0') + "15", 1, 304, 1.5e-301},
      {"1" + std::string(899, '0') + "e-899", 1, 905, 1.0},
      {"0." + std::string(899, '0') + "1e900", 1, 906, 1.0},
      {"-" + std::string(400, '9'), 1, 401, -inf},
      // An exact tie rounds to even; a nonzero digit far beyond the kept
      // ones breaks the tie upwards, zeros do not.
      {double_halfway, 1, double_halfway.size(), 1.0},
      {double_halfway + std::string(900, '0'), 1, double_halfway.size() + 900, 1.0},
      {double_halfway + std::string(900, '0') + "1", 1, double_halfway.size() + 901,
       1.0000000000000002220446049250313080847263336181640625},
      {"", 0, 0, 0.0},
      {"   ", 0, 0, 0.0},
      {"abc", 0, 0, 0.0},
      {".", 0, 0, 0.0},
      {"-.e5", 0, 0, 0.0},
      {"e5", 0, 0, 0.0},
      {"inf", 0, 0, 0.0},
      {"nan", 0, 0, 0.0},
      {"- 1", 0, 0, 0.0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE("\"" + row.line.substr(0, 60) + "\" (" + std::to_string(row.line.size()) + ")");
    check_scan(row.line, "%lf", row.count, row.end, &row.value, sizeof row.value);
  }
}

struct FloatRow {
  const char* conversion;
  const char* line;
  int count;
  std::size_t end;
  float value;
};

// The smallest positive float is about 1.4e-45 and half of it just over 7e-46, so 8e-46 rounds up
// to it and 7e-46 down to 0.
TEST(ScanReal, FloatIsTheNearestFloatNotTheNearestDouble) {
  static const FloatRow rows[] = {
      {"%f", "0.1", 1, 3, 0.1f},
      {"%E", "2.5", 1, 3, 2.5f},
      {"%g", "-1234.5e-3", 1, 10, -1.2345f},
      {"%f", "3.4028235e38", 1, 12, 3.4028235e38f},
      {"%f", "3.5e38", 1, 6, finf},
      {"%f", "-1e39", 1, 5, -finf},
      {"%f", "1e-45", 1, 5, std::numeric_limits<float>::denorm_min()},
      {"%f", "8e-46", 1, 5, std::numeric_limits<float>::denorm_min()},
      {"%f", "7e-46", 1, 5, 0.0f},
      {"%f", "-1e-50", 1, 6, -0.0f},
      // Just above the float tie 1 + 2^-24, but nearest to the double that
      // is that tie: through a double it would round to 1.
      {"%f", "1.0000000596046447753906250000000001", 1, 36, 1.00000011920928955078125f},
      {"%f", "1.000000059604644775390625", 1, 26, 1.0f},
      {"%f", "nan", 0, 0, 0.0f},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.conversion) + " on " + row.line);
    check_scan(row.line, row.conversion, row.count, row.end, &row.value, sizeof row.value);
  }
}

// The whole conversion must match: "%c " fails for its trailing space and "d" for its missing
// percent sign. The text is a valid number, so a count of 0 can only come from the conversion.
TEST(ScanLine, UnknownConversionsConvertNothingButConsumeTheLine) {
  static const char* const conversions[] = {"%x", "%s", "d", "%lld", "%Lf", "%hf", "", "%c "};
  for (const char* conversion : conversions) {
    SCOPED_TRACE(conversion);
    check_scan("123", conversion, 0, 0, nullptr, 0);
  }
}

// A carriage return ends a line only together with a line feed: "12\r\nx\n" takes 4 characters,
// and "1\r2\n3" also 4, because its lone \r is ordinary text.
TEST(ScanLine, ConsumesExactlyOneLineOfAnyText) {
  static const struct {
    std::string text;
    std::size_t taken;
  } rows[] = {
      {"", 0},           {"\n", 1},        {"12", 2},          {"12\r\nx\n", 4},
      {"\r\n\n", 2},     {"1\r2\n3", 4},   {"\n\n", 1},        {std::string(100000, '7') + "\n7", 100001},
  };
  static const char* const conversions[] = {"%c", "%d", "%lu", "%f", "%lg", "%q"};
  for (const auto& row : rows) {
    for (const char* conversion : conversions) {
      SCOPED_TRACE(std::string(conversion) + " on a text of " + std::to_string(row.text.size()));
      console::LineSource line = console::LineSource::from_text(row.text.data(), row.text.size());
      // Large and aligned enough for the widest conversion used here, the double of %lg.
      alignas(8) unsigned char value[8];
      console::scan_line(line, conversion, value);
      EXPECT_EQ(line.taken(), row.taken);
      EXPECT_TRUE(line.ended());
    }
  }
}

// A line that cannot be read whole yields no value, whatever came before
// the error: neither the scanners' out-parameters nor a destination are
// written.
TEST(ScanLine, AReadErrorYieldsNoValueAndWritesNothing) {
  // Apart from the empty one, these texts hold something that at least one scanner would accept if
  // the line ended normally.
  static const char* const texts[] = {"", "7", "y", " -20", "2.5e3", "123456789012345678901"};
  for (const char* text : texts) {
    SCOPED_TRACE(std::string("\"") + text + "\" then EIO");
    {
      // A new stream for each scanner, because the one before has already run into the error.
      test_support::FailingStream stream(text);
      console::LineSource line = console::LineSource::from_stream(stream.get());
      // Differs from the first character of the texts, so a store would show.
      unsigned char out = 0xA5;
      EXPECT_EQ(console::scan_char(line, out).count, 0);
      EXPECT_EQ(out, 0xA5);
    }
    {
      test_support::FailingStream stream(text);
      console::LineSource line = console::LineSource::from_stream(stream.get());
      std::uint64_t out = 0xA5A5;
      EXPECT_EQ(console::scan_integer(line, out).count, 0);
      EXPECT_EQ(out, 0xA5A5u);
    }
    {
      test_support::FailingStream stream(text);
      console::LineSource line = console::LineSource::from_stream(stream.get());
      float out = -3.0f;
      EXPECT_EQ(console::scan_real(line, out).count, 0);
      EXPECT_EQ(out, -3.0f);
    }
    {
      test_support::FailingStream stream(text);
      console::LineSource line = console::LineSource::from_stream(stream.get());
      double out = -3.0;
      EXPECT_EQ(console::scan_real(line, out).count, 0);
      EXPECT_EQ(out, -3.0);
    }
    // Covers stores of 1, 2, 4 and 8 bytes, in both signed and unsigned forms and with both cases
    // of the real conversions' letters.
    for (const char* conversion : {"%c", "%hd", "%u", "%ld", "%lu", "%e", "%lf", "%lG"}) {
      SCOPED_TRACE(conversion);
      test_support::FailingStream stream(text);
      console::LineSource line = console::LineSource::from_stream(stream.get());
      unsigned char dest[8];
      std::memset(dest, guard, sizeof dest);
      const console::ScanResult r = console::scan_line(line, conversion, dest);
      EXPECT_EQ(r.count, 0);
      EXPECT_EQ(r.end, 0u);
      for (unsigned char b : dest) EXPECT_EQ(b, guard);
    }
  }
}

}  // namespace

#include "valueio/valueio.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <thread>

namespace {

// Per process, so test cases run in parallel do not share files. Each file
// is removed once read: a run leaves nothing behind.
std::string temp_path(const char* name) {
  return testing::TempDir() + "valueio_vin_test_" + std::to_string(getpid()) + "_" + name;
}

std::string file_text(const std::string& path) {
  std::string text;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
    std::fclose(f);
  }
  return text;
}

// Standard output goes to a file while an object lives; the file goes with it.
class CapturedStdout {
 public:
  CapturedStdout() : path_(temp_path("out")) {
    std::fflush(stdout);
    saved_ = dup(fileno(stdout));
    const int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, fileno(stdout));
    close(fd);
  }
  ~CapturedStdout() {
    restore();
    std::remove(path_.c_str());
  }
  const std::string& path() const { return path_; }
  std::string text() {
    restore();
    return file_text(path_);
  }

 private:
  void restore() {
    if (saved_ < 0) return;
    std::fflush(stdout);
    dup2(saved_, fileno(stdout));
    close(saved_);
    saved_ = -1;
  }
  std::string path_;
  int saved_ = -1;
};

struct Session {
  std::string output;  // everything written on standard output
  std::string rest;    // what was left unread on standard input
};

// Runs one call of vin with `input` as the whole of standard input. freopen
// gives a fresh stream, so nothing buffered survives from an earlier case.
Session run_vin(const std::string& input, const char* label, void* value, const char* conversion,
                double def, const char* units) {
  const std::string in = temp_path("in");
  std::FILE* f = std::fopen(in.c_str(), "wb");
  std::fwrite(input.data(), 1, input.size(), f);
  std::fclose(f);
  EXPECT_NE(std::freopen(in.c_str(), "rb", stdin), nullptr);
  Session s;
  {
    CapturedStdout out;
    valueio::vin(label, value, conversion, def, units);
    s.output = out.text();
  }
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, stdin)) > 0;) s.rest.append(buf, n);
  // Standard input stays open on the file; only its name goes.
  std::remove(in.c_str());
  return s;
}

constexpr unsigned char guard = 0xA5;
constexpr std::size_t offset = 8;  // the variable's place in the guarded buffer

struct Guarded {
  alignas(8) unsigned char bytes[offset + 40 + 16];
  Guarded() { std::memset(bytes, guard, sizeof bytes); }
  void* variable() { return bytes + offset; }
  // Every byte outside the variable's `width` bytes is still the guard.
  void expect_untouched_outside(std::size_t width) const {
    for (std::size_t k = 0; k < sizeof bytes; ++k) {
      if (k >= offset && k < offset + width) continue;
      EXPECT_EQ(bytes[k], guard) << "byte " << k;
    }
  }
};

const std::string blanks40(40, ' ');
const std::string digits45 = "123456789012345678901234567890123456789012345";

struct IntegerRow {
  const char* label;
  const char* conversion;
  double def;
  const char* units;
  std::string input;
  const char* prompt;  // nullptr: what vpr shows is not the point of the row
  std::size_t width;   // the kind's width in bytes
  std::uint64_t bits;  // stored value, its low `width` bytes
  std::string rest;
};

TEST(VinInteger, StoresTheTypedNumberOrTheConvertedDefault) {
  static const IntegerRow rows[] = {
      {"Count", "d", 12345.0, "m", "\nnext\n", "Count [12,345 m] ? ", 2, 12345, "next\n"},
      {"Count", "d", 12345.0, "m", "12,345\n", "Count [12,345 m] ? ", 2, 12, ""},
      {"Count", "d", 12345.0, "m", "0x10\n", "Count [12,345 m] ? ", 2, 0, ""},
      {"Count", "d", 12345.0, "m", "70000\n", "Count [12,345 m] ? ", 2, 4464, ""},
      {"Count", "d", 12345.0, "m", "abc\n", "Count [12,345 m] ? ", 2, 12345, ""},
      {"Count", "d", 12345.0, "m", "", "Count [12,345 m] ? ", 2, 12345, ""},
      {"Count", "i", 12345.0, "m", " -7\n", "Count [12,345 m] ? ", 2, 0xFFF9, ""},
      {"Answer", "c", 89.0, "", "yes\nno\n", "Answer [Y] ? ", 1, 'y', "no\n"},
      {"Answer", "c", 89.0, "", " x\n", "Answer [Y] ? ", 1, ' ', ""},
      {"Answer", "c", 89.0, "", "\n", "Answer [Y] ? ", 1, 'Y', ""},
      {"Answer", "c", 89.0, "", "", "Answer [Y] ? ", 1, 'Y', ""},
      {"Answer", "c", 89.0 + 256.0, "", "\n", "Answer [Y] ? ", 1, 'Y', ""},
      {"N", "d", 2.9, "", "\n", "N [2] ? ", 2, 2, ""},
      {"N", "d", -2.9, "", "\n", "N [-2] ? ", 2, 0xFFFE, ""},
      {"N", "d", 40000.0, "", "\n", "N [-25,536] ? ", 2, 0x9C40, ""},
      {"N", "u", -1.0, "", "\n", "N [65,535] ? ", 2, 65535, ""},
      {"N", "u", 0.0, "", "-1\n", "N [0] ? ", 2, 65535, ""},
      {"N", "hd", 1000.0, "", "\n", "N [1000] ? ", 2, 1000, ""},
      {"N", "hu", 65536.0 + 5.0, "", "\n", "N [5] ? ", 2, 5, ""},
      {"N", "lu", -1.0, "", "\n", "N [4,294,967,295] ? ", 4, 4294967295u, ""},
      {"N", "ld", 0.0, "", blanks40 + "50000\nnext\n", "N [0] ? ", 4, 50000, "next\n"},
      {"N", "lu", 0.0, "", digits45 + "\nnext\n", "N [0] ? ", 4, 4058177401u, "next\n"},
      {"N", "d", 0.0, "", digits45 + "\n", "N [0] ? ", 2, 57209, ""},
      {"N", "ld", 0.0, "", "-2147483649\n", "N [0] ? ", 4, 0x7FFFFFFFu, ""},
      {"N", "d", 0.0, "", "2500\r\nnext\n", "N [0] ? ", 2, 2500, "next\n"},
      // Defaults no 64-bit integer holds: saturated, then their low bits.
      {"N", "d", 1e30, "", "\n", nullptr, 2, 0xFFFF, ""},
      {"N", "d", -1e30, "", "\n", nullptr, 2, 0, ""},
      {"N", "lu", std::numeric_limits<double>::infinity(), "", "\n", nullptr, 4, 0xFFFFFFFFu, ""},
      {"N", "ld", std::numeric_limits<double>::quiet_NaN(), "", "\n", nullptr, 4, 0, ""},
      {"N", "ld", 4294967296.0 * 3 + 7, "", "\n", nullptr, 4, 7, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.conversion) + " default " + std::to_string(row.def) +
                 " input \"" + row.input.substr(0, 50) + "\"");
    Guarded var;
    const Session s = run_vin(row.input, row.label, var.variable(), row.conversion, row.def, row.units);
    if (row.prompt != nullptr) {
      EXPECT_EQ(s.output, row.prompt);
    }
    EXPECT_EQ(s.rest, row.rest);
    unsigned char expected[8];
    for (std::size_t k = 0; k < 8; ++k) expected[k] = static_cast<unsigned char>(row.bits >> (8 * k));
    // Little-endian layout of the low bits, as on every platform we build for.
    EXPECT_EQ(std::memcmp(var.bytes + offset, expected, row.width), 0);
    var.expect_untouched_outside(row.width);
  }
}

struct RealRow {
  const char* label;
  const char* conversion;
  double def;
  const char* units;
  std::string input;
  const char* prompt;
  bool single;   // kind 8: the variable is a float
  double value;  // for a float row, a float value widened exactly
  std::string rest;
};

const double inf = std::numeric_limits<double>::infinity();

TEST(VinReal, StoresTheTypedRealOrTheDefault) {
  static const RealRow rows[] = {
      {"Altitude", "lf", 1000.0, "ft", "2500\nnext\n", "Altitude [1,000 ft] ? ", false, 2500.0, "next\n"},
      {"Altitude", "lf", 1000.0, "", "2500\n", "Altitude [1,000] ? ", false, 2500.0, ""},
      {"Altitude", "lf", 1000.0, "ft", "\n", "Altitude [1,000 ft] ? ", false, 1000.0, ""},
      {"Altitude", "lf", 1000.0, "ft", "abc\n", "Altitude [1,000 ft] ? ", false, 1000.0, ""},
      {"Altitude", "lf", 1000.0, "ft", "2500 feet\n", "Altitude [1,000 ft] ? ", false, 2500.0, ""},
      {"Altitude", "lf", 1000.0, "ft", "2500ft\n", "Altitude [1,000 ft] ? ", false, 2500.0, ""},
      {"Altitude", "lf", 1000.0, "ft", "1,500\n", "Altitude [1,000 ft] ? ", false, 1.0, ""},
      {"Altitude", "lf", 1000.0, "ft", "   -20\n", "Altitude [1,000 ft] ? ", false, -20.0, ""},
      {"Altitude", "lf", 1000.0, "ft", "3e4\n", "Altitude [1,000 ft] ? ", false, 30000.0, ""},
      {"Altitude", "lf", 1000.0, "ft", "", "Altitude [1,000 ft] ? ", false, 1000.0, ""},
      {"Altitude", "lf", 1000.0, "ft", "12", "Altitude [1,000 ft] ? ", false, 12.0, ""},
      {"Altitude", "lf\n", 1000.0, "ft", "7\n", "Altitude [1,000\n ft] ? ", false, 7.0, ""},
      {"Altitude", "%.4lf", 1000.0, "ft", "0x10\n", nullptr, false, 0.0, ""},
      {"A", "le", 1.0, "", "1e400\n", nullptr, false, inf, ""},
      {"A", "lg", 1.0, "", "-1e-400\n", nullptr, false, -0.0, ""},
      {"A", "lf", 1.0, "", blanks40 + "50000\nnext\n", nullptr, false, 50000.0, "next\n"},
      {"A", "lf", 1.0, "", std::string(100, '0') + "1.25e-2\n", nullptr, false, 0.0125, ""},
      {"F", "f", 0.1, "", "\n", "F [0.1] ? ", true, static_cast<double>(0.1f), ""},
      {"F", "f", 0.1, "", "2.5\n", "F [0.1] ? ", true, 2.5, ""},
      {"F", "%.2E", 0.1, "", "1e39\n", nullptr, true, inf, ""},
      {"F", "E", 0.1, "", "1e-45\n", nullptr, true,
       static_cast<double>(std::numeric_limits<float>::denorm_min()), ""},
      // A float default beyond the float range is the signed infinity.
      {"F", "f", 1e300, "", "\n", nullptr, true, inf, ""},
      {"F", "f", -1e39, "", "\n", nullptr, true, -inf, ""},
      // Above FLT_MAX but nearer to it than to 2^128; the exact tie 2^128 -
      // 2^103 goes to the infinity, FLT_MAX's significand being odd.
      {"F", "f", 3.40282356e38, "", "\n", nullptr, true,
       static_cast<double>(std::numeric_limits<float>::max()), ""},
      {"F", "f", -3.4028235677973366e38, "", "\n", nullptr, true, -inf, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.conversion) + " input \"" + row.input.substr(0, 50) + "\"");
    Guarded var;
    const Session s = run_vin(row.input, row.label, var.variable(), row.conversion, row.def, row.units);
    if (row.prompt != nullptr) {
      EXPECT_EQ(s.output, row.prompt);
    }
    EXPECT_EQ(s.rest, row.rest);
    if (row.single) {
      const float expected = static_cast<float>(row.value);
      EXPECT_EQ(std::memcmp(var.bytes + offset, &expected, sizeof expected), 0);
      var.expect_untouched_outside(sizeof expected);
    } else {
      EXPECT_EQ(std::memcmp(var.bytes + offset, &row.value, sizeof row.value), 0);
      var.expect_untouched_outside(sizeof row.value);
    }
  }
}

struct TextRow {
  std::string input;
  std::string stored;  // the caller's text afterwards
  std::string rest;
};

TEST(VinText, ReplacesTheTextWithATypedLineOfUpTo39Characters) {
  const std::string a39(39, 'a');
  const TextRow rows[] = {
      {"xyz\nnext\n", "xyz", "next\n"},
      {"\nnext\n", "abc", "next\n"},
      {"", "abc", ""},
      {"  \n", "  ", ""},
      {"xyz\r\n", "xyz", ""},
      {"a\rb\r\r\nnext\n", "a\rb\r", "next\n"},
      {"last", "last", ""},
      {a39 + "\nnext\n", a39, "next\n"},
      {a39 + "b\nnext\n", a39, "next\n"},
      {a39 + std::string(500, 'b') + "\nnext\n", a39, "next\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE("input \"" + row.input.substr(0, 50) + "\"");
    Guarded var;
    std::memcpy(var.variable(), "abc", 4);
    const Session s = run_vin(row.input, "Name", var.variable(), "s", 5.0, "cm");
    EXPECT_EQ(s.output, "Name [abc] ? ");
    EXPECT_EQ(s.rest, row.rest);
    EXPECT_STREQ(static_cast<const char*>(var.variable()), row.stored.c_str());
    // The caller's buffer holds 40 bytes; nothing beyond it is written.
    for (std::size_t k = 0; k < offset; ++k) EXPECT_EQ(var.bytes[k], guard);
    for (std::size_t k = offset + 40; k < sizeof var.bytes; ++k) EXPECT_EQ(var.bytes[k], guard);
  }
}

TEST(VinError, UnknownConversionReadsNothingAndLeavesTheVariable) {
  static const char* const conversions[] = {"q", "x", "h", ""};
  for (const char* conversion : conversions) {
    SCOPED_TRACE(conversion);
    Guarded var;
    const Session s = run_vin("5\nnext\n", "X", var.variable(), conversion, 1.0, "m");
    EXPECT_EQ(s.output, "X [cf ERROR\nVIN ERROR\n");
    EXPECT_EQ(s.rest, "5\nnext\n");
    var.expect_untouched_outside(0);
  }
}

TEST(VinPrompt, LabelAndUnitsArePlainTextOfAnyLength) {
  const std::string long_units(200, 'u');
  static const struct {
    const char* label;
    std::string units;
    std::string prompt;
  } rows[] = {
      {"100% sure", "%d %s %n", "100% sure [5 %d %s %n] ? "},
      {"", "", " [5] ? "},
      {"L", long_units, "L [5 " + long_units + "] ? "},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.prompt.substr(0, 40));
    Guarded var;
    const Session s = run_vin("\n", row.label, var.variable(), "d", 5.0, row.units.c_str());
    EXPECT_EQ(s.output, row.prompt);
    const std::uint16_t five = 5;
    EXPECT_EQ(std::memcmp(var.bytes + offset, &five, 2), 0);
    var.expect_untouched_outside(2);
  }
}

// The prompt must be on the screen before vin waits for the line: the
// input arrives through a pipe only once the prompt has reached the file.
// Each kind prints its prompt its own way, the string kind with the text.
TEST(VinPrompt, IsFlushedBeforeTheLineIsRead) {
  const double typed_real = 2500.0;
  const std::uint16_t typed_whole = 2500;
  const struct {
    const char* label;
    const char* conversion;
    double def;
    const char* units;
    std::string prompt;
    std::string stored;  // the variable's bytes after "2500" was typed
  } rows[] = {
      {"Altitude", "lf", 1000.0, "ft", "Altitude [1,000 ft] ? ",
       std::string(reinterpret_cast<const char*>(&typed_real), sizeof typed_real)},
      {"Count", "d", 12345.0, "m", "Count [12,345 m] ? ",
       std::string(reinterpret_cast<const char*>(&typed_whole), sizeof typed_whole)},
      {"Name", "s", 5.0, "cm", "Name [abc] ? ", std::string("2500", 5)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.conversion);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ASSERT_NE(std::freopen("/dev/null", "rb", stdin), nullptr);  // an empty stream buffer
    dup2(fds[0], fileno(stdin));
    close(fds[0]);
    std::clearerr(stdin);

    Guarded var;
    if (std::strcmp(row.conversion, "s") == 0) std::memcpy(var.variable(), "abc", 4);
    bool seen = false;
    {
      CapturedStdout out;
      std::thread typist([&] {
        // Wait for the prompt; give up after a generous while so that a
        // missing flush fails the test instead of hanging it.
        for (int k = 0; k < 1000 && !seen; ++k) {
          seen = file_text(out.path()) == row.prompt;
          if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        const char line[] = "2500\n";
        EXPECT_EQ(write(fds[1], line, sizeof line - 1), static_cast<ssize_t>(sizeof line - 1));
        close(fds[1]);
      });
      valueio::vin(row.label, var.variable(), row.conversion, row.def, row.units);
      typist.join();
    }
    EXPECT_TRUE(seen) << "the prompt was not visible while vin waited for input";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(var.variable()), row.stored.size()),
              row.stored);
    var.expect_untouched_outside(row.stored.size());
  }
}

}  // namespace

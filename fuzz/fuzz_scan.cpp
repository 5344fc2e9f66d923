// Line input and the scanning layer with arbitrary lines.
//
// Input: byte 0 picks the scan conversion (one of the nineteen that
// scan_line knows, or else the text field that follows), byte 1 the line
// buffer's size for read_line, byte 2 how far the scan destination is off
// alignment, [the conversion text and a NUL,] then the source text: any
// bytes, which may hold several lines.
//
// Properties, each against an independent reading of the same bytes:
//   - read_line and scan_line each take exactly the first line: the bytes
//     up to and including the first '\n', or all of them;
//   - read_line keeps the line's first cap - 1 characters ("\r\n" counts
//     as the line end), terminated, reports cut and no_line truly, and
//     writes nothing outside buf[0..cap);
//   - scan_line writes exactly the conversion's width at an unaligned
//     destination, once, only when it converts a value, and never for a
//     conversion it does not know; integers are their decimal digits modulo
//     2^64, reals the nearest float or double to their decimal text (as
//     strtof and strtod give it), and the end offset is the number's.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "console/line.h"
#include "console/scan.h"
#include "fuzz/fuzz_support.h"

namespace {

struct Conversion {
  const char* text;
  char type;  // c character, i integer, f float, d double
  std::size_t width;
};

constexpr Conversion kConversions[] = {
    {"%c", 'c', 1},  {"%hd", 'i', 2}, {"%hu", 'i', 2}, {"%d", 'i', 2},  {"%u", 'i', 2},
    {"%ld", 'i', 4}, {"%lu", 'i', 4}, {"%e", 'f', 4},  {"%E", 'f', 4},  {"%f", 'f', 4},
    {"%F", 'f', 4},  {"%g", 'f', 4},  {"%G", 'f', 4},  {"%le", 'd', 8}, {"%lE", 'd', 8},
    {"%lf", 'd', 8}, {"%lF", 'd', 8}, {"%lg", 'd', 8}, {"%lG", 'd', 8},
};
constexpr std::size_t kKnown = sizeof kConversions / sizeof kConversions[0];

// The first line as the line layer defines it, and the bytes it takes.
struct FirstLine {
  std::string chars;
  std::size_t taken;
  bool no_line;
};

FirstLine first_line(const std::uint8_t* text, std::size_t size) {
  const void* nl = std::memchr(text, '\n', size);
  const std::size_t end = nl ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(nl) - text) : size;
  FirstLine l;
  l.chars.assign(reinterpret_cast<const char*>(text), end);
  if (nl != nullptr && !l.chars.empty() && l.chars.back() == '\r') l.chars.pop_back();
  l.taken = nl ? end + 1 : size;
  l.no_line = size == 0;
  return l;
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }
bool digit(char c) { return c >= '0' && c <= '9'; }

// Where the number starts (its sign) and ends, or found = false.
struct Number {
  bool found = false;
  std::size_t start = 0;
  std::size_t end = 0;
};

Number integer_text(const std::string& s) {
  Number n;
  std::size_t i = 0;
  while (i < s.size() && blank(s[i])) ++i;
  n.start = i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const std::size_t first = i;
  while (i < s.size() && digit(s[i])) ++i;
  n.found = i > first;
  n.end = i;
  return n;
}

Number real_text(const std::string& s) {
  Number n;
  std::size_t i = 0;
  while (i < s.size() && blank(s[i])) ++i;
  n.start = i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && digit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && digit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return n;
  n.found = true;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    const std::size_t exp_first = j;
    while (j < s.size() && digit(s[j])) ++j;
    if (j > exp_first) i = j;
  }
  n.end = i;
  return n;
}

std::uint64_t modulo_2_64(const std::string& s, Number n) {
  std::size_t i = n.start;
  const bool negative = s[i] == '-';
  if (s[i] == '+' || s[i] == '-') ++i;
  std::uint64_t v = 0;
  for (; i < n.end; ++i) v = v * 10 + static_cast<std::uint64_t>(s[i] - '0');
  return negative ? ~v + 1 : v;
}

// The bytes a correct scan stores, and the end offset; false for no value.
bool expected_scan(const Conversion& c, const std::string& line, unsigned char* out,
                   std::size_t& end) {
  if (c.type == 'c') {
    if (line.empty()) return false;
    out[0] = static_cast<unsigned char>(line[0]);
    end = 1;
    return true;
  }
  const Number n = c.type == 'i' ? integer_text(line) : real_text(line);
  if (!n.found) return false;
  end = n.end;
  const std::string number = line.substr(n.start, n.end - n.start);
  if (c.type == 'i') {
    const std::uint64_t v = modulo_2_64(line, n);
    std::memcpy(out, &v, c.width);  // little-endian: the low-order bytes
  } else if (c.type == 'f') {
    const float f = std::strtof(number.c_str(), nullptr);
    std::memcpy(out, &f, sizeof f);
  } else {
    const double d = std::strtod(number.c_str(), nullptr);
    std::memcpy(out, &d, sizeof d);
  }
  return true;
}

constexpr std::size_t kGuard = 16;
constexpr unsigned char kPattern = 0xa5;

void check_read_line(const std::uint8_t* text, std::size_t size, std::size_t cap,
                     const FirstLine& want) {
  std::vector<char> area(cap + 2 * kGuard, static_cast<char>(kPattern));
  char* buf = area.data() + kGuard;
  console::LineSource src = console::LineSource::from_text(reinterpret_cast<const char*>(text), size);
  const console::LineRead r = console::read_line(src, buf, cap);
  FUZZ_CHECK(src.taken() == want.taken, "read_line took %zu bytes, the line is %zu", src.taken(),
             want.taken);
  for (std::size_t k = 0; k < kGuard; ++k) {
    FUZZ_CHECK(area[k] == static_cast<char>(kPattern), "read_line wrote before buf");
    FUZZ_CHECK(area[kGuard + cap + k] == static_cast<char>(kPattern), "read_line wrote past cap %zu",
               cap);
  }
  FUZZ_CHECK(r.no_line == want.no_line, "no_line %d", r.no_line);
  const std::size_t kept = want.chars.size() < cap - 1 ? want.chars.size() : cap - 1;
  FUZZ_CHECK(r.length == kept, "length %zu, expected %zu", r.length, kept);
  FUZZ_CHECK(r.cut == (want.chars.size() > cap - 1), "cut %d", r.cut);
  FUZZ_CHECK(std::memcmp(buf, want.chars.data(), kept) == 0 && buf[kept] == '\0',
             "read_line kept other characters");
}

void check_scan_line(const std::uint8_t* text, std::size_t size, const std::string& conversion,
                     const Conversion* known, std::size_t misalign, const FirstLine& want) {
  unsigned char area[8 + 8 + 2 * kGuard];
  std::memset(area, kPattern, sizeof area);
  unsigned char* dest = area + kGuard + misalign;
  console::LineSource src = console::LineSource::from_text(reinterpret_cast<const char*>(text), size);
  const console::ScanResult r = console::scan_line(src, conversion.c_str(), dest);
  FUZZ_CHECK(src.taken() == want.taken, "scan_line took %zu bytes, the line is %zu", src.taken(),
             want.taken);
  FUZZ_CHECK(r.count == 0 || r.count == 1, "count %d", r.count);

  unsigned char expected_area[sizeof area];
  std::memset(expected_area, kPattern, sizeof expected_area);
  std::size_t end = 0;
  const bool value = known != nullptr &&
                     expected_scan(*known, want.chars, expected_area + kGuard + misalign, end);
  FUZZ_CHECK(r.count == (value ? 1 : 0), "%s converted %d values of \"%s\"", conversion.c_str(),
             r.count, want.chars.c_str());
  if (value) FUZZ_CHECK(r.end == end, "%s ended at %zu, the number at %zu", conversion.c_str(), r.end, end);
  FUZZ_CHECK(std::memcmp(area, expected_area, sizeof area) == 0,
             "%s stored other bytes than its value at its width for \"%s\"", conversion.c_str(),
             want.chars.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Reader in(data, size);
  const std::size_t pick = in.byte() % (kKnown + 1);
  const std::size_t cap = 1 + in.byte() % 64;
  const std::size_t misalign = in.byte() % 8;
  const Conversion* known = pick < kKnown ? &kConversions[pick] : nullptr;
  std::string conversion = known ? known->text : in.field();
  if (known == nullptr) {
    // A text that names a known conversion is checked as that one.
    for (const Conversion& c : kConversions) {
      if (conversion == c.text) known = &c;
    }
  }
  const std::uint8_t* text = in.rest();
  const std::size_t text_size = in.left();
  const FirstLine want = first_line(text, text_size);

  check_read_line(text, text_size, cap, want);
  check_scan_line(text, text_size, conversion, known, misalign, want);
  return 0;
}

// Scanning of one character, integer or real from one streamed line.
#include "console/scan.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <system_error>

#include "console/chars.h"

namespace console {
namespace {

bool is_blank(int c) noexcept {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

int first_nonblank(LineSource& line) noexcept {
  int c = line.next();
  while (is_blank(c)) c = line.next();
  return c;
}

// Ends a scan: the rest of the line is consumed, and a line that could not
// be read (a read error) yields no value whatever was seen of it.
ScanResult end_scan(LineSource& line, ScanResult result) noexcept {
  line.skip_rest();
  if (line.no_line()) return ScanResult{0, 0};
  return result;
}

// ScannedNumber exponents are counted with saturation at this bound, far beyond
// any exponent that matters (|order| > 400 already decides the result) and
// far from overflow: two saturated values still add up inside long long.
constexpr long long exponent_limit = 1000000000000000LL;

long long saturated(long long x) noexcept {
  if (x > exponent_limit) return exponent_limit;
  if (x < -exponent_limit) return -exponent_limit;
  return x;
}

// The significant digits of a decimal number and its decimal exponent:
// value = digits * 10^exponent.
//
// Why 800 digits suffice: a value exactly halfway between two adjacent
// doubles has at most 767 significant digits (a float at most 112), so the
// first 800 digits decide the rounding except when the number is exactly
// such a point; whether any dropped digit is nonzero settles that case,
// and one extra nonzero digit appended to the 800 carries that fact.
struct ScannedNumber {
  static constexpr std::size_t max_digits = 800;

  char digits[max_digits];
  std::size_t count = 0;
  bool dropped_nonzero = false;
  long long exponent = 0;

  void integer_digit(int c) noexcept {
    if (count == 0 && c == '0') return;  // a leading zero adds nothing
    if (count < max_digits) {
      digits[count++] = static_cast<char>(c);
    } else {
      dropped_nonzero |= (c != '0');
      exponent = saturated(exponent + 1);
    }
  }

  void fraction_digit(int c) noexcept {
    if (count == 0 && c == '0') {
      exponent = saturated(exponent - 1);
    } else if (count < max_digits) {
      digits[count++] = static_cast<char>(c);
      exponent = saturated(exponent - 1);
    } else {
      dropped_nonzero |= (c != '0');
    }
  }
};

// The digits, a sticky digit, 'e', a sign and a long long exponent.
constexpr std::size_t real_text_size = ScannedNumber::max_digits + 1 + 1 + 1 + 20;

template <class Real>
Real nearest(const ScannedNumber& number, bool negative) noexcept {
  const Real zero = negative ? -Real(0) : Real(0);
  const Real infinity = negative ? -std::numeric_limits<Real>::infinity()
                                 : std::numeric_limits<Real>::infinity();
  if (number.count == 0) return zero;

  char text[real_text_size];
  std::memcpy(text, number.digits, number.count);
  std::size_t n = number.count;
  long long exponent = number.exponent;
  if (number.dropped_nonzero) {
    text[n++] = '1';
    exponent -= 1;
  }
  // The value lies in [10^(order-1), 10^order); far outside the ranges of
  // float and double the answer is known without converting.
  const long long order = exponent + static_cast<long long>(n);
  if (order > 400) return infinity;
  if (order < -400) return zero;

  text[n++] = 'e';
  const std::to_chars_result written = std::to_chars(text + n, text + sizeof text, exponent);
  Real value = 0;
  const std::from_chars_result read = std::from_chars(text, written.ptr, value);
  // Out of range leaves value untouched: the true result is then the
  // infinity or the zero, by the side of the range the number lies on.
  if (read.ec == std::errc::result_out_of_range) return order > 0 ? infinity : zero;
  return negative ? -value : value;
}

template <class Real>
ScanResult scan_real_as(LineSource& line, Real& out) noexcept {
  int c = first_nonblank(line);
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = (c == '-');
    c = line.next();
  }
  ScannedNumber number;
  bool any_digit = false;
  std::size_t end = 0;
  for (; is_digit(c); c = line.next()) {
    number.integer_digit(c);
    any_digit = true;
    end = line.length();
  }
  if (c == '.') {
    if (any_digit) end = line.length();
    for (c = line.next(); is_digit(c); c = line.next()) {
      number.fraction_digit(c);
      any_digit = true;
      end = line.length();
    }
  }
  if (!any_digit) return end_scan(line, ScanResult{0, 0});

  if (c == 'e' || c == 'E') {
    c = line.next();
    bool negative_exponent = false;
    if (c == '+' || c == '-') {
      negative_exponent = (c == '-');
      c = line.next();
    }
    long long exponent = 0;
    for (; is_digit(c); c = line.next()) {
      exponent = saturated(exponent * 10 + (c - '0'));
      end = line.length();
    }
    number.exponent = saturated(number.exponent + (negative_exponent ? -exponent : exponent));
  }
  const ScanResult result = end_scan(line, ScanResult{1, end});
  if (result.count == 1) out = nearest<Real>(number, negative);
  return result;
}

template <class T>
ScanResult store(ScanResult result, T value, void* dest) noexcept {
  if (result.count == 1) std::memcpy(dest, &value, sizeof value);
  return result;
}

}  // namespace

ScanResult scan_char(LineSource& line, unsigned char& out) noexcept {
  const int c = line.next();
  if (c == end_of_line) return end_scan(line, ScanResult{0, 0});
  const ScanResult result = end_scan(line, ScanResult{1, 1});
  if (result.count == 1) out = static_cast<unsigned char>(c);
  return result;
}

ScanResult scan_integer(LineSource& line, std::uint64_t& out) noexcept {
  int c = first_nonblank(line);
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = (c == '-');
    c = line.next();
  }
  if (!is_digit(c)) return end_scan(line, ScanResult{0, 0});
  // Unsigned arithmetic wraps modulo 2^64, which keeps exactly the
  // low-order bits that any narrower width takes.
  std::uint64_t value = 0;
  std::size_t end = 0;
  for (; is_digit(c); c = line.next()) {
    value = value * 10u + static_cast<std::uint64_t>(c - '0');
    end = line.length();
  }
  const ScanResult result = end_scan(line, ScanResult{1, end});
  if (result.count == 1) out = negative ? 0u - value : value;
  return result;
}

ScanResult scan_real(LineSource& line, float& out) noexcept { return scan_real_as(line, out); }

ScanResult scan_real(LineSource& line, double& out) noexcept { return scan_real_as(line, out); }

ScanResult scan_line(LineSource& line, const char* conversion, void* dest) noexcept {
  const int index = scan_conversion_index(conversion);
  if (index < 0) return end_scan(line, ScanResult{0, 0});
  const ScanConversion* row = &scan_conversions[index];
  switch (row->as) {
    case ScanAs::character: {
      unsigned char ch = 0;
      const ScanResult result = scan_char(line, ch);
      return store(result, ch, dest);
    }
    case ScanAs::integer: {
      std::uint64_t n = 0;
      const ScanResult result = scan_integer(line, n);
      if (row->bytes == 2) return store(result, static_cast<std::uint16_t>(n), dest);
      return store(result, static_cast<std::uint32_t>(n), dest);
    }
    case ScanAs::real_single: {
      float x = 0;
      const ScanResult result = scan_real(line, x);
      return store(result, x, dest);
    }
    case ScanAs::real_double: {
      double x = 0;
      const ScanResult result = scan_real(line, x);
      return store(result, x, dest);
    }
  }
  return end_scan(line, ScanResult{0, 0});
}

}  // namespace console

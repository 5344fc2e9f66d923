// std::to_chars and std::from_chars for double, for the WebAssembly build:
// the libc++ of Debian's emscripten (LLVM 14) has only the integer
// overloads, and atmtable's table code, compiled into the page, reads its
// VALUEs and writes its numbers with the double ones.
//
// They are built on the C library's correctly rounded printf and strtod,
// following the standard's definitions, so they give libstdc++'s bytes (the
// native build's); web/tests/charconv_test.cpp compares the two natively.
//   - Shortest form: the fewest significant digits that read back as the
//     same double (the smallest precision whose %e does: rounding is
//     correct, so that one is also the nearest), then printf's %f or %e
//     layout, whichever is shorter, %f on a tie; %f of a number beyond its
//     digits prints the double's exact integer, as libstdc++ does.
//   - With a precision: printf's %.*g, %.*e or %.*f.
//   - Reading: an optional '-', digits with an optional point and exponent,
//     or inf, infinity, nan (any case); the longest match; a nonzero value
//     that rounds to zero, or beyond the largest double, is
//     result_out_of_range with the value untouched.
//
// The functions live in web_charconv. The atmtable:: overloads that call
// them, which the table code uses through table/charconv.h, are declared
// only for a libc++ without its own (force-included with -include into the
// module's sources; the native builds never see them). Nothing is added to
// namespace std.
#ifndef WEB_WASM_CHARCONV_DOUBLE_H
#define WEB_WASM_CHARCONV_DOUBLE_H

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace web_charconv {

// The shortest round-trip digits of a finite nonzero |x|: d.ddd × 10^exponent.
struct Digits {
  char digits[20];
  int count = 0;
  int exponent = 0;
};

// printf's "%.*e" of |x| read back into Digits.
inline Digits e_digits(double x, int precision) noexcept {
  char text[40];  // "d." 16 digits "e-308": 25 characters at most
  std::snprintf(text, sizeof text, "%.*e", precision, std::fabs(x));
  Digits d;
  const char* p = text;
  for (; *p != 'e'; ++p)
    if (*p != '.') d.digits[d.count++] = *p;
  d.exponent = std::atoi(p + 1);
  return d;
}

inline bool reads_back(const Digits& d, double x) noexcept {
  char text[40];
  std::snprintf(text, sizeof text, "%c.%.*se%d", d.digits[0], d.count - 1, d.digits + 1, d.exponent);
  return std::strtod(text, nullptr) == std::fabs(x);
}

// Reading back is monotonic in the precision (more digits only come
// closer), so the fewest are found by bisection over 1..17. A computed
// quantity mostly needs 16 or 17, so those are tried first.
inline Digits shortest_digits(double x) noexcept {
  int low = 1, high = 17;  // 17 always reads back
  const Digits sixteen = e_digits(x, 15);
  if (!reads_back(sixteen, x)) return e_digits(x, 16);
  if (!reads_back(e_digits(x, 14), x)) return sixteen;
  high = 15;
  while (low < high) {
    const int mid = (low + high) / 2;
    if (reads_back(e_digits(x, mid - 1), x)) high = mid;
    else low = mid + 1;
  }
  return e_digits(x, low - 1);
}

// A layout into [first, last): the result's end, or last with
// value_too_large when it does not fit.
struct Out {
  char* at;
  char* last;
  bool fits = true;
  void put(char c) noexcept {
    if (at == last) fits = false;
    else *at++ = c;
  }
  void put(const char* s, std::size_t n) noexcept {
    for (std::size_t i = 0; i < n; ++i) put(s[i]);
  }
  std::to_chars_result result() const noexcept {
    return fits ? std::to_chars_result{at, std::errc()}
                : std::to_chars_result{last, std::errc::value_too_large};
  }
};

inline std::size_t scientific_length(const Digits& d) noexcept {
  const int e = d.exponent < 0 ? -d.exponent : d.exponent;
  return static_cast<std::size_t>(d.count + (d.count > 1 ? 1 : 0) + 2 + (e >= 100 ? 3 : 2));
}

inline std::size_t fixed_length(const Digits& d) noexcept {
  if (d.exponent >= d.count - 1) return static_cast<std::size_t>(d.exponent + 1);
  if (d.exponent >= 0) return static_cast<std::size_t>(d.count + 1);
  return static_cast<std::size_t>(2 - d.exponent - 1 + d.count);
}

inline void put_scientific(const Digits& d, Out& out) noexcept {
  out.put(d.digits[0]);
  if (d.count > 1) {
    out.put('.');
    out.put(d.digits + 1, static_cast<std::size_t>(d.count - 1));
  }
  char exponent[8];
  const int n = std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+',
                              d.exponent < 0 ? -d.exponent : d.exponent);
  out.put(exponent, static_cast<std::size_t>(n));
}

inline void put_fixed(double x, const Digits& d, Out& out) noexcept {
  if (d.exponent >= d.count - 1) {
    // An integer: its exact value, which may have more digits than read
    // back ("%.0f" of 5.546527824510641e+19 is 55465278245106409472).
    char text[320];  // the largest double has 309 digits
    const int n = std::snprintf(text, sizeof text, "%.0f", std::fabs(x));
    out.put(text, static_cast<std::size_t>(n));
  } else if (d.exponent >= 0) {
    out.put(d.digits, static_cast<std::size_t>(d.exponent + 1));
    out.put('.');
    out.put(d.digits + d.exponent + 1, static_cast<std::size_t>(d.count - d.exponent - 1));
  } else {
    out.put("0.", 2);
    for (int i = -1; i > d.exponent; --i) out.put('0');
    out.put(d.digits, static_cast<std::size_t>(d.count));
  }
}

// Zero, infinities and NaN as libstdc++ writes them; false for other x.
inline bool put_special(double x, Out& out, bool exponent_form) noexcept {
  if (std::isnan(x)) {
    if (std::signbit(x)) out.put('-');
    out.put("nan", 3);
  } else if (std::isinf(x)) {
    if (x < 0) out.put('-');
    out.put("inf", 3);
  } else if (x == 0) {
    if (std::signbit(x)) out.put('-');
    if (exponent_form) out.put("0e+00", 5);
    else out.put('0');
  } else {
    return false;
  }
  return true;
}

// The shortest digits laid out as f or e: whichever is shorter (f on a tie)
// for the plain overload; as %g would for general (f for exponents -4 to 5);
// or the one asked for.
enum class Layout { shortest, general, fixed, scientific };

inline std::to_chars_result shortest(char* first, char* last, double x, Layout layout) noexcept {
  Out out{first, last};
  if (put_special(x, out, layout == Layout::scientific)) return out.result();
  if (x < 0) out.put('-');
  const Digits d = shortest_digits(x);
  bool fixed = layout == Layout::fixed;
  if (layout == Layout::shortest) fixed = fixed_length(d) <= scientific_length(d);
  // libstdc++ decides general's layout as %g with its default precision, 6.
  if (layout == Layout::general) fixed = d.exponent >= -4 && d.exponent < 6;
  if (fixed) put_fixed(x, d, out);
  else put_scientific(d, out);
  return out.result();
}

// printf's conversion `letter` ('g', 'e' or 'f') at a precision.
inline std::to_chars_result with_precision(char* first, char* last, double x, char letter,
                                           int precision) noexcept {
  char format[] = "%.*?";
  format[3] = letter;
  char text[400];  // %f of the largest double (309 digits) at up to 60 places
  // Callers ask for at most 17 significant digits; a larger precision is
  // cut to 60 places (printf pads a double's exact expansion with zeros).
  if (precision > 60) precision = 60;
  const int n = std::snprintf(text, sizeof text, format, precision, x);
  Out out{first, last};
  out.put(text, static_cast<std::size_t>(n > 0 && n < static_cast<int>(sizeof text) ? n : 0));
  return out.result();
}

inline bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }

// The length of the longest plain decimal at `p`: digits, an optional point
// with digits, an optional exponent; 0 when there is no digit.
inline std::size_t decimal_length(const char* p, const char* last) noexcept {
  const char* q = p;
  bool digits = false;
  while (q != last && is_digit(*q)) { ++q; digits = true; }
  if (q != last && *q == '.') {
    ++q;
    while (q != last && is_digit(*q)) { ++q; digits = true; }
  }
  if (!digits) return 0;
  if (q != last && (*q == 'e' || *q == 'E')) {
    const char* e = q + 1;
    if (e != last && (*e == '+' || *e == '-')) ++e;
    if (e != last && is_digit(*e)) {
      while (e != last && is_digit(*e)) ++e;
      q = e;
    }
  }
  return static_cast<std::size_t>(q - p);
}

inline bool starts_with_word(const char* p, const char* last, const char* word) noexcept {
  const std::size_t n = std::strlen(word);
  if (static_cast<std::size_t>(last - p) < n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    const char c = p[i] >= 'A' && p[i] <= 'Z' ? static_cast<char>(p[i] - 'A' + 'a') : p[i];
    if (c != word[i]) return false;
  }
  return true;
}

inline std::from_chars_result from_chars(const char* first, const char* last, double& value) noexcept {
  const char* p = first;
  const bool negative = p != last && *p == '-';
  if (negative) ++p;
  if (starts_with_word(p, last, "inf")) {
    value = negative ? -HUGE_VAL : HUGE_VAL;
    return {p + (starts_with_word(p, last, "infinity") ? 8 : 3), std::errc()};
  }
  if (starts_with_word(p, last, "nan")) {
    value = negative ? -std::nan("") : std::nan("");
    return {p + 3, std::errc()};
  }
  const std::size_t n = decimal_length(p, last);
  if (n == 0) return {first, std::errc::invalid_argument};
  // strtod wants a terminated copy. The page passes words of at most 256
  // bytes (its text block), so a longer decimal never comes here.
  char text[512];
  if (n + 2 > sizeof text) return {first, std::errc::invalid_argument};
  std::size_t k = 0;
  if (negative) text[k++] = '-';
  std::memcpy(text + k, p, n);
  text[k + n] = '\0';
  errno = 0;
  const double x = std::strtod(text, nullptr);
  if (errno == ERANGE && (std::isinf(x) || x == 0)) {
    bool nonzero = false;  // "0e-400" is zero, not an underflow
    for (std::size_t i = 0; i < n && p[i] != 'e' && p[i] != 'E'; ++i)
      if (p[i] >= '1' && p[i] <= '9') nonzero = true;
    if (std::isinf(x) || nonzero) return {p + n, std::errc::result_out_of_range};
  }
  value = x;
  return {p + n, std::errc()};
}

}  // namespace web_charconv

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 200000
// The names the table code calls (table/charconv.h): the library's integer
// overloads, and these for double.
#define ATMTABLE_DOUBLE_CHARCONV_SUPPLIED 1
namespace atmtable {

using std::from_chars;
using std::to_chars;

inline std::to_chars_result to_chars(char* first, char* last, double x) noexcept {
  return web_charconv::shortest(first, last, x, web_charconv::Layout::shortest);
}
inline std::to_chars_result to_chars(char* first, char* last, double x, std::chars_format fmt) noexcept {
  switch (fmt) {
    case std::chars_format::fixed: return web_charconv::shortest(first, last, x, web_charconv::Layout::fixed);
    case std::chars_format::scientific:
      return web_charconv::shortest(first, last, x, web_charconv::Layout::scientific);
    default: return web_charconv::shortest(first, last, x, web_charconv::Layout::general);
  }
}
inline std::to_chars_result to_chars(char* first, char* last, double x, std::chars_format fmt,
                                int precision) noexcept {
  const char letter = fmt == std::chars_format::fixed ? 'f' : fmt == std::chars_format::scientific ? 'e' : 'g';
  return web_charconv::with_precision(first, last, x, letter, precision);
}
inline std::from_chars_result from_chars(const char* first, const char* last, double& value,
                                    std::chars_format = std::chars_format::general) noexcept {
  return web_charconv::from_chars(first, last, value);
}

}  // namespace atmtable
#endif

#endif  // WEB_WASM_CHARCONV_DOUBLE_H

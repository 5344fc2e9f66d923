// Reals in fixed (f), exponent (e) and general (g) notation, by the
// system's rules: 16 significant digits, half-up rounding, three-digit
// exponents. The text is laid out from its lengths, worked out first, and
// written digit run by digit run, so a precision in the millions costs only
// the room the destination has. A short number (nearly every one) is
// composed in a local text and handed over whole.
#include <cmath>

#include "console/decimal.h"
#include "console/writers.h"

namespace console::detail {
namespace {

// Where the parts of a real's text go: its shape after rounding.
struct RealLayout {
  bool exponent_style = false;
  long long int_digits = 1;   // fixed style: digits before the point
  long long frac_digits = 0;  // digits after the point
  bool point = false;
};

bool is_upper(char conv) noexcept { return conv == 'E' || conv == 'F' || conv == 'G'; }

char sign_of(const Spec& spec, bool negative) noexcept {
  if (negative) return '-';
  if (spec.plus) return '+';
  if (spec.space) return ' ';
  return '\0';
}

// A destination for composing a short text in place: the same three
// operations as a Sink, on a buffer known to be large enough.
struct LocalText {
  char* at;
  void put(char c) noexcept { *at++ = c; }
  // Runs here are a few characters: a loop beats a call of memcpy.
  void write(const char* s, std::size_t n) noexcept {
    for (std::size_t k = 0; k < n; ++k) at[k] = s[k];
    at += n;
  }
  void fill(char c, std::size_t n) noexcept {
    for (std::size_t k = 0; k < n; ++k) at[k] = c;
    at += n;
  }
};

// Writes the digits at significant places first .. first+n-1.
template <class Out>
void write_digits(Out& out, const DecimalDigits& d, long long first, long long n) noexcept {
  if (n <= 0) return;
  if (first < 0) {  // zeros between the point and the first significant digit
    const long long z = (-first < n) ? -first : n;
    out.fill('0', static_cast<std::size_t>(z));
    first += z;
    n -= z;
  }
  if (n > 0 && first < d.count) {
    const long long held = d.count - first;
    const long long k = held < n ? held : n;
    out.write(d.digits + first, static_cast<std::size_t>(k));
    n -= k;
  }
  if (n > 0) out.fill('0', static_cast<std::size_t>(n));
}

RealLayout fixed_layout(const DecimalDigits& d, long long frac, bool alt) noexcept {
  RealLayout l;
  l.int_digits = (d.count > 0 && d.exponent >= 0) ? d.exponent + 1 : 1;
  l.frac_digits = frac;
  l.point = frac > 0 || alt;
  return l;
}

RealLayout exponent_layout(long long frac, bool alt) noexcept {
  RealLayout l;
  l.exponent_style = true;
  l.frac_digits = frac;
  l.point = frac > 0 || alt;
  return l;
}

void write_non_finite(Sink& out, const Spec& spec, double v) noexcept {
  const char* word = std::isnan(v) ? (is_upper(spec.conv) ? "NAN" : "nan")
                                   : (is_upper(spec.conv) ? "INF" : "inf");
  const char sign = sign_of(spec, std::signbit(v));
  const Field field = field_for(spec, 3 + (sign != '\0' ? 1 : 0), false);
  out.fill(' ', field.blanks_before);
  if (sign != '\0') out.put(sign);
  out.write(word, 3);
  out.fill(' ', field.blanks_after);
}

// The exponent's letter, sign and three digits at `at`; returns the end.
// Doubles have decimal exponents from -324 to 308: three digits always hold them.
char* write_exponent(char* at, char conv, int e) noexcept {
  const auto mag = static_cast<unsigned>(e < 0 ? -e : e);
  at[0] = is_upper(conv) ? 'E' : 'e';
  at[1] = e < 0 ? '-' : '+';
  at[2] = static_cast<char>('0' + mag / 100);
  at[3] = digit_pairs[mag % 100 * 2];
  at[4] = digit_pairs[mag % 100 * 2 + 1];
  return at + 5;
}

// A real's text short enough to compose in place: a sign, 17 digits, a
// point and the exponent fit many times over.
constexpr long long short_text_size = 64;

// The sign, the zeros of a zero-filled field, and the number.
template <class Out>
void write_number(Out& out, const Spec& spec, const RealLayout& layout, const DecimalDigits& d,
                  char sign, std::size_t zeros) noexcept {
  if (sign != '\0') out.put(sign);
  out.fill('0', zeros);
  if (layout.exponent_style) {
    write_digits(out, d, 0, 1);
    if (layout.point) out.put('.');
    write_digits(out, d, 1, layout.frac_digits);
    char tail[5];
    write_exponent(tail, spec.conv, d.exponent);
    out.write(tail, sizeof tail);
  } else {
    // Place k (power of ten) holds significant digit exponent - k.
    const long long top = layout.int_digits - 1;
    write_digits(out, d, d.exponent - top, layout.int_digits);
    if (layout.point) out.put('.');
    write_digits(out, d, d.exponent + 1, layout.frac_digits);
  }
}

// e and E with p decimals (p <= 15): p + 1 digits, the carry's single 1
// (or a zero) padded with zeros.
char* compose_exponent(char* at, char conv, int p, const SixteenDigits& digits) noexcept {
  const RoundedDigits r = round_digits(digits, p + 1);
  const std::uint64_t q = r.q * ten_power[p + 1 - (r.q == 0 ? p + 1 : r.count)];
  write_fixed_digits(q, p + 1, at + 1);
  at[0] = at[1];
  at += 1;
  if (p > 0) {
    at[0] = '.';
    at += p + 1;
  }
  return write_exponent(at, conv, r.q == 0 ? 0 : r.exponent);
}

// f and F with p decimals, the value times 10^p being a whole number below
// 10^19 (within 64 bits): its whole part's digits, the point, and exactly
// p digits of fraction, each written apart.
char* compose_fixed(char* at, int p, const RoundedDigits& r) noexcept {
  const std::uint64_t scaled = r.q == 0 ? 0 : r.q * ten_power[r.exponent - r.count + 1 + p];
  const int whole = (r.q != 0 && r.exponent >= 0) ? r.exponent + 1 : 1;
  if (p == 0) {
    write_fixed_digits(scaled, whole, at);
    return at + whole;
  }
  const std::uint64_t int_part = divide_by_ten_power(scaled, p);
  write_fixed_digits(int_part, whole, at);
  at[whole] = '.';
  write_fixed_digits(scaled - int_part * ten_power[p], p, at + whole + 1);
  return at + whole + 1 + p;
}

// g and G without '#' with p significant digits (1 <= p <= 16): the
// rounded digits, trailing zeros dropped, in fixed style when the exponent
// x after rounding has -4 <= x < p, else in exponent style.
char* compose_general(char* at, char conv, int p, const SixteenDigits& digits) noexcept {
  const RoundedDigits r = round_digits(digits, p);
  if (r.q == 0) {
    *at = '0';
    return at + 1;
  }
  char held[DecimalDigits::max_digits];
  write_fixed_digits(r.q, r.count, held);
  int count = r.count;
  while (held[count - 1] == '0') --count;  // held[0] is not 0
  const int x = r.exponent;
  if (x < -4 || x >= p) {
    *at++ = held[0];
    if (count > 1) {
      *at++ = '.';
      for (int k = 1; k < count; ++k) *at++ = held[k];
    }
    return write_exponent(at, conv, x);
  }
  if (x < 0) {  // 0.000ddd
    *at++ = '0';
    *at++ = '.';
    for (int k = 0; k < -x - 1; ++k) *at++ = '0';
    for (int k = 0; k < count; ++k) *at++ = held[k];
    return at;
  }
  for (int k = 0; k <= x; ++k) *at++ = k < count ? held[k] : '0';
  if (count > x + 1) {
    *at++ = '.';
    for (int k = x + 1; k < count; ++k) *at++ = held[k];
  }
  return at;
}

// The largest precisions composed in one pass: e and f at most 15
// decimals, f at most 19 digits in all (10^19 < 2^64; digits past the 16th
// are 0); g at most the 16 digits a value has.
constexpr int composed_decimals_limit = 15;
constexpr int composed_fixed_digits_limit = 19;
constexpr int composed_general_limit = DecimalDigits::max_digits;

}  // namespace

std::size_t compose_real(const Spec& spec, double v, char* text) noexcept {
  if (spec.alt || !std::isfinite(v)) return 0;
  const int precision = spec.precision < 0 ? 6 : spec.precision;
  char* at = text;
  switch (spec.conv) {
    case 'e': case 'E': {
      if (precision > composed_decimals_limit) return 0;
      const SixteenDigits digits = sixteen_digits(v);
      if (const char sign = sign_of(spec, std::signbit(v)); sign != '\0') *at++ = sign;
      at = compose_exponent(at, spec.conv, precision, digits);
      break;
    }
    case 'f': case 'F': {
      if (precision > composed_decimals_limit) return 0;
      const SixteenDigits digits = sixteen_digits(v);
      const long long keep = static_cast<long long>(digits.exponent) + 1 + precision;
      if (keep > composed_fixed_digits_limit) return 0;
      if (const char sign = sign_of(spec, std::signbit(v)); sign != '\0') *at++ = sign;
      at = compose_fixed(at, precision, round_digits(digits, keep));
      break;
    }
    case 'g': case 'G': {
      if (precision > composed_general_limit) return 0;
      const SixteenDigits digits = sixteen_digits(v);
      if (const char sign = sign_of(spec, std::signbit(v)); sign != '\0') *at++ = sign;
      at = compose_general(at, spec.conv, precision == 0 ? 1 : precision, digits);
      break;
    }
    default:
      return 0;
  }
  return static_cast<std::size_t>(at - text);
}

bool write_real(Sink& out, const Spec& spec, const Arg& arg) noexcept {
  double v = 0.0;
  switch (arg.type) {
    case Arg::Type::Real: v = arg.d; break;
    case Arg::Type::Signed: v = static_cast<double>(arg.i); break;
    case Arg::Type::Unsigned: v = static_cast<double>(arg.u); break;
    case Arg::Type::Text: return false;
  }
  if (!std::isfinite(v)) {
    write_non_finite(out, spec, v);
    return true;
  }

  char composed[composed_real_size];
  if (const std::size_t length = compose_real(spec, v, composed); length != 0) {
    const std::size_t signs = (composed[0] == '-' || composed[0] == '+' || composed[0] == ' ') ? 1 : 0;
    const Field field = field_for(spec, length, true);
    out.fill(' ', field.blanks_before);
    out.write(composed, signs);
    out.fill('0', field.zeros);
    out.write(composed + signs, length - signs);
    out.fill(' ', field.blanks_after);
    return true;
  }

  const long long precision = spec.precision < 0 ? 6 : spec.precision;
  const SixteenDigits digits = sixteen_digits(v);
  const char sign = sign_of(spec, std::signbit(v));
  DecimalDigits d;
  RealLayout layout;
  switch (spec.conv) {
    case 'e': case 'E':
      d = rounded(digits, precision + 1);
      layout = exponent_layout(precision, spec.alt);
      break;
    case 'f': case 'F':
      d = rounded(digits, digits.exponent + 1 + precision);
      layout = fixed_layout(d, precision, spec.alt);
      break;
    default: {  // g, G: the style follows the exponent after rounding
      const long long p = precision == 0 ? 1 : precision;
      d = rounded(digits, p);
      const long long x = d.exponent;
      const bool fixed = x < p && x >= -4;
      long long frac = fixed ? p - 1 - x : p - 1;
      if (!spec.alt) {  // trailing zeros go, and the point with them
        const long long held = fixed ? d.count - 1 - x : d.count - 1;
        if (held < frac) frac = held < 0 ? 0 : held;
      }
      layout = fixed ? fixed_layout(d, frac, spec.alt) : exponent_layout(frac, spec.alt);
      break;
    }
  }

  const long long body_ll = (sign != '\0' ? 1 : 0) +
                            (layout.exponent_style ? 1 : layout.int_digits) +
                            (layout.point ? 1 : 0) + layout.frac_digits +
                            (layout.exponent_style ? 5 : 0);  // e+XXX
  const Field field = field_for(spec, static_cast<std::size_t>(body_ll), true);

  out.fill(' ', field.blanks_before);
  if (body_ll + static_cast<long long>(field.zeros) <= short_text_size) {
    char text[short_text_size];
    LocalText local{text};
    write_number(local, spec, layout, d, sign, field.zeros);
    out.write(text, static_cast<std::size_t>(local.at - text));
  } else {
    write_number(out, spec, layout, d, sign, field.zeros);
  }
  out.fill(' ', field.blanks_after);
  return true;
}

}  // namespace console::detail

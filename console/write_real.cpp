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
    // Doubles have decimal exponents from -324 to 308: three digits always hold them.
    const int e = d.exponent;
    const int mag = e < 0 ? -e : e;
    const char tail[5] = {is_upper(spec.conv) ? 'E' : 'e', e < 0 ? '-' : '+',
                          static_cast<char>('0' + mag / 100),
                          static_cast<char>('0' + mag / 10 % 10),
                          static_cast<char>('0' + mag % 10)};
    out.write(tail, sizeof tail);
  } else {
    // Place k (power of ten) holds significant digit exponent - k.
    const long long top = layout.int_digits - 1;
    write_digits(out, d, d.exponent - top, layout.int_digits);
    if (layout.point) out.put('.');
    write_digits(out, d, d.exponent + 1, layout.frac_digits);
  }
}

// The common case, written straight from the rounded integer: e, E, f or F
// without '#', with at most 15 decimals and, for f and F, at most 16
// significant digits before the cut, so the whole number is an integer
// below 10^17. Writes the number without its sign into `text` and returns
// its length, or 0 when the case is not this one (the general layout
// below then writes it).
constexpr long long direct_precision_limit = 15;

std::size_t write_direct(const Spec& spec, long long precision, const SixteenDigits& digits,
                         char* text) noexcept {
  if (spec.alt || precision > direct_precision_limit) return 0;
  const int p = static_cast<int>(precision);
  if (spec.conv == 'e' || spec.conv == 'E') {
    const RoundedDigits r = round_digits(digits, p + 1);
    // p + 1 digits, the carry's single 1 (or a zero) padded with zeros.
    const std::uint64_t q = r.q * ten_power[p + 1 - (r.q == 0 ? p + 1 : r.count)];
    write_fixed_digits(q, p + 1, text + 1);
    text[0] = text[1];
    std::size_t n = 1;
    if (p > 0) {
      text[1] = '.';
      n = static_cast<std::size_t>(p) + 2;
    }
    const int e = r.q == 0 ? 0 : r.exponent;
    const int mag = e < 0 ? -e : e;
    text[n++] = is_upper(spec.conv) ? 'E' : 'e';
    text[n++] = e < 0 ? '-' : '+';
    text[n++] = static_cast<char>('0' + mag / 100);
    text[n++] = static_cast<char>('0' + mag / 10 % 10);
    text[n++] = static_cast<char>('0' + mag % 10);
    return n;
  }
  if (spec.conv != 'f' && spec.conv != 'F') return 0;
  const long long keep = static_cast<long long>(digits.exponent) + 1 + p;
  if (keep > DecimalDigits::max_digits) return 0;
  const RoundedDigits r = round_digits(digits, keep);
  // The value times 10^p, a whole number below 10^17.
  std::uint64_t scaled = 0;
  if (r.q != 0) scaled = r.q * ten_power[r.exponent - r.count + 1 + p];
  int count = p + 1;  // at least one digit before the point
  while (count < 17 && scaled >= ten_power[count]) ++count;
  write_fixed_digits(scaled, count, text);
  if (p == 0) return static_cast<std::size_t>(count);
  const int whole = count - p;
  for (int k = count; k > whole; --k) text[k] = text[k - 1];
  text[whole] = '.';
  return static_cast<std::size_t>(count) + 1;
}

}  // namespace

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

  const long long precision = spec.precision < 0 ? 6 : spec.precision;
  const SixteenDigits digits = sixteen_digits(v);
  const char sign = sign_of(spec, std::signbit(v));
  char direct[short_text_size];
  const std::size_t direct_length = write_direct(spec, precision, digits, direct);
  if (direct_length != 0) {
    const std::size_t body = direct_length + (sign != '\0' ? 1 : 0);
    const Field field = field_for(spec, body, true);
    out.fill(' ', field.blanks_before);
    if (sign != '\0') out.put(sign);
    out.fill('0', field.zeros);
    out.write(direct, direct_length);
    out.fill(' ', field.blanks_after);
    return true;
  }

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

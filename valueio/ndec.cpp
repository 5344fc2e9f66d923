// ndec: the fewest decimals with which a real reads back as itself.
//
// The search is the trial loop of printing the value with 0, 1, 2, ...
// decimals and reading each text back, but nothing is printed: every trial
// text holds the value's 16 digits cut and rounded half up at some place,
// so its value is an integer q times a power of ten, worked out from the 16
// digits once per call. Reading such a text back is the correctly rounded
// double of q * 10^p; for q < 2^53 and |p| <= 22 both factors are exact
// doubles and one IEEE multiplication or division gives that double
// exactly. Only other texts are converted from their digits, as before.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "console/decimal.h"
#include "valueio/conversion.h"
#include "valueio/decimals.h"
#include "valueio/kind.h"
#include "valueio/valueio.h"

namespace valueio {
namespace {

using console::detail::RoundedDigits;
using console::detail::SixteenDigits;

// Absolute, not relative: every value below 1e-9 in magnitude gives 0.
constexpr double tolerance = 1e-9;

constexpr int most_decimals = 9;
constexpr int no_count = most_decimals + 1;

// 10^0 .. 10^22: the powers of ten that a double holds exactly.
constexpr int largest_exact_power = 22;
constexpr double exact_power[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
static_assert(sizeof exact_power / sizeof exact_power[0] == largest_exact_power + 1,
              "one power per exponent");

// Integers up to 2^53 are exact doubles.
constexpr std::uint64_t largest_exact_integer = std::uint64_t{1} << 53;

// The digits of q, 'e' and the exponent: 20 + 1 + 11 characters at most.
constexpr std::size_t decimal_text_size = 40;

// The double nearest to q * 10^power, as reading its text gives it.
double read_back(std::uint64_t q, int power) noexcept {
  if (q == 0) return 0.0;
  if (q <= largest_exact_integer && power >= -largest_exact_power &&
      power <= largest_exact_power) {
    const double whole = static_cast<double>(q);
    return power >= 0 ? whole * exact_power[power] : whole / exact_power[-power];
  }
  // Each to_chars is checked: on failure it returns the end of its room,
  // where nothing may be written.
  char text[decimal_text_size];
  const auto digits = std::to_chars(text, text + sizeof text - 1, q);
  if (digits.ec != std::errc{}) return 0.0;  // 20 digits always fit
  char* end = digits.ptr;
  *end++ = 'e';
  const auto exponent = std::to_chars(end, text + sizeof text - 1, power);
  if (exponent.ec != std::errc{}) return 0.0;  // 11 characters always fit
  end = exponent.ptr;
  *end = '\0';
  // from_chars leaves its result unset for a value beyond the double range;
  // strtod then gives the defined answer (HUGE_VAL, or the value towards zero).
  double back = 0.0;
  if (std::from_chars(text, end, back).ec == std::errc{}) return back;
  return std::strtod(text, nullptr);
}

// How many of the 16 digits a trial with `count` decimals keeps: e and E
// count decimals after the mantissa's point, f and F after the value's, g
// and G significant digits (0 meaning 1).
long long kept_digits(char letter, int count, int exponent) noexcept {
  switch (letter) {
    case 'e': case 'E': return count + 1;
    case 'f': case 'F': return static_cast<long long>(exponent) + 1 + count;
    default: return count == 0 ? 1 : count;
  }
}

}  // namespace

int fewest_decimals(double x, bool single, char letter) noexcept {
  // No count describes an infinity or a NaN; 0 keeps the shown text short.
  if (!std::isfinite(x)) return 0;
  if (letter == '\0') return 0;  // not a real conversion: nothing to search

  const SixteenDigits digits = console::detail::sixteen_digits(x);
  const bool negative = std::signbit(x);
  for (int count = 0; count <= most_decimals; ++count) {
    const RoundedDigits text =
        console::detail::round_digits(digits, kept_digits(letter, count, digits.exponent));
    double back = read_back(text.q, text.exponent - text.count + 1);
    if (negative) back = -back;
    // A float reads back as itself only if the text narrows to the same float.
    if (single) back = narrow_to_float(back);
    if (std::fabs(x - back) < tolerance) return count;
  }
  return no_count;
}

int ndec(const void* value, const char* conversion) noexcept {
  const Conversion c = describe(conversion);
  if (c.kind < 0) report_no_kind();
  const bool single = c.kind == kind_float_f32;
  return fewest_decimals(load_real(value, single), single, c.real_letter);
}

}  // namespace valueio

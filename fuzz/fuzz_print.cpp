// The printing layer with arbitrary format texts and values.
//
// Input: byte 0 the destination's size, byte 1 the value's family (low two
// bits: signed, unsigned, real, text) and a precision (the rest), bytes 2..9
// the value's bits, then the format text, a NUL, and the text value.
//
// Properties:
//   - nothing is written outside dst[0..cap), whatever cap is (guard bytes
//     around the buffer, and an exact-size heap buffer for ASan);
//   - the result is the whole text's length: a cut text is the whole text's
//     prefix, a text that fits ends at the result (strlen, when the text
//     holds no NUL of its own);
//   - a format never takes a second value: after a leading conversion that
//     takes the one value, the rest of the text is the same whatever that
//     value is and whatever its family;
//   - "%.<p>E" and "%.<p>f" of a finite real give the value's first 16
//     significant digits (snprintf "%.15e", which rounds correctly), cut
//     after the last printed place and rounded half up, with an exponent of
//     a sign and three digits; worked out here independently.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "console/print.h"
#include "fuzz/fuzz_support.h"

namespace {

using console::Arg;

enum Family { kSigned, kUnsigned, kReal, kText };

Arg make_arg(Family family, std::uint64_t bits, const char* text) {
  switch (family) {
    case kSigned: return Arg(static_cast<long long>(bits));
    case kUnsigned: return Arg(static_cast<unsigned long long>(bits));
    case kReal: {
      double d;
      std::memcpy(&d, &bits, sizeof d);
      return Arg(d);
    }
    default: return Arg(text);
  }
}

// Texts longer than this (a width or precision in the millions) are only
// checked through their first kMaxText characters.
constexpr std::size_t kMaxText = 1 << 16;

struct Whole {
  std::string text;  // the whole text, or its first kMaxText characters
  std::size_t length;
  bool cut() const { return length > text.size(); }
};

Whole whole_text(const char* fmt, Arg arg) {
  char probe = 'z';
  const std::size_t n = console::format(&probe, 0, fmt, arg);
  FUZZ_CHECK(probe == 'z', "cap 0 wrote a byte for %s", fmt);
  const std::size_t kept = n < kMaxText ? n : kMaxText;
  std::string out(kept + 1, '\x7f');
  const std::size_t again = console::format(&out[0], out.size(), fmt, arg);
  FUZZ_CHECK(again == n, "length %zu with cap 0, %zu with room", n, again);
  FUZZ_CHECK(out[kept] == '\0', "no NUL at %zu", kept);
  out.resize(kept);
  return Whole{out, n};
}

// The whole text of a format known to make a short one.
std::string whole(const char* fmt, Arg arg) {
  const Whole w = whole_text(fmt, arg);
  FUZZ_CHECK(!w.cut(), "%s made %zu characters", fmt, w.length);
  return w.text;
}

void check_bounds(const char* fmt, Arg arg, std::size_t cap, const Whole& full) {
  constexpr std::size_t guard = 16;
  constexpr char pattern = '\xa5';
  std::vector<char> area(cap + 2 * guard, pattern);
  char* dst = area.data() + guard;
  const std::size_t n = console::format(dst, cap, fmt, arg);
  FUZZ_CHECK(n == full.length, "cap %zu: length %zu, whole text %zu", cap, n, full.length);
  for (std::size_t k = 0; k < guard; ++k) {
    FUZZ_CHECK(area[k] == pattern, "written before dst[0] (cap %zu)", cap);
    FUZZ_CHECK(area[guard + cap + k] == pattern, "written past dst[cap-1] (cap %zu)", cap);
  }
  if (cap > 0) {
    const std::size_t kept = n < cap ? n : cap - 1;
    FUZZ_CHECK(std::memcmp(dst, full.text.data(), kept) == 0, "cut text is no prefix (cap %zu)", cap);
    FUZZ_CHECK(dst[kept] == '\0', "cut text not terminated (cap %zu)", cap);
    if (n < cap && std::memchr(full.text.data(), '\0', full.text.size()) == nullptr) {
      FUZZ_CHECK(std::strlen(dst) == n, "strlen %zu, result %zu", std::strlen(dst), n);
    }
  }

  // The same at the exact size on the heap, where ASan sees any overrun.
  std::unique_ptr<char[]> exact(new char[cap == 0 ? 1 : cap]);
  exact[0] = 'z';
  console::format(exact.get(), cap, fmt, arg);
  if (cap == 0) FUZZ_CHECK(exact[0] == 'z', "cap 0 wrote a byte");
}

// A conversion that takes a value of the family, put in front of the text.
const char* leading_conversion(Family family) {
  switch (family) {
    case kSigned: return "%lld";
    case kUnsigned: return "%llx";
    case kReal: return "%.3e";
    default: return "%s";
  }
}

// The text that `fmt` makes after a leading conversion given `arg`.
// A text too long to hold whole is compared through its first characters.
std::string after_leading(Family family, const std::string& fmt, Arg arg) {
  const std::string lead = leading_conversion(family);
  const std::string head = whole(lead.c_str(), arg);
  const Whole all = whole_text((lead + fmt).c_str(), arg);
  FUZZ_CHECK(all.text.compare(0, head.size(), head) == 0, "leading conversion changed by what follows");
  std::string rest = all.text.substr(head.size());
  if (all.cut()) rest.resize(kMaxText / 2);
  return rest;
}

void check_single_value(const std::string& fmt, std::uint64_t bits, const char* text) {
  // Two values of each family, and all four families, leave the same rest.
  const std::string rest = after_leading(kSigned, fmt, Arg(static_cast<long long>(bits)));
  const std::uint64_t other = ~bits ^ 0x5a5a5a5a5a5a5a5aULL;
  const Family families[] = {kSigned, kUnsigned, kReal, kText};
  for (Family f : families) {
    for (std::uint64_t b : {bits, other}) {
      const char* t = (b == bits) ? text : "%d%s%.9f";
      std::string r = after_leading(f, fmt, make_arg(f, b, t));
      if (r.size() > kMaxText / 2) r.resize(kMaxText / 2);
      FUZZ_CHECK(r == rest.substr(0, kMaxText / 2), "text after the first conversion depends on the value (family %d)",
                 static_cast<int>(f));
    }
  }
  // A text without '%' is copied as it stands.
  if (fmt.find('%') == std::string::npos) {
    FUZZ_CHECK(whole_text(fmt.c_str(), Arg(1.5)).text == fmt, "plain text not copied");
  }
}

// The value's decimal digits as the system prints them: the first 16
// significant digits, exact-rounded, from the platform's "%.15e".
struct Digits {
  std::string d;   // 16 digits, d[0] is the place 10^exponent
  int exponent;
};

Digits sixteen_digits(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.15e", std::fabs(v));
  Digits g;
  g.d.push_back(text[0]);
  g.d.append(text + 2, 15);
  g.exponent = static_cast<int>(std::strtol(text + 18, nullptr, 10));
  if (g.d == std::string(16, '0')) g.exponent = 0;
  return g;
}

// Keeps `keep` digits (keep may be 0 or below) rounding half up; the result
// has exactly max(keep, 0) digits, or one "1" a place higher after a carry
// out of the first digit (the exponent then goes up by one).
Digits round_half_up(Digits g, long keep) {
  if (keep >= 16) {
    g.d.append(static_cast<std::size_t>(keep - 16), '0');
    return g;
  }
  if (keep < 0) return Digits{"", g.exponent};
  const bool up = g.d[static_cast<std::size_t>(keep)] >= '5';
  g.d.resize(static_cast<std::size_t>(keep));
  if (!up) return g;
  long k = keep - 1;
  while (k >= 0 && g.d[static_cast<std::size_t>(k)] == '9') g.d[static_cast<std::size_t>(k--)] = '0';
  if (k >= 0) {
    ++g.d[static_cast<std::size_t>(k)];
  } else {
    g.d.insert(g.d.begin(), '1');
    g.d.pop_back();
    if (keep == 0) g.d = "1";
    ++g.exponent;
  }
  return g;
}

std::string expected_exponent_text(double v, int p, char letter) {
  Digits g = sixteen_digits(v);
  const bool zero = g.d == std::string(16, '0');
  g = round_half_up(g, p + 1);
  if (zero) g.exponent = 0;
  std::string s = std::signbit(v) ? "-" : "";
  s += g.d[0];
  if (p > 0) s += "." + g.d.substr(1, static_cast<std::size_t>(p));
  const int mag = g.exponent < 0 ? -g.exponent : g.exponent;
  char exp[8];
  std::snprintf(exp, sizeof exp, "%c%c%03d", letter, g.exponent < 0 ? '-' : '+', mag);
  return s + exp;
}

std::string expected_fixed_text(double v, int p) {
  Digits g = sixteen_digits(v);
  const bool zero = g.d == std::string(16, '0');
  const long keep = zero ? 0 : g.exponent + 1L + p;
  Digits r = zero ? Digits{"", 0} : round_half_up(g, keep);
  // After a carry in a cut of 0 digits the one digit "1" sits a place higher.
  const int top = r.exponent;
  auto digit_at = [&](long place) -> char {  // place = power of ten
    const long index = top - place;
    if (r.d.empty() || index < 0 || index >= static_cast<long>(r.d.size())) return '0';
    return r.d[static_cast<std::size_t>(index)];
  };
  std::string s = std::signbit(v) ? "-" : "";
  const long high = (!r.d.empty() && top > 0) ? top : 0;
  for (long place = high; place >= 0; --place) s += digit_at(place);
  if (p > 0) {
    s += '.';
    for (long place = -1; place >= -p; --place) s += digit_at(place);
  }
  return s;
}

void check_real_rules(double v, int p) {
  if (!std::isfinite(v)) return;
  char fmt[16];
  std::snprintf(fmt, sizeof fmt, "%%.%dE", p);
  const std::string e = whole(fmt, Arg(v));
  const std::string want_e = expected_exponent_text(v, p, 'E');
  FUZZ_CHECK(e == want_e, "%s of %.17g: %s, rules give %s", fmt, v, e.c_str(), want_e.c_str());
  FUZZ_CHECK(std::strtod(e.c_str(), nullptr) == std::strtod(want_e.c_str(), nullptr),
             "%s of %.17g reads back wrong", fmt, v);

  std::snprintf(fmt, sizeof fmt, "%%.%dlf", p);
  const std::string f = whole(fmt, Arg(v));
  const std::string want_f = expected_fixed_text(v, p);
  FUZZ_CHECK(f == want_f, "%s of %.17g: %s, rules give %s", fmt, v, f.c_str(), want_f.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Reader in(data, size);
  const std::size_t cap = in.byte();
  const std::uint8_t mode = in.byte();
  const Family family = static_cast<Family>(mode & 3);
  const int precision = (mode >> 2) % 40;
  std::uint64_t bits;
  in.bytes(&bits, sizeof bits);
  const std::string fmt = in.field();
  const std::string text = in.field();

  const Arg arg = make_arg(family, bits, text.c_str());
  const Whole full = whole_text(fmt.c_str(), arg);
  check_bounds(fmt.c_str(), arg, cap, full);
  if (!full.cut()) {
    check_bounds(fmt.c_str(), arg, full.length, full);
    check_bounds(fmt.c_str(), arg, full.length + 1, full);
  }
  check_single_value(fmt, bits, text.c_str());
  if (family == kReal) {
    double v;
    std::memcpy(&v, &bits, sizeof v);
    check_real_rules(v, precision);
    check_real_rules(v, 4);
  }
  return 0;
}

// The typed face: show and ask check that the conversion string's kind fits
// the value's type, then do what vpr and vin do.
#include <array>
#include <cstdint>

#include "console/print.h"
#include "valueio/conversion.h"
#include "valueio/display.h"
#include "valueio/kind.h"
#include "valueio/valueio.h"

namespace valueio {
namespace {

// The kinds a type may be shown or entered as, one bit per kind code.
using KindSet = unsigned;

// Checks a conversion string against the static type of the value before any untyped display or
// entry takes place. Each public overload fixes the type, the type picks a bit set of accepted
// kinds at compile time, and the value's address travels with that set to show_checked or
// ask_checked. There the string is described, its kind is looked up in the set, and the call is
// refused or passed on. The code behind works on bare addresses, so compile-time assertions tie
// the types' sizes to the kinds' widths.
constexpr KindSet kinds(int a) noexcept { return 1u << a; }
constexpr KindSet kinds(int a, int b) noexcept { return kinds(a) | kinds(b); }

// The primary template has no definition, so a type without a specialization fails to compile
// instead of getting an empty set.
template <typename T>
struct KindsOf;
template <> struct KindsOf<char> { static constexpr KindSet set = kinds(kind_char); };
template <> struct KindsOf<Text> { static constexpr KindSet set = kinds(kind_string); };
template <> struct KindsOf<std::int16_t> {
  static constexpr KindSet set = kinds(kind_short_i16, kind_int_i16);
};
template <> struct KindsOf<std::uint16_t> {
  static constexpr KindSet set = kinds(kind_ushort_u16, kind_uint_u16);
};
// Kinds 2 to 5 are 16 bits wide, so an int32_t takes kind 6 alone; under kind 4 vpr would load
// just two of its four bytes.
template <> struct KindsOf<std::int32_t> { static constexpr KindSet set = kinds(kind_long_i32); };
template <> struct KindsOf<std::uint32_t> { static constexpr KindSet set = kinds(kind_ulong_u32); };
template <> struct KindsOf<float> { static constexpr KindSet set = kinds(kind_float_f32); };
template <> struct KindsOf<double> { static constexpr KindSet set = kinds(kind_double_f64); };

// Every kind a type accepts stores exactly the type's bytes.
template <typename T>
constexpr bool widths_fit() noexcept {
  for (int k = 0; k < kind_count; ++k) {
    if ((KindsOf<T>::set & kinds(k)) != 0 && k != kind_string && facts_of(k).bytes != sizeof(T))
      return false;
  }
  return true;
}
// vpr loads and vin stores at the kind's width, so a kind wider than the type would run past the
// value.
static_assert(widths_fit<char>() && widths_fit<std::int16_t>() && widths_fit<std::uint16_t>() &&
                  widths_fit<std::int32_t>() && widths_fit<std::uint32_t>() &&
                  widths_fit<float>() && widths_fit<double>(),
              "a typed value has the bytes of every kind it accepts");
static_assert(sizeof(Text) == text_size, "a Text is the string kind's buffer");

// is_kind must come first, because a negative kind would be an undefined shift count in kinds. For
// a float the set is 1 << 8 = 256; a conversion of kind 9 gives 512, the AND is 0 and the string
// is refused.
bool fits(const Conversion& c, KindSet accepted) noexcept {
  return is_kind(c.kind) && (accepted & kinds(c.kind)) != 0;
}

void show_checked(const char* label, const void* value, const char* conversion,
                  KindSet accepted) noexcept {
  const Conversion c = describe(conversion);
  // This test has to precede fits, which is false for a negative kind too and would cut the output
  // down to the vpr line.
  if (c.kind < 0) {
    vpr(label, value, conversion);  // cf's and vpr's lines, as vpr gives them
    return;
  }
  if (!fits(c, accepted)) {
    console::put_line("vpr ERROR");
    return;
  }
  show(label, value, c);
}

void ask_checked(const char* label, void* value, const char* conversion, double def,
                 const char* units, KindSet accepted) noexcept {
  const Conversion c = describe(conversion);
  // A negative kind goes on to vin, which reports it after starting the prompt. A refusal returns
  // before vin, so the pending input line stays for the next read.
  if (c.kind >= 0 && !fits(c, accepted)) {
    console::put_line("VIN ERROR");
    console::flush();
    return;
  }
  vin(label, value, conversion, def, units);
}

template <typename T>
void show_typed(const char* label, const T& value, const char* conversion) noexcept {
  show_checked(label, &value, conversion, KindsOf<T>::set);
}

template <typename T>
void ask_typed(const char* label, T& value, const char* conversion, double def,
               const char* units) noexcept {
  ask_checked(label, &value, conversion, def, units, KindsOf<T>::set);
}

}  // namespace

void show(const char* label, const char& value, const char* conversion) noexcept {
  show_typed(label, value, conversion);
}
void show(const char* label, const char (&text)[text_size], const char* conversion) noexcept {
  show_checked(label, text, conversion, KindsOf<Text>::set);
}
void show(const char* label, const Text& text, const char* conversion) noexcept {
  show_checked(label, text.data(), conversion, KindsOf<Text>::set);
}
void show(const char* label, const std::int16_t& value, const char* conversion) noexcept {
  show_typed(label, value, conversion);
}
void show(const char* label, const std::uint16_t& value, const char* conversion) noexcept {
  show_typed(label, value, conversion);
}
void show(const char* label, const std::int32_t& value, const char* conversion) noexcept {
  show_typed(label, value, conversion);
}
void show(const char* label, const std::uint32_t& value, const char* conversion) noexcept {
  show_typed(label, value, conversion);
}
void show(const char* label, const float& value, const char* conversion) noexcept {
  show_typed(label, value, conversion);
}
void show(const char* label, const double& value, const char* conversion) noexcept {
  show_typed(label, value, conversion);
}

// For the string kind, enter returns before it looks at the default or the units, so 0.0 and ""
// have no effect.
void ask(const char* label, char (&text)[text_size], const char* conversion) noexcept {
  ask_checked(label, text, conversion, 0.0, "", KindsOf<Text>::set);
}
void ask(const char* label, Text& text, const char* conversion) noexcept {
  ask_checked(label, text.data(), conversion, 0.0, "", KindsOf<Text>::set);
}
// The default is a character code: 65.0 is truncated to 65 and stored as the single byte 'A' when
// the line yields no value.
void ask(const char* label, char& value, const char* conversion, double def,
         const char* units) noexcept {
  ask_typed(label, value, conversion, def, units);
}
// A default beyond the type wraps: 70000.0 keeps its low 16 bits, 70000 - 65536 = 4464, which is
// both shown in the prompt and stored.
void ask(const char* label, std::int16_t& value, const char* conversion, double def,
         const char* units) noexcept {
  ask_typed(label, value, conversion, def, units);
}
void ask(const char* label, std::uint16_t& value, const char* conversion, double def,
         const char* units) noexcept {
  ask_typed(label, value, conversion, def, units);
}
void ask(const char* label, std::int32_t& value, const char* conversion, double def,
         const char* units) noexcept {
  ask_typed(label, value, conversion, def, units);
}
void ask(const char* label, std::uint32_t& value, const char* conversion, double def,
         const char* units) noexcept {
  ask_typed(label, value, conversion, def, units);
}
void ask(const char* label, float& value, const char* conversion, double def,
         const char* units) noexcept {
  ask_typed(label, value, conversion, def, units);
}
void ask(const char* label, double& value, const char* conversion, double def,
         const char* units) noexcept {
  ask_typed(label, value, conversion, def, units);
}

}  // namespace valueio

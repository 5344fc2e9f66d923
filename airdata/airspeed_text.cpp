// An airspeed as pilots type it: a speed through the grammar of a typed
// quantity, or a Mach number, which has no unit and is written after its
// letter ("M0.8") or bare where Mach is the speed a field gives.
#include <string_view>

#include "airdata/airdata.h"

namespace airdata {
namespace {

bool is_blank(char c) noexcept { return c == ' ' || c == '\t'; }

char lower(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The length of a Mach prefix at the front of `text` ("Mach" or "M", any
// case, and one optional space after it), or 0 when the text has none. A
// prefix must be followed by something, so "M" alone is no Mach number.
std::size_t mach_prefix(std::string_view text) noexcept {
  std::size_t n = 0;
  constexpr std::string_view word = "mach";
  if (text.size() >= word.size()) {
    bool all = true;
    for (std::size_t i = 0; i < word.size(); ++i) all = all && lower(text[i]) == word[i];
    if (all) n = word.size();
  }
  if (n == 0 && !text.empty() && lower(text[0]) == 'm') n = 1;
  if (n == 0) return 0;
  if (n < text.size() && text[n] == ' ') ++n;
  return n < text.size() ? n : 0;
}

AirspeedText mach_number(std::string_view number) noexcept {
  AirspeedText a;
  a.speed = Speed::mach;
  // The grammar with a bare unit whose factor is 1 reads the number itself.
  const QuantityText q = read_quantity(number, Dimension::speed, &si_unit(Dimension::speed));
  a.status = q.status;
  if (q.status == ReadStatus::ok && !q.bare) {
    a.status = ReadStatus::wrong_dimension;
    a.unit = q.unit;
    return a;
  }
  if (q.status != ReadStatus::ok) return a;
  a.value = q.value;
  a.bare = true;
  return a;
}

}  // namespace

AirspeedText read_airspeed(std::string_view text, Speed given, const Unit* bare_unit) noexcept {
  std::size_t a = 0;
  while (a < text.size() && is_blank(text[a])) ++a;
  const std::string_view body = text.substr(a);
  const std::size_t prefix = mach_prefix(body);
  if (prefix > 0) return mach_number(body.substr(prefix));
  if (given == Speed::mach) return mach_number(body);
  AirspeedText s;
  s.speed = given;
  const QuantityText q = read_quantity(body, Dimension::speed, bare_unit);
  s.status = q.status;
  s.value = q.value;
  s.unit = q.unit;
  s.bare = q.bare;
  return s;
}

}  // namespace airdata

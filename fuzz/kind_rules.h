// The value kind of a conversion string, worked out here from the rules on
// their own (which letters occur, in a fixed order of tests), so the fuzzers
// can hold cf to them; and the bytes each kind occupies.
#ifndef FUZZ_KIND_RULES_H
#define FUZZ_KIND_RULES_H

#include <cstddef>
#include <string>

namespace fuzz {

inline int expected_kind(const std::string& s) {
  auto has = [&](const char* set) { return s.find_first_of(set) != std::string::npos; };
  if (has("c")) return 0;
  if (has("s")) return 1;
  int kind = -1;
  if (has("di")) kind = 4;
  if (has("u")) kind = 5;
  if (has("eEfFgG")) kind = 8;
  if (has("h")) kind -= 2;
  if (has("lL")) kind += (kind == 8) ? 1 : 2;
  return kind;
}

// Bytes at the value's address for kinds 0 and 2 to 9 (not the string kind).
inline std::size_t kind_width(int kind) {
  static const std::size_t widths[] = {1, 0, 2, 2, 2, 2, 4, 4, 4, 8};
  return widths[kind];
}

}  // namespace fuzz

#endif  // FUZZ_KIND_RULES_H

// cf, ndec and vpr with arbitrary conversion strings, labels and values.
//
// Input: the conversion string, a NUL, the label, a NUL, then the value:
// its first bytes are the bit pattern of a number kind, all of them (up to
// a NUL) the text of the string kind.
//
// Properties:
//   - cf gives the kind that the letter rules give, and writes "cf ERROR"
//     exactly when that kind is negative;
//   - ndec returns 0 to 10 for every bit pattern of a float or double, and
//     reads no more than the kind's width (the value sits in a heap block of
//     exactly that size, so ASan sees any byte beyond it);
//   - vpr ends for every bit pattern (libFuzzer's -timeout watches) and
//     writes a bounded text: the label with " = " and one value text, or
//     the two error lines. The value text may outgrow the 39 characters
//     callers keep to, but only by what the conversion string itself asks
//     for (a width or precision in it, its words, or the up to 309 integer
//     digits of a double in fixed notation with their commas) and, for the
//     string kind, by the text itself, which is always written whole.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "fuzz/fuzz_support.h"
#include "fuzz/kind_rules.h"
#include "valueio/valueio.h"

namespace {

// The longest value text without a width or precision: a double's 309
// integer digits, 102 commas, a sign, a point and 17 digits after it, or an
// engineering text; 600 leaves room.
constexpr std::size_t kTextLimit = 600;

// A copy of the value in a block of exactly the bytes its kind occupies.
std::unique_ptr<unsigned char[]> value_block(int kind, const std::string& bytes,
                                             std::size_t& size) {
  if (kind == 1) {
    const std::string text = bytes.substr(0, bytes.find('\0'));
    size = text.size() + 1;
    std::unique_ptr<unsigned char[]> b(new unsigned char[size]);
    std::memcpy(b.get(), text.c_str(), size);
    return b;
  }
  size = (kind >= 0 && kind <= 9) ? fuzz::kind_width(kind) : 8;
  std::unique_ptr<unsigned char[]> b(new unsigned char[size]());
  std::memcpy(b.get(), bytes.data(), bytes.size() < size ? bytes.size() : size);
  return b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::CapturedStdout out;
  fuzz::Reader in(data, size);
  const std::string conversion = in.field();
  const std::string label = in.field();
  const std::string bytes(reinterpret_cast<const char*>(in.rest()), in.left());

  const int want = fuzz::expected_kind(conversion);
  out.start();
  const int kind = valueio::cf(conversion.c_str());
  const std::string cf_text = out.text();
  FUZZ_CHECK(kind == want, "cf(\"%s\") = %d, the rules give %d", conversion.c_str(), kind, want);
  FUZZ_CHECK(cf_text == (want < 0 ? "cf ERROR\n" : ""), "cf(\"%s\") wrote \"%s\"",
             conversion.c_str(), cf_text.c_str());

  std::size_t value_size = 0;
  const auto value = value_block(want, bytes, value_size);
  const std::unique_ptr<unsigned char[]> before(new unsigned char[value_size]);
  std::memcpy(before.get(), value.get(), value_size);

  if (want == 8 || want == 9) {
    out.start();
    const int n = valueio::ndec(value.get(), conversion.c_str());
    FUZZ_CHECK(n >= 0 && n <= 10, "ndec gave %d for \"%s\"", n, conversion.c_str());
    FUZZ_CHECK(out.text().empty(), "ndec wrote on standard output");
  } else {
    // No caller passes another kind; whatever ndec makes of one, it reads
    // a double at most and must not fault.
    unsigned char eight[8] = {};
    std::memcpy(eight, bytes.data(), bytes.size() < 8 ? bytes.size() : 8);
    valueio::ndec(eight, conversion.c_str());
  }

  const unsigned long field = fuzz::largest_number(conversion);
  if (field > fuzz::kLargestField) return 0;
  out.start();
  valueio::vpr(label.c_str(), value.get(), conversion.c_str());
  const std::string shown = out.text();
  FUZZ_CHECK(std::memcmp(before.get(), value.get(), value_size) == 0, "vpr changed the value");
  if (want < 0) {
    FUZZ_CHECK(shown == "cf ERROR\nvpr ERROR\n", "vpr(\"%s\") with no kind wrote \"%s\"",
               conversion.c_str(), shown.c_str());
    return 0;
  }
  std::string value_text = shown;
  if (!label.empty()) {
    const std::string head = label + " = ";
    FUZZ_CHECK(shown.compare(0, head.size(), head) == 0, "vpr wrote no \"label = \"");
    value_text = shown.substr(head.size());
  }
  if (!value_text.empty() && value_text.back() == '\n') value_text.pop_back();
  const std::size_t text_length = want == 1 ? value_size - 1 : 0;
  FUZZ_CHECK(value_text.size() <= kTextLimit + field + conversion.size() + text_length,
             "vpr(\"%s\") wrote a value text of %zu characters: %s", conversion.c_str(),
             value_text.size(), value_text.c_str());
  return 0;
}

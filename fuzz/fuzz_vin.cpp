// vin with arbitrary conversion strings, defaults, units and typed input.
//
// Input: the conversion string, the label, the units and the default, each
// ended by a NUL, then the bytes of standard input. The default is "x" and
// 16 hex digits for a bit pattern, or a number as strtod reads it (nan,
// -inf, 1e300 and the like included).
//
// Properties:
//   - vin consumes exactly one line of standard input (up to and including
//     the first '\n', or all of it), and none when cf names no kind;
//   - it writes the caller's variable at exactly the kind's width and never
//     a byte beyond it (guard bytes around a 40-byte variable): run twice,
//     over two different fillings, the kind's bytes come out the same, so
//     all of them were written, and every other byte is as it was;
//   - for the string kind, a non-empty line replaces the text with at most
//     its first 39 characters, an empty one leaves the text as it was;
//   - with no kind, the variable is untouched and the prompt ends in the
//     two error lines.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "fuzz/kind_rules.h"
#include "valueio/valueio.h"

namespace {

constexpr std::size_t kVariable = 40;  // the string kind's buffer size
constexpr std::size_t kGuard = 16;
constexpr const char* kCurrentText = "current";

double default_from(const std::string& field) {
  if (field.size() == 17 && field[0] == 'x') {
    const std::uint64_t bits = std::strtoull(field.c_str() + 1, nullptr, 16);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
  }
  return std::strtod(field.c_str(), nullptr);
}

// The default as the kind stores it: the low-order bits of its whole
// number for the integer kinds, the nearest float, or the double itself.
// False where that is not defined (a whole number beyond 64 bits, a float
// beyond its range).
bool converted_default(int kind, double def, unsigned char* out) {
  if (kind == 9) {
    std::memcpy(out, &def, 8);
    return true;
  }
  if (kind == 8) {
    if (!(std::fabs(def) <= 3.4028234663852886e38)) return false;
    const float f = static_cast<float>(def);
    std::memcpy(out, &f, 4);
    return true;
  }
  if (!(std::fabs(def) < 9223372036854775808.0)) return false;
  const std::uint64_t bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(def));
  std::memcpy(out, &bits, 8);  // little-endian: the low-order bytes first
  return true;
}

struct Run {
  alignas(8) unsigned char area[kVariable + 2 * kGuard];
  unsigned char before[sizeof area];
  long consumed;
  std::string prompt;
};

void run_vin(Run& r, unsigned char fill, int kind, const std::string& label,
             const std::string& conversion, double def, const std::string& units,
             const std::uint8_t* input, std::size_t n, fuzz::FedStdin& in,
             fuzz::CapturedStdout& out) {
  std::memset(r.area, fill, sizeof r.area);
  // The string kind's caller holds a text there; other kinds just bytes.
  if (kind == 1) std::memcpy(r.area + kGuard, kCurrentText, std::strlen(kCurrentText) + 1);
  std::memcpy(r.before, r.area, sizeof r.area);
  in.feed(input, n);
  out.start();
  valueio::vin(label.c_str(), r.area + kGuard, conversion.c_str(), def, units.c_str());
  r.consumed = in.consumed();
  r.prompt = out.text();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FedStdin in;
  static fuzz::CapturedStdout out;
  fuzz::Reader rd(data, size);
  const std::string conversion = rd.field();
  const std::string label = rd.field();
  const std::string units = rd.field();
  const double def = default_from(rd.field());
  const std::uint8_t* input = rd.rest();
  const std::size_t n = rd.left();

  const void* nl = std::memchr(input, '\n', n);
  const long line_bytes =
      nl ? static_cast<long>(static_cast<const std::uint8_t*>(nl) - input) + 1 : static_cast<long>(n);
  const int kind = fuzz::expected_kind(conversion);
  if (fuzz::largest_number(conversion) > fuzz::kLargestField) return 0;

  static Run a, b;
  run_vin(a, 0x5a, kind, label, conversion, def, units, input, n, in, out);
  run_vin(b, 0xc3, kind, label, conversion, def, units, input, n, in, out);

  const std::string head = label + " [";
  FUZZ_CHECK(a.prompt.compare(0, head.size(), head) == 0, "the prompt does not begin with the label");
  FUZZ_CHECK(a.prompt == b.prompt, "the prompt depends on the variable's old bytes");

  if (kind < 0) {
    FUZZ_CHECK(a.consumed == 0, "vin with no kind consumed %ld bytes", a.consumed);
    FUZZ_CHECK(std::memcmp(a.area, a.before, sizeof a.area) == 0, "vin with no kind wrote");
    FUZZ_CHECK(a.prompt == head + "cf ERROR\nVIN ERROR\n", "vin with no kind wrote \"%s\"",
               a.prompt.c_str());
    return 0;
  }
  FUZZ_CHECK(a.consumed == line_bytes && b.consumed == line_bytes,
             "vin(\"%s\") consumed %ld bytes, the first line is %ld", conversion.c_str(), a.consumed,
             line_bytes);

  if (kind == 1) {
    // The typed line, as the line layer cuts it: "\r\n" ends it too.
    std::string line(reinterpret_cast<const char*>(input), static_cast<std::size_t>(nl ? line_bytes - 1 : line_bytes));
    if (nl && !line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > kVariable - 1) line.resize(kVariable - 1);
    for (Run* r : {&a, &b}) {
      unsigned char want[sizeof r->area];
      std::memcpy(want, r->before, sizeof want);
      if (!line.empty()) std::memcpy(want + kGuard, line.c_str(), line.size() + 1);
      FUZZ_CHECK(std::memcmp(want, r->area, sizeof want) == 0,
                 "string kind: the buffer is not the typed line (or its old text) and nothing more");
    }
    return 0;
  }

  const std::size_t width = fuzz::kind_width(kind);
  for (Run* r : {&a, &b}) {
    FUZZ_CHECK(std::memcmp(r->area, r->before, kGuard) == 0, "vin wrote before the variable");
    FUZZ_CHECK(std::memcmp(r->area + kGuard + width, r->before + kGuard + width,
                           sizeof r->area - kGuard - width) == 0,
               "vin(\"%s\") wrote past the kind's %zu bytes", conversion.c_str(), width);
  }
  FUZZ_CHECK(std::memcmp(a.area + kGuard, b.area + kGuard, width) == 0,
             "vin(\"%s\") left some of the kind's %zu bytes unwritten", conversion.c_str(), width);

  // An empty line (or no line at all) yields no value: the default is
  // stored, converted to the kind, where the conversion is defined.
  const bool empty_line = line_bytes == 0 || (line_bytes == 1 && input[0] == '\n') ||
                          (line_bytes == 2 && input[0] == '\r' && input[1] == '\n');
  unsigned char want[8];
  if (empty_line && converted_default(kind, def, want)) {
    FUZZ_CHECK(std::memcmp(a.area + kGuard, want, width) == 0,
               "vin(\"%s\") stored another value than the default %.17g on an empty line",
               conversion.c_str(), def);
  }
  return 0;
}

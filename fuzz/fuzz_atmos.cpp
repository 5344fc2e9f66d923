// The atmosphere model and the report with arbitrary doubles.
//
// Input: a leading 'r' makes the next 8 bytes a fraction of the model's
// whole span, -5 km to 86 km; otherwise the first 8 bytes are the altitude's
// bits as they stand (NaN, infinities, huge, tiny, negative).
//
// Properties: atmos never reads outside its layer table (ASan watches the
// globals); from -5 km to 86 km it leaves three ratios that are positive and
// finite; no finite altitude gives a NaN ratio, and NaN or an infinity gives
// three NaNs without a sign; report prints its thirteen lines for any
// altitude at all, and for a finite one no NaN among them.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "calc/atmos.h"
#include "calc/report.h"
#include "fuzz/fuzz_support.h"

namespace {

constexpr double kLowest = -5.0;  // km
constexpr double kHighest = 86.0;

double altitude_from(fuzz::Reader& in) {
  std::uint64_t bits;
  if (in.left() > 0 && in.rest()[0] == 'r') {
    in.byte();
    in.bytes(&bits, sizeof bits);
    const double fraction = static_cast<double>(bits >> 11) / 9007199254740992.0;  // [0, 1)
    const double z = kLowest + (kHighest - kLowest) * fraction;
    return (bits & 1) ? kHighest : z;  // the top end itself too
  }
  in.bytes(&bits, sizeof bits);
  double z;
  std::memcpy(&z, &bits, sizeof z);
  return z;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::CapturedStdout out;
  fuzz::Reader in(data, size);
  const double z = altitude_from(in);

  calc::atmos(z);
  if (z >= kLowest && z <= kHighest) {
    const double ratios[] = {calc::theta, calc::delta, calc::sigma};
    for (double r : ratios) {
      FUZZ_CHECK(std::isfinite(r) && r > 0.0, "atmos(%.17g) left theta %g delta %g sigma %g", z,
                 calc::theta, calc::delta, calc::sigma);
    }
  }

  const double ratios[] = {calc::theta, calc::delta, calc::sigma};
  for (double r : ratios) {
    if (std::isfinite(z)) {
      FUZZ_CHECK(!std::isnan(r), "atmos(%.17g) left theta %g delta %g sigma %g", z, calc::theta,
                 calc::delta, calc::sigma);
    } else {
      FUZZ_CHECK(std::isnan(r) && !std::signbit(r), "atmos(%.17g) left theta %g delta %g sigma %g",
                 z, calc::theta, calc::delta, calc::sigma);
    }
  }

  // The report takes feet; the same bits serve as feet and as kilometres.
  for (double ft : {z, z * 3280.839895}) {
    out.start();
    calc::report(ft);
    const std::string text = out.text();
    std::size_t lines = 0;
    for (char c : text) lines += c == '\n';
    FUZZ_CHECK(lines == 13, "report(%.17g) printed %zu lines", ft, lines);
    FUZZ_CHECK(text.size() < 13 * 120, "report(%.17g) printed %zu characters", ft, text.size());
    FUZZ_CHECK(!std::isfinite(ft) || (text.find("nan") == std::string::npos &&
                                      text.find("NAN") == std::string::npos),
               "report(%.17g) printed a NaN", ft);
  }
  return 0;
}

// ussa76's batch calls against the single calls, with arbitrary doubles.
//
// Input: a mode byte, three bytes naming the quantities asked for (bit q of
// the 24 for Quantity q), then the altitudes, 8 bytes each (a partial last
// one is dropped). Mode bit 0 picks at_geopotential over at_geometric; bit
// 0x80 makes each altitude's bits a fraction of -6..90 km, so that most
// fall in the lower atmosphere's loops, near the layers' bases and 80 km;
// otherwise they are the bits as they stand (NaN, infinities, huge, tiny,
// negative zero). Bit 0x40 sorts the altitudes, as a grid is. Bit 0x20
// hands the altitudes' own array over as the first column asked for.
//
// Property: each element's status and every column asked for equal, to the
// bit, what the single call gives for that altitude.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "ussa76/ussa76.h"

namespace {

std::uint64_t bits(double x) {
  std::uint64_t u;
  std::memcpy(&u, &x, sizeof u);
  return u;
}

// The bits as a fraction of -6..90 km.
double as_fraction(double x) {
  const double fraction = static_cast<double>(bits(x) >> 11) * 0x1p-53;
  return -6000.0 + 96000.0 * fraction;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Reader in(data, size);
  const std::uint8_t mode = in.byte();
  std::uint32_t asked = in.byte();
  asked |= static_cast<std::uint32_t>(in.byte()) << 8;
  asked |= static_cast<std::uint32_t>(in.byte()) << 16;
  const bool geopotential = (mode & 1) != 0;
  std::vector<double> altitudes(in.left() / sizeof(double));
  for (double& z : altitudes) {
    in.bytes(&z, sizeof z);
    if ((mode & 0x80) != 0) z = as_fraction(z);
  }
  if ((mode & 0x40) != 0) {
    // NaN last, so that the order is a strict weak one.
    std::sort(altitudes.begin(), altitudes.end(), [](double a, double b) {
      return std::isnan(b) ? !std::isnan(a) : a < b;
    });
  }
  const std::size_t n = altitudes.size();

  std::vector<double> input = altitudes;
  std::vector<std::vector<double>> columns(ussa76::quantity_count);
  std::vector<ussa76::Status> status(n);
  ussa76::Columns out;
  out.status = status.data();
  bool handed_over = (mode & 0x20) == 0;
  for (std::size_t q = 0; q < ussa76::quantity_count; ++q) {
    if ((asked >> q & 1) == 0) continue;
    if (!handed_over) {
      out.quantity[q] = input.data();  // the altitudes' array takes this column
      handed_over = true;
      continue;
    }
    columns[q].assign(n, 0.0);
    out.quantity[q] = columns[q].data();
  }
  if (geopotential) {
    ussa76::at_geopotential(input.data(), n, out);
  } else {
    ussa76::at_geometric(input.data(), n, out);
  }

  const ussa76::QuantityRange table = ussa76::quantities();
  for (std::size_t i = 0; i < n; ++i) {
    const double z = altitudes[i];
    const ussa76::State s = geopotential ? ussa76::at_geopotential(z) : ussa76::at_geometric(z);
    FUZZ_CHECK(status[i] == s.status, "status %d, single call %d at %a", static_cast<int>(status[i]),
               static_cast<int>(s.status), z);
    for (std::size_t q = 0; q < ussa76::quantity_count; ++q) {
      if (out.quantity[q] == nullptr) continue;
      const double expected = s.*(table[q].field);
      FUZZ_CHECK(bits(out.quantity[q][i]) == bits(expected), "%s %a, single call %a at %a",
                 table[q].short_name, out.quantity[q][i], expected, z);
    }
  }
  return 0;
}

// Status names and the sentences that say what each asks of the input:
// the one place they are written, for every face.
#include <cstdio>

#include "ussa76/constants.h"
#include "ussa76/ussa76.h"

namespace ussa76 {

const char* to_string(Status status) noexcept {
  switch (status) {
    case Status::ok: return "ok";
    case Status::out_of_range: return "out_of_range";
    case Status::not_a_number: return "not_a_number";
    case Status::invalid_offset: return "invalid_offset";
  }
  return "unknown_status";  // a value cast from outside the enumeration
}

std::size_t message(Status status, char* buffer, std::size_t size) noexcept {
  int n = -1;
  switch (status) {
    case Status::ok:
      n = std::snprintf(buffer, size, "the standard's values");
      break;
    case Status::out_of_range:
      n = std::snprintf(buffer, size,
                        "geometric altitudes from %.10g to %.10g m, or a pressure or density the "
                        "standard reaches there",
                        min_altitude, max_altitude);
      break;
    case Status::not_a_number:
      n = std::snprintf(buffer, size, "a number, not NaN");
      break;
    case Status::invalid_offset:
      n = std::snprintf(buffer, size,
                        "an offset from -%g to %g K, only below %g km, keeping the temperature "
                        "above 0 K",
                        max_temperature_offset, max_temperature_offset,
                        detail::upper_boundary / 1000.0);
      break;
  }
  if (n < 0) n = std::snprintf(buffer, size, "a status of the library");  // a value cast from outside
  return n < 0 ? 0 : static_cast<std::size_t>(n);
}

}  // namespace ussa76

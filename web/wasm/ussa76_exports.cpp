// The ussa76 library as WebAssembly exports: plain C functions of doubles,
// which is all a WebAssembly function can take or give.
//
// A State goes out through one block of doubles in the module's memory:
// its status code, then its quantities in the library's Quantity order. The
// caller reads the block right after the call that filled it; a page's
// script runs on one thread, so nothing else writes there in between. The
// names, units and factors come out of the library's own quantity table, so
// the page has no second copy of them.
#include "ussa76/ussa76.h"
#include "web/wasm/result_blocks.h"

#include <cstddef>

#define WEB_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

constexpr std::size_t block_size = 1 + ussa76::quantity_count;
double block[block_size];

}  // namespace

// The State into the block (the day's exports fill it too).
void put_state(const ussa76::State& s) noexcept {
  block[0] = static_cast<double>(s.status);
  for (std::size_t i = 0; i < ussa76::quantity_count; ++i)
    block[1 + i] = s.*(ussa76::quantities()[i].field);
}

// Where the calls below leave their State, and its size in doubles.
WEB_EXPORT(state_block) const double* state_block() noexcept { return block; }
WEB_EXPORT(state_block_size) int state_block_size() noexcept { return static_cast<int>(block_size); }

WEB_EXPORT(at_geometric) void at_geometric(double metres, double offset) noexcept {
  put_state(ussa76::at_geometric(metres, offset));
}
WEB_EXPORT(at_geopotential) void at_geopotential(double metres, double offset) noexcept {
  put_state(ussa76::at_geopotential(metres, offset));
}
// On a day `offset` K off the standard (0: the standard's own answer, bit
// for bit).
WEB_EXPORT(from_pressure) void from_pressure(double pascals, double offset) noexcept {
  put_state(ussa76::from_pressure(pascals, offset));
}
WEB_EXPORT(from_density) void from_density(double kg_per_m3, double offset) noexcept {
  put_state(ussa76::from_density(kg_per_m3, offset));
}

// The quantity table, one field at a time: 0 the short name, 1 the
// description, 2 the SI unit, 3 the US unit (NUL-terminated ASCII).
WEB_EXPORT(quantity_text) const char* quantity_text(int i, int field) noexcept {
  const ussa76::QuantityInfo& q = ussa76::info(static_cast<ussa76::Quantity>(i));
  switch (field) {
    case 0: return q.short_name;
    case 1: return q.description;
    case 2: return q.si_unit;
    default: return q.us_unit;
  }
}
WEB_EXPORT(quantity_us_per_si) double quantity_us_per_si(int i) noexcept {
  return ussa76::info(static_cast<ussa76::Quantity>(i)).us_per_si;
}
WEB_EXPORT(quantity_count) int quantity_count() noexcept {
  return static_cast<int>(ussa76::quantity_count);
}

// The standard's limits, for the page's messages and its profile.
WEB_EXPORT(min_altitude) double min_altitude() noexcept { return ussa76::min_altitude; }
WEB_EXPORT(max_altitude) double max_altitude() noexcept { return ussa76::max_altitude; }
WEB_EXPORT(max_temperature_offset) double max_temperature_offset() noexcept {
  return ussa76::max_temperature_offset;
}

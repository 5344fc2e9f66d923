// airdata's grammar of a typed quantity and its plausibility check as
// WebAssembly exports, so each field of the page reads its text as atmtable
// and the Python package read theirs: the same numbers, units, refusals and
// sentences.
//
// The caller writes the text and then the bare unit's spelling into the
// text block, one after the other, and passes their lengths; the outcome is
// the reading block (its size from reading_block_size) and, for a refusal,
// the sentence in reading_message.
#include "airdata/airdata.h"

#include <cstddef>
#include <string_view>

#define WEB_EXPORT(name) extern "C" __attribute__((export_name(#name)))

extern "C" char* text_block() noexcept;
extern "C" int text_block_capacity() noexcept;

namespace {

// The reading block's slots.
enum Slot : int {
  status_slot,        // ReadStatus
  value_slot,         // SI; NaN unless ok
  unit_slot,          // the row of the unit read in (or of the other dimension's); -1 for none
  bare_slot,          // 1 when no unit was typed
  plausibility_slot,  // Plausibility, when a meaning was asked; -1 otherwise
  number_start_slot,  // where the number stands in the text, bytes (its sign included)
  number_length_slot,
  speed_slot,         // the Speed an airspeed text gives (read_airspeed); -1 otherwise
  slot_count,
};
double block[slot_count];
char sentence[airdata::max_message_size];

int row_of(const airdata::Unit* unit) noexcept {
  return unit ? static_cast<int>(unit - airdata::units()) : -1;
}

}  // namespace

WEB_EXPORT(reading_block) const double* reading_block() noexcept { return block; }
WEB_EXPORT(reading_block_size) int reading_block_size() noexcept { return slot_count; }
WEB_EXPORT(reading_message) const char* reading_message() noexcept { return sentence; }

// Reads the first `text_length` bytes of the text block as a quantity of
// `dimension` (a Dimension's code), a bare number in the unit spelt by the
// `bare_length` bytes after it ("" for none). A `meaning` (a Meaning's
// code; -1 for none) asks whether the value is a plausible one of it. A
// text longer than the block holds is no number of the grammar.
WEB_EXPORT(read_quantity)
void read_quantity(int dimension, int text_length, int bare_length, int meaning) noexcept {
  sentence[0] = '\0';
  const std::size_t capacity = static_cast<std::size_t>(text_block_capacity());
  const std::size_t text_size = text_length > 0 ? static_cast<std::size_t>(text_length) : 0;
  const std::size_t bare_size = bare_length > 0 ? static_cast<std::size_t>(bare_length) : 0;
  const auto d = static_cast<airdata::Dimension>(dimension);
  airdata::QuantityText read;
  read.status = airdata::ReadStatus::not_a_number;
  std::string_view text;
  if (text_size + bare_size <= capacity) {
    text = std::string_view(text_block(), text_size);
    read = airdata::read_quantity(text, d, std::string_view(text_block() + text_size, bare_size));
  }
  block[status_slot] = static_cast<double>(read.status);
  block[value_slot] = read.value;
  block[unit_slot] = row_of(read.unit);
  block[bare_slot] = read.bare ? 1 : 0;
  block[plausibility_slot] = -1;
  block[number_start_slot] = static_cast<double>(read.parts.number_start);
  block[number_length_slot] = static_cast<double>(read.parts.number_length);
  block[speed_slot] = -1;
  if (read.status != airdata::ReadStatus::ok) {
    airdata::message(read.status, d, sentence, sizeof sentence);
    return;
  }
  if (meaning < 0 || static_cast<std::size_t>(meaning) >= airdata::meaning_count) return;
  const airdata::PlausibilityCheck check =
      airdata::check_plausible(static_cast<airdata::Meaning>(meaning), text, read);
  block[plausibility_slot] = static_cast<double>(check.status);
  airdata::message(check, sentence, sizeof sentence);
}

// Reads the first `text_length` bytes of the text block as an airspeed
// given as `given` (a Speed's code): a speed, a bare number in the unit
// spelt by the `bare_length` bytes after it, or a Mach number ("M0.8").
// The reading block's speed slot says which speed the text gives.
WEB_EXPORT(read_airspeed)
void read_airspeed(int given, int text_length, int bare_length) noexcept {
  sentence[0] = '\0';
  const std::size_t capacity = static_cast<std::size_t>(text_block_capacity());
  const std::size_t text_size = text_length > 0 ? static_cast<std::size_t>(text_length) : 0;
  const std::size_t bare_size = bare_length > 0 ? static_cast<std::size_t>(bare_length) : 0;
  const auto speed = static_cast<airdata::Speed>(given);
  airdata::AirspeedText read;
  read.status = airdata::ReadStatus::not_a_number;
  read.speed = speed;
  if (text_size + bare_size <= capacity) {
    const std::string_view bare(text_block() + text_size, bare_size);
    const airdata::UnitLookup unit = airdata::find_unit_for(airdata::Dimension::speed, bare);
    read = airdata::read_airspeed(std::string_view(text_block(), text_size), speed,
                                  unit.status == airdata::UnitStatus::ok ? unit.unit : nullptr);
  }
  block[status_slot] = static_cast<double>(read.status);
  block[value_slot] = read.value;
  block[unit_slot] = row_of(read.unit);
  block[bare_slot] = read.bare ? 1 : 0;
  block[plausibility_slot] = -1;
  block[number_start_slot] = 0;
  block[number_length_slot] = 0;
  block[speed_slot] = static_cast<double>(read.speed);
  if (read.status != airdata::ReadStatus::ok) {
    airdata::airspeed_message(read.status, read.speed, sentence, sizeof sentence);
  }
}

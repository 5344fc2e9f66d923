// airdata's table of units as WebAssembly exports, so the page reads and
// shows units by the project's one table: the same spellings, the same exact
// factors and the same arithmetic as atmtable and the Python package.
//
// A spelling to look up is written by the caller into the text block (UTF-8,
// at most text_capacity bytes) and its length passed to the lookup; the
// table export reads its VALUE word from there too.
#include "airdata/airdata.h"
#include "web/wasm/text_block.h"

#include <cstddef>
#include <string_view>

#define WEB_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

// Longer than any unit's spelling (a longer text is no unit) and than any
// VALUE word the page's export passes (a range FROM:TO:STEP).
constexpr std::size_t text_capacity = 256;
char text[text_capacity];

const airdata::Unit& row(int i) noexcept {
  const bool inside = i >= 0 && static_cast<std::size_t>(i) < airdata::unit_count;
  return airdata::units()[inside ? i : 0];
}

int index_of(const airdata::Unit* unit) noexcept {
  return static_cast<int>(unit - airdata::units());
}

}  // namespace

WEB_EXPORT(text_block) char* text_block() noexcept { return text; }
WEB_EXPORT(text_block_capacity) int text_block_capacity() noexcept {
  return static_cast<int>(text_capacity);
}

std::vector<std::string> text_block_words(int length, int count, std::string& refusal) {
  refusal.clear();
  if (length < 0 || static_cast<std::size_t>(length) > text_capacity) {
    refusal = "the words are " + std::to_string(length) +
              " bytes of text; allowed: at most " + std::to_string(text_capacity) + " bytes";
    return {};
  }
  const std::size_t size = static_cast<std::size_t>(length);
  std::vector<std::string> words;
  std::string word;
  for (std::size_t i = 0; i < size; ++i) {
    if (text[i] == '\0') {
      words.push_back(std::move(word));
      word.clear();
    } else {
      word += text[i];
    }
  }
  if (words.size() != static_cast<std::size_t>(count)) {
    refusal = "a word holds a NUL character; allowed: words of text without one";
    return {};
  }
  return words;
}

WEB_EXPORT(unit_count) int unit_count() noexcept {
  return static_cast<int>(airdata::unit_count);
}
WEB_EXPORT(unit_dimension) int unit_dimension(int i) noexcept {
  return static_cast<int>(row(i).dimension);
}
// 0 the symbol, 1 the name in words; nullptr (0) for anything else.
WEB_EXPORT(unit_text) const char* unit_text(int i, int field) noexcept {
  switch (field) {
    case 0: return row(i).symbol;
    case 1: return row(i).name;
    default: return nullptr;
  }
}
WEB_EXPORT(unit_to_si) double unit_to_si(int i, double value) noexcept {
  return airdata::to_si(row(i), value);
}
WEB_EXPORT(unit_from_si) double unit_from_si(int i, double si) noexcept {
  return airdata::from_si(row(i), si);
}
WEB_EXPORT(unit_difference_to_si) double unit_difference_to_si(int i, double difference) noexcept {
  return airdata::difference_to_si(row(i), difference);
}

// The row of the unit spelled by the first `length` bytes of the text
// block: its index when it is one of `dimension` (any dimension for -1);
// -1 for no unit; -2 - index for a unit of another dimension.
WEB_EXPORT(find_unit) int find_unit(int dimension, int length) noexcept {
  if (length < 0 || static_cast<std::size_t>(length) > text_capacity) return -1;
  if (dimension >= static_cast<int>(airdata::dimension_count)) return -1;
  const std::string_view spelling(text, static_cast<std::size_t>(length));
  const airdata::UnitLookup found =
      dimension < 0 ? airdata::find_unit(spelling)
                    : airdata::find_unit_for(static_cast<airdata::Dimension>(dimension), spelling);
  switch (found.status) {
    case airdata::UnitStatus::ok: return index_of(found.unit);
    case airdata::UnitStatus::wrong_dimension: return -2 - index_of(found.unit);
    case airdata::UnitStatus::unknown_unit: break;
  }
  return -1;
}

// A dimension's spellings for a message: "m (metre, ...), km, ft (...), ...".
WEB_EXPORT(dimension_spellings) const char* dimension_spellings(int dimension) noexcept {
  return airdata::spellings(static_cast<airdata::Dimension>(dimension));
}

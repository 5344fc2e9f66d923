// The catalogue of the libraries' enumerations as WebAssembly exports:
// each status (and each dimension and meaning) crosses into JavaScript as
// its integer code, and the module gives the code's stable name and the
// sentence that explains it, so the page and the package keep no names,
// codes or phrases of their own.
#include "airdata/airdata.h"
#include "ussa76/day.h"
#include "ussa76/ussa76.h"

#include <cstddef>

#define WEB_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

// The enumerations, by their code here.
enum Enumeration : int {
  ussa76_status,
  airdata_status,
  unit_status,
  read_status,
  plausibility,
  meaning,
  dimension,
  day_status,
  enumeration_total,
};

struct EnumerationInfo {
  const char* name;
  std::size_t size;
  int ok;  // the code of the enumeration's "ok"; -1 when it has none
};

constexpr EnumerationInfo enumerations[enumeration_total] = {
    {"ussa76_status", ussa76::status_count, static_cast<int>(ussa76::Status::ok)},
    {"airdata_status", airdata::status_count, static_cast<int>(airdata::Status::ok)},
    {"unit_status", airdata::unit_status_count, static_cast<int>(airdata::UnitStatus::ok)},
    {"read_status", airdata::read_status_count, static_cast<int>(airdata::ReadStatus::ok)},
    {"plausibility", airdata::plausibility_count,
     static_cast<int>(airdata::Plausibility::plausible)},
    {"meaning", airdata::meaning_count, -1},
    {"dimension", airdata::dimension_count, -1},
    {"day_status", ussa76::day_status_count, static_cast<int>(ussa76::DayStatus::ok)},
};

char sentence[airdata::max_message_size > ussa76::max_message_size ? airdata::max_message_size
                                                                     : ussa76::max_message_size];

bool inside(int e) noexcept { return e >= 0 && e < enumeration_total; }

}  // namespace

WEB_EXPORT(enumeration_count) int enumeration_count() noexcept { return enumeration_total; }
WEB_EXPORT(enumeration_name) const char* enumeration_name(int e) noexcept {
  return inside(e) ? enumerations[e].name : "";
}
WEB_EXPORT(enumeration_size) int enumeration_size(int e) noexcept {
  return inside(e) ? static_cast<int>(enumerations[e].size) : 0;
}
WEB_EXPORT(enumeration_ok) int enumeration_ok(int e) noexcept {
  return inside(e) ? enumerations[e].ok : -1;
}

// The stable name of `code` in enumeration `e`.
WEB_EXPORT(enumeration_value) const char* enumeration_value(int e, int code) noexcept {
  switch (e) {
    case ussa76_status: return ussa76::to_string(static_cast<ussa76::Status>(code));
    case airdata_status: return airdata::to_string(static_cast<airdata::Status>(code));
    case unit_status: return airdata::to_string(static_cast<airdata::UnitStatus>(code));
    case read_status: return airdata::to_string(static_cast<airdata::ReadStatus>(code));
    case plausibility: return airdata::to_string(static_cast<airdata::Plausibility>(code));
    case meaning: return airdata::to_string(static_cast<airdata::Meaning>(code));
    case dimension: return airdata::to_string(static_cast<airdata::Dimension>(code));
    case day_status: return ussa76::to_string(static_cast<ussa76::DayStatus>(code));
    default: return "";
  }
}

// The sentence of a status: what it asks of the input, to follow
// "allowed: "; a reading's names `of_dimension` (a Dimension's code) and its
// spellings. "" for the enumerations without sentences.
WEB_EXPORT(enumeration_sentence)
const char* enumeration_sentence(int e, int code, int of_dimension) noexcept {
  sentence[0] = '\0';
  switch (e) {
    case ussa76_status:
      ussa76::message(static_cast<ussa76::Status>(code), sentence, sizeof sentence);
      break;
    case airdata_status:
      airdata::message(static_cast<airdata::Status>(code), sentence, sizeof sentence);
      break;
    case unit_status:
      airdata::message(static_cast<airdata::UnitStatus>(code), sentence, sizeof sentence);
      break;
    case read_status:
      airdata::message(static_cast<airdata::ReadStatus>(code),
                       static_cast<airdata::Dimension>(of_dimension), sentence, sizeof sentence);
      break;
    case day_status:
      ussa76::message(static_cast<ussa76::DayStatus>(code), sentence, sizeof sentence);
      break;
    default: break;
  }
  return sentence;
}

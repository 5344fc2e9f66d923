// The grammar of a typed quantity, as every face reads one.
//
// Input: a dimension byte (airdata::Dimension, modulo its count), a meaning
// byte (airdata::Meaning, or none), the bare unit's spelling ended by a
// NUL, then the text.
//
// Properties: a reading that is ok has a finite value, a unit of the
// dimension, and the value of its number in that unit; any other has NaN.
// atmtable's reading of a VALUE (read_request, as the program, the page's
// export and fuzz_atmtable read one) takes the same texts and gives the
// same doubles. Plausibility refuses only bare
// numbers; every message fits its buffer.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "airdata/airdata.h"
#include "fuzz/fuzz_support.h"
#include "table/request_reading.h"

namespace {

double si_of(const airdata::QuantityText& q, airdata::Dimension d, double x) {
  return d == airdata::Dimension::temperature_difference ? airdata::difference_to_si(*q.unit, x)
                                                         : airdata::to_si(*q.unit, x);
}

bool same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Reader in(data, size);
  const auto d = static_cast<airdata::Dimension>(in.byte() % airdata::dimension_count);
  const std::uint8_t meaning_byte = in.byte() % (airdata::meaning_count + 1);
  const std::string bare_spelling = in.field();
  const std::string text(reinterpret_cast<const char*>(in.rest()), in.left());

  const airdata::QuantityText q = airdata::read_quantity(text, d, std::string_view(bare_spelling));
  const airdata::UnitLookup found = airdata::find_unit_for(d, bare_spelling);
  const airdata::Unit* bare = found.status == airdata::UnitStatus::ok ? found.unit : nullptr;
  if (q.status == airdata::ReadStatus::ok) {
    FUZZ_CHECK(std::isfinite(q.value), "ok with %g", q.value);
    FUZZ_CHECK(q.unit != nullptr && airdata::measures(*q.unit, d), "ok without a unit of %s",
               airdata::to_string(d));
    FUZZ_CHECK(q.bare == (q.parts.unit_length == 0), "bare %d with a unit of %zu bytes",
               int{q.bare}, q.parts.unit_length);
    FUZZ_CHECK(!q.bare || q.unit == bare, "bare, in another unit than the bare one");
    FUZZ_CHECK(q.parts.number_start + q.parts.number_length <= text.size(), "number past the text");
    const airdata::NumberValue x =
        airdata::read_number(std::string_view(text).substr(q.parts.number_start, q.parts.number_length));
    FUZZ_CHECK(x.status == airdata::ReadStatus::ok && same(si_of(q, d, x.value), q.value),
               "the value is not its number's");
  } else {
    FUZZ_CHECK(std::isnan(q.value), "status %s with value %g", airdata::to_string(q.status),
               q.value);
  }

  // atmtable's VALUEs, read as atmtable reads them: the same texts, the
  // same doubles.
  const bool value_kind = d == airdata::Dimension::length || d == airdata::Dimension::pressure ||
                          d == airdata::Dimension::density;
  if (value_kind && bare != nullptr && text.find(':') == std::string::npos) {
    atmtable::OptionWords w;
    w.in = bare_spelling;
    w.pressure = d == airdata::Dimension::pressure;
    w.density = d == airdata::Dimension::density;
    w.values = {text};
    const atmtable::RequestReading read = atmtable::read_request(w);
    FUZZ_CHECK(read.ok == (q.status == airdata::ReadStatus::ok),
               "atmtable %s (%s), the grammar %s, for %zu bytes", read.ok ? "takes" : "refuses",
               read.message.c_str(), airdata::to_string(q.status), text.size());
    if (read.ok) {
      const atmtable::ValueWord& v = read.request.values.front();
      FUZZ_CHECK(v.unit == q.unit && same(airdata::to_si(*v.unit, v.range.from), q.value),
                 "atmtable's value differs from the grammar's");
    }
  }

  char sentence[airdata::max_message_size];
  const std::size_t n = airdata::message(q.status, d, sentence, sizeof sentence);
  FUZZ_CHECK(n < sizeof sentence, "a message of %zu bytes", n);
  if (meaning_byte < airdata::meaning_count) {
    const auto meaning = static_cast<airdata::Meaning>(meaning_byte);
    const airdata::PlausibilityCheck check = airdata::check_plausible(meaning, text, q);
    FUZZ_CHECK(check.status != airdata::Plausibility::implausible || q.bare,
               "a value typed with its unit judged implausible");
    const std::size_t m = airdata::message(check, sentence, sizeof sentence);
    FUZZ_CHECK(m < sizeof sentence || check.number.size() > 100, "a message of %zu bytes", m);
    FUZZ_CHECK(std::strlen(sentence) == (m < sizeof sentence ? m : sizeof sentence - 1),
               "a message not terminated where it ends");
  }
  return 0;
}

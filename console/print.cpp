// The format loop: text is copied, the first conversion takes the value,
// every later one is copied as it stands.
#include "console/print.h"

#include <cstdio>
#include <cstring>

#include "console/sink.h"
#include "console/spec.h"
#include "console/writers.h"

namespace console {
namespace {

using detail::Sink;
using detail::Spec;

bool write_conversion(Sink& out, const Spec& spec, const Arg& arg) noexcept {
  switch (spec.conv) {
    case 'c': return detail::write_char(out, spec, arg);
    case 's': return detail::write_text(out, spec, arg);
    case 'e': case 'E': case 'f': case 'F': case 'g': case 'G':
      return detail::write_real(out, spec, arg);
    default: return detail::write_integer(out, spec, arg);
  }
}

// The state of one run through a format.
struct Run {
  Sink& out;
  const Arg& arg;
  bool used = false;  // a conversion has taken the value
  Span value{0, 0};

  // Handles what follows a '%' (at `after`); returns where the text goes
  // on. Whatever is not a conversion of this layer is plain text, the '%'
  // included.
  const char* conversion(const char* after) noexcept {
    if (*after == '%') {
      out.put('%');
      return after + 1;
    }
    Spec spec;
    const char* end = detail::parse_spec(after, spec);
    if (end == nullptr) {  // no conversion here: the '%' is plain text
      out.put('%');
      return after;
    }
    if (spec.conv == 'n') return end;  // would store through a pointer: writes nothing
    const std::size_t begin = out.total();
    if (!used && write_conversion(out, spec, arg)) {
      value = Span{begin, out.total()};
    } else {
      out.put('%');
      out.write(after, static_cast<std::size_t>(end - after));
    }
    used = true;
    return end;
  }
};

Span run(Sink& out, const char* fmt, const Arg& arg, FormatStart start) noexcept {
  if (fmt == nullptr) return Span{0, 0};
  Run state{out, arg};
  const char* p = fmt;
  if (start == FormatStart::after_percent) p = state.conversion(p);
  while (*p != '\0') {
    if (*p == '%') {
      p = state.conversion(p + 1);
      continue;
    }
    const char* run_end = p + 1;  // plain text goes over in runs
    while (*run_end != '\0' && *run_end != '%') ++run_end;
    out.write(p, static_cast<std::size_t>(run_end - p));
    p = run_end;
  }
  return state.value;
}

bool is_real_conversion(char conv) noexcept {
  switch (conv) {
    case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': return true;
    default: return false;
  }
}

// The common call in one pass, straight into the caller's text: a real
// with a format of plain text, one real conversion that compose_real takes
// and plain text again (no other '%'). False, having written nothing, for
// every other format, or when the number and its field might not fit; the
// general loop then prints it.
bool format_one_real(char* dst, std::size_t cap, const char* fmt, double v, FormatStart start,
                     Formatted& result) noexcept {
  const char* after = fmt;
  if (start == FormatStart::text) {
    while (*after != '%') {
      if (*after == '\0') return false;
      ++after;
    }
    ++after;
  }
  const auto prefix = static_cast<std::size_t>(after - fmt) - (start == FormatStart::text ? 1 : 0);
  Spec spec;
  const char* tail = detail::parse_spec(after, spec);
  if (tail == nullptr || !is_real_conversion(spec.conv)) return false;
  std::size_t tail_length = 0;
  while (tail[tail_length] != '\0') {
    if (tail[tail_length] == '%') return false;
    ++tail_length;
  }
  // Room for the prefix, the widest composed number and its padding, and the NUL.
  const auto width = static_cast<std::size_t>(spec.width < 0 ? 0 : spec.width);
  if (cap <= prefix + detail::composed_real_size + width) return false;

  char* number = dst + prefix;
  const std::size_t length = detail::compose_real(spec, v, number);
  if (length == 0) return false;
  for (std::size_t k = 0; k < prefix; ++k) dst[k] = fmt[k];
  std::size_t field = length;
  if (width > length) {  // the padding, by the one rule of every writer
    const detail::Field pad = detail::field_for(spec, length, true);
    const std::size_t signs = (number[0] == '-' || number[0] == '+' || number[0] == ' ') ? 1 : 0;
    const std::size_t shift = pad.blanks_before + pad.zeros;
    if (shift > 0) {
      std::memmove(number + signs + shift, number + signs, length - signs);
      if (pad.blanks_before > 0 && signs > 0) number[pad.blanks_before] = number[0];
      std::memset(number, ' ', pad.blanks_before);
      std::memset(number + pad.blanks_before + signs, '0', pad.zeros);
    }
    std::memset(number + shift + length, ' ', pad.blanks_after);
    field = width;
  }
  // The tail, cut where the text is full, as any text is.
  const std::size_t end = prefix + field;
  const std::size_t room = cap - 1 - end;
  const std::size_t kept = tail_length < room ? tail_length : room;
  if (kept > 0) std::memcpy(dst + end, tail, kept);
  dst[end + kept] = '\0';
  result = Formatted{end + tail_length, Span{prefix, end}};
  return true;
}

}  // namespace

std::size_t conversion_length(const char* after) noexcept {
  Spec spec;
  const char* end = detail::parse_spec(after, spec);
  return end == nullptr ? 0 : static_cast<std::size_t>(end - after);
}

Formatted format_span(char* dst, std::size_t cap, const char* fmt, Arg arg,
                      FormatStart start) noexcept {
  Formatted result{};
  if (fmt != nullptr && arg.type == Arg::Type::Real &&
      format_one_real(dst, cap, fmt, arg.d, start, result))
    return result;
  Sink out(dst, cap);
  Span value = run(out, fmt, arg, start);
  out.complete();
  if (value.begin == value.end) value = Span{out.total(), out.total()};
  return Formatted{out.total(), value};
}

std::size_t format(char* dst, std::size_t cap, const char* fmt, Arg arg) noexcept {
  return format_span(dst, cap, fmt, arg).size;
}

std::size_t print(const char* fmt, Arg arg, FormatStart start) noexcept {
  char buf[256];
  Sink out(stdout, buf, sizeof buf);
  run(out, fmt, arg, start);
  out.complete();
  return out.total();
}

void put(const char* text) noexcept {
  if (text != nullptr) std::fputs(text, stdout);
}

void put(const char* text, std::size_t n) noexcept {
  if (text != nullptr && n > 0) std::fwrite(text, 1, n, stdout);
}

void put_line(const char* text) noexcept {
  put(text);
  std::fputc('\n', stdout);
}

void flush() noexcept { std::fflush(stdout); }

}  // namespace console

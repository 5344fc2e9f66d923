// The format loop: text is copied, the first conversion takes the value,
// every later one is copied as it stands.
#include "console/print.h"

#include <cstdio>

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

}  // namespace

std::size_t conversion_length(const char* after) noexcept {
  Spec spec;
  const char* end = detail::parse_spec(after, spec);
  return end == nullptr ? 0 : static_cast<std::size_t>(end - after);
}

Formatted format_span(char* dst, std::size_t cap, const char* fmt, Arg arg,
                      FormatStart start) noexcept {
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

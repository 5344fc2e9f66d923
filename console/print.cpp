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

void run(Sink& out, const char* fmt, const Arg& arg) noexcept {
  if (fmt == nullptr) return;
  bool used = false;
  const char* p = fmt;
  while (*p != '\0') {
    if (*p != '%') {
      out.put(*p++);
      continue;
    }
    if (p[1] == '%') {
      out.put('%');
      p += 2;
      continue;
    }
    Spec spec;
    const char* end = detail::parse_spec(p + 1, spec);
    if (end == nullptr) {  // no conversion here: the '%' is plain text
      out.put(*p++);
      continue;
    }
    if (spec.conv == 'n') {  // would store through a pointer: writes nothing
      p = end;
      continue;
    }
    if (used || !write_conversion(out, spec, arg)) {
      out.write(p, static_cast<std::size_t>(end - p));
    }
    used = true;
    p = end;
  }
}

}  // namespace

std::size_t format(char* dst, std::size_t cap, const char* fmt, Arg arg) noexcept {
  Sink out(dst, cap);
  run(out, fmt, arg);
  out.finish();
  return out.total();
}

std::size_t print(const char* fmt, Arg arg) noexcept {
  char buf[256];
  Sink out(stdout, buf, sizeof buf);
  run(out, fmt, arg);
  out.finish();
  return out.total();
}

void put(const char* text) noexcept {
  if (text != nullptr) std::fputs(text, stdout);
}

void put_line(const char* text) noexcept {
  put(text);
  std::fputc('\n', stdout);
}

void flush() noexcept { std::fflush(stdout); }

}  // namespace console

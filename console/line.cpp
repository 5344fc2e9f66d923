// Line input from standard input or from a text, one character at a time.
#include "console/line.h"

#include <cstdio>

namespace console {

LineSource LineSource::standard_input() noexcept { return LineSource(nullptr, 0, true); }

LineSource LineSource::from_text(const char* text, std::size_t size) noexcept {
  return LineSource(text, text == nullptr ? 0 : size, false);
}

int LineSource::raw() noexcept {
  if (!from_stdin_) {
    if (pos_ == size_) return -1;
    return static_cast<unsigned char>(text_[pos_++]);
  }
  const int c = std::getc(stdin);
  if (c == EOF && std::ferror(stdin)) error_ = true;
  return c == EOF ? -1 : c;
}

void LineSource::put_back(int c) noexcept {
  if (!from_stdin_) {
    --pos_;
    return;
  }
  // One character of push-back is all that stdio promises, and all we use.
  std::ungetc(c, stdin);
}

int LineSource::next() noexcept {
  if (ended_) return end_of_line;
  int c = raw();
  if (c == '\r') {
    // A '\r' is dropped only as part of a "\r\n" line end, so look one
    // character ahead; anything else stays for the next call.
    const int after = raw();
    if (after == '\n') {
      c = '\n';
    } else if (after != -1) {
      put_back(after);
    }
  }
  if (c == -1) {
    at_eof_ = true;
    ended_ = true;
    return end_of_line;
  }
  if (c == '\n') {
    ended_ = true;
    return end_of_line;
  }
  ++length_;
  return c;
}

void LineSource::finish() noexcept {
  while (next() != end_of_line) {
  }
}

LineRead read_line(LineSource& line, char* buf, std::size_t cap) noexcept {
  std::size_t kept = 0;
  bool cut = false;
  for (int c = line.next(); c != end_of_line; c = line.next()) {
    if (kept + 1 < cap) {
      buf[kept++] = static_cast<char>(c);
    } else {
      cut = true;
    }
  }
  if (line.no_line()) {
    kept = 0;
    cut = false;
  }
  if (cap > 0) buf[kept] = '\0';
  return LineRead{kept, cut, line.no_line()};
}

LineRead read_line(char* buf, std::size_t cap) noexcept {
  LineSource line = LineSource::standard_input();
  return read_line(line, buf, cap);
}

}  // namespace console

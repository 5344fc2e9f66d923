// Line input from standard input or from a text, one character at a time.
#include "console/line.h"

#include <cerrno>
#include <cstdio>

#include <poll.h>

namespace console {

namespace {

// After a failed read: true when the stream only had nothing yet (its
// descriptor is non-blocking, or a signal came) and may be read again, once
// poll says there is something; false for a real read error, whose errno
// and error indicator are left as the read set them.
bool worth_retrying(std::FILE* stream) noexcept {
  if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return false;
  const int fd = fileno(stream);
  if (fd < 0) return false;
  pollfd wanted{fd, POLLIN, 0};
  while (poll(&wanted, 1, -1) < 0) {
    if (errno != EINTR) return false;
  }
  std::clearerr(stream);  // only now: a failed wait stays a read error
  return true;
}

}  // namespace

LineSource LineSource::standard_input() noexcept { return from_stream(stdin); }

LineSource LineSource::from_stream(std::FILE* stream) noexcept {
  return LineSource(nullptr, 0, stream);
}

LineSource LineSource::from_text(const char* text, std::size_t size) noexcept {
  return LineSource(text, text == nullptr ? 0 : size, nullptr);
}

int LineSource::raw() noexcept {
  if (stream_ == nullptr) {
    if (pos_ == size_) return -1;
    return static_cast<unsigned char>(text_[pos_++]);
  }
  for (;;) {
    const int c = std::getc(stream_);
    if (c != EOF) return c;
    if (!std::ferror(stream_)) return -1;  // end of input
    if (!worth_retrying(stream_)) break;
  }
  error_ = true;
  return -1;
}

void LineSource::put_back(int c) noexcept {
  if (stream_ == nullptr) {
    --pos_;
    return;
  }
  // One character of push-back is all that stdio promises, and all we use.
  std::ungetc(c, stream_);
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

void LineSource::skip_rest() noexcept {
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

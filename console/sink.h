// A bounded writer: the one place where formatted text is stored.
//
// A sink either fills a caller's text (and refuses, rather than overruns,
// once it is full) or collects text in a small local buffer that it hands
// to a stdio stream whenever the buffer fills. Either way it counts every
// character it was asked to write, so a cut text is always detectable.
#ifndef CONSOLE_SINK_H
#define CONSOLE_SINK_H

#include <cstddef>
#include <cstdio>
#include <cstring>

namespace console::detail {

class Sink {
 public:
  // Writes into dst[0..cap), keeping room for the terminating NUL.
  Sink(char* dst, std::size_t cap) noexcept
      : buf_(dst), room_(cap == 0 ? 0 : cap - 1), stream_(nullptr), terminate_(cap > 0) {}

  // Writes onto `stream`, through the buffer buf[0..cap).
  Sink(std::FILE* stream, char* buf, std::size_t cap) noexcept
      : buf_(buf), room_(cap), stream_(stream), terminate_(false) {}

  void put(char c) noexcept {
    if (len_ == room_) drain();
    if (len_ < room_) buf_[len_++] = c;
    count(1);
  }

  void write(const char* s, std::size_t n) noexcept {
    std::size_t left = n;
    while (left > 0) {
      if (len_ == room_) drain();
      const std::size_t free = room_ - len_;
      if (free == 0) break;  // a full text: the rest is only counted
      const std::size_t k = left < free ? left : free;
      std::memcpy(buf_ + len_, s, k);
      len_ += k;
      s += k;
      left -= k;
    }
    count(n);
  }

  // Writes n copies of c. Only what fits is stored, so a huge field width
  // costs no more than the room the destination has.
  void fill(char c, std::size_t n) noexcept {
    if (stream_ == nullptr) {
      std::size_t k = 0;
      for (; k < n && len_ < room_; ++k) buf_[len_++] = c;
      count(n);
      return;
    }
    for (std::size_t k = 0; k < n; ++k) put(c);
  }

  // Ends the output: terminates a text, or hands what is buffered to the stream.
  void complete() noexcept {
    if (stream_ == nullptr) {
      if (terminate_) buf_[len_] = '\0';
    } else {
      drain();
    }
  }

  // How many characters the whole output has (saturating).
  std::size_t total() const noexcept { return total_; }

 private:
  void count(std::size_t n) noexcept {
    total_ = (n > static_cast<std::size_t>(-1) - total_) ? static_cast<std::size_t>(-1)
                                                         : total_ + n;
  }

  void drain() noexcept {
    if (stream_ == nullptr || len_ == 0) return;
    std::fwrite(buf_, 1, len_, stream_);
    len_ = 0;
  }

  char* buf_;
  std::size_t room_;
  std::size_t len_ = 0;
  std::size_t total_ = 0;
  std::FILE* stream_;
  bool terminate_;  // a text of cap > 0 always gets its NUL
};

}  // namespace console::detail

#endif  // CONSOLE_SINK_H

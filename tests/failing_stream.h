// A stdio stream that reads a given text and then fails with a read error
// (EIO), as a disk or a terminal that goes away would: the source of a line
// that cannot be read whole.
#ifndef TESTS_FAILING_STREAM_H
#define TESTS_FAILING_STREAM_H

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <sys/types.h>

namespace test_support {

class FailingStream {
 public:
  explicit FailingStream(std::string text) : text_(std::move(text)) {
    cookie_io_functions_t io{};
    io.read = &FailingStream::read;
    stream_ = fopencookie(this, "r", io);
    // One byte at a time, so the error comes exactly after the text.
    if (stream_ != nullptr) std::setvbuf(stream_, nullptr, _IONBF, 0);
  }
  ~FailingStream() {
    if (stream_ != nullptr) std::fclose(stream_);
  }
  FailingStream(const FailingStream&) = delete;
  FailingStream& operator=(const FailingStream&) = delete;

  std::FILE* get() const { return stream_; }

 private:
  static ssize_t read(void* cookie, char* buf, std::size_t size) {
    auto* self = static_cast<FailingStream*>(cookie);
    if (self->pos_ == self->text_.size()) {
      errno = EIO;
      return -1;
    }
    const std::size_t n = std::min(size, self->text_.size() - self->pos_);
    std::memcpy(buf, self->text_.data() + self->pos_, n);
    self->pos_ += n;
    return static_cast<ssize_t>(n);
  }

  std::string text_;
  std::size_t pos_ = 0;
  std::FILE* stream_ = nullptr;
};

}  // namespace test_support

#endif  // TESTS_FAILING_STREAM_H

// Buffered output: one fixed buffer, filled in place and handed to a Sink
// when full, so a table of millions of rows costs a few hundred write calls
// and no allocation at all. The Sink is where the bytes go (a file
// descriptor for the program; memory, or a counter, for other callers), so
// the table code knows nothing of POSIX.
//
// A failed write ends the output: the writer remembers why, drops every
// later byte, and the caller asks `failed()` (once a row is enough) to stop.
// A reader that left early (EPIPE, when SIGPIPE is ignored; by default the
// signal ends the process first, as it does any Unix filter) is told apart
// from a real error such as a full disk.
#ifndef TABLE_WRITER_H
#define TABLE_WRITER_H

#include <cstddef>
#include <string_view>

namespace atmtable {

enum class WriteStatus : unsigned char {
  ok,
  reader_gone,  // EPIPE: whoever read the output closed it; not an error
  failed,       // any other error; `error_number()` says which
};

// Where a Writer's bytes go. `write` takes up to `size` bytes and returns
// how many it took, as POSIX write() does, or minus an errno value
// (-EINTR asks to be called again with the same bytes).
struct Sink {
  using WriteFn = long (*)(void* context, const char* data, std::size_t size) noexcept;
  WriteFn write = nullptr;
  void* context = nullptr;
};

// A Sink writing to a file descriptor with POSIX write().
Sink fd_sink(int fd) noexcept;

class Writer {
 public:
  // The buffer's size: large enough that the system call per flush costs
  // next to nothing against the formatting, small enough for the stack.
  static constexpr std::size_t capacity = 64 * 1024;
  // The most one `reserve` may ask for: a few numbers' worth, so a caller
  // can format a field in place without checking the room it has.
  static constexpr std::size_t max_reserve = 256;

  explicit Writer(Sink sink) noexcept : sink_(sink) {}
  explicit Writer(int fd) noexcept : sink_(fd_sink(fd)) {}
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // Room for at least `n` (<= max_reserve) bytes at the end of the buffer;
  // write there, then `commit` the end of what was written.
  char* reserve(std::size_t n) noexcept {
    if (capacity - used_ < n) flush();
    return buffer_ + used_;
  }
  void commit(char* end) noexcept { used_ = static_cast<std::size_t>(end - buffer_); }

  void put(char c) noexcept {
    if (used_ == capacity) flush();
    buffer_[used_++] = c;
  }
  void put(std::string_view text) noexcept;

  // Writes out what the buffer holds; after a failure it only empties it.
  void flush() noexcept;

  bool failed() const noexcept { return status_ != WriteStatus::ok; }
  WriteStatus status() const noexcept { return status_; }
  int error_number() const noexcept { return error_; }

 private:
  Sink sink_;
  WriteStatus status_ = WriteStatus::ok;
  int error_ = 0;
  std::size_t used_ = 0;
  char buffer_[capacity];
};

}  // namespace atmtable

#endif  // TABLE_WRITER_H

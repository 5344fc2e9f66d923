// What the fuzz targets share: a check that stops the run with a message,
// the splitting of an input into NUL-separated fields, and in-memory files
// standing in for standard input and standard output.
#ifndef FUZZ_FUZZ_SUPPORT_H
#define FUZZ_FUZZ_SUPPORT_H

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace fuzz {

// A broken property is a finding: say which, then abort so libFuzzer keeps
// the input as a crash artifact. (assert would vanish under NDEBUG.)
#define FUZZ_CHECK(cond, ...)                                               \
  do {                                                                      \
    if (!(cond)) {                                                          \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, \
                   #cond);                                                  \
      std::fprintf(stderr, "  " __VA_ARGS__);                               \
      std::fputc('\n', stderr);                                             \
      std::abort();                                                         \
    }                                                                       \
  } while (0)

// Reads an input from the front: NUL-terminated fields, fixed-size fields,
// then whatever is left. A field that runs out of input just ends there.
class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : p_(data), end_(data + size) {}

  // The bytes up to the next NUL (which is consumed), or to the end.
  std::string field() {
    const std::uint8_t* nul = static_cast<const std::uint8_t*>(std::memchr(p_, 0, left()));
    const std::uint8_t* stop = nul != nullptr ? nul : end_;
    std::string s(reinterpret_cast<const char*>(p_), static_cast<std::size_t>(stop - p_));
    p_ = nul != nullptr ? nul + 1 : end_;
    return s;
  }

  std::uint8_t byte() { return p_ < end_ ? *p_++ : 0; }

  // n bytes, zero-padded when the input runs out.
  void bytes(void* out, std::size_t n) {
    std::memset(out, 0, n);
    const std::size_t k = n < left() ? n : left();
    std::memcpy(out, p_, k);
    p_ += k;
  }

  const std::uint8_t* rest() const { return p_; }
  std::size_t left() const { return static_cast<std::size_t>(end_ - p_); }

 private:
  const std::uint8_t* p_;
  const std::uint8_t* end_;
};

// A width or precision beyond this in a conversion string prints as many
// characters, which costs time and proves nothing more: such a string is
// classified but not shown.
constexpr unsigned long kLargestField = 1 << 16;

// The largest decimal number written in a text (saturating).
inline unsigned long largest_number(const std::string& s) {
  unsigned long largest = 0, n = 0;
  for (char c : s) {
    if (c >= '0' && c <= '9') {
      n = n > 100000000 ? n : n * 10 + static_cast<unsigned long>(c - '0');
      largest = n > largest ? n : largest;
    } else {
      n = 0;
    }
  }
  return largest;
}

// An in-memory file put in place of file descriptor `fd` for the whole run.
inline void replace_fd_with_memory_file(int fd, const char* name) {
  const int mem = memfd_create(name, 0);
  if (mem < 0 || dup2(mem, fd) < 0) {
    std::perror("memfd");
    std::abort();
  }
  close(mem);
}

// Standard output captured in memory: start() empties it, text() returns
// everything printed since.
class CapturedStdout {
 public:
  CapturedStdout() { replace_fd_with_memory_file(STDOUT_FILENO, "stdout"); }

  void start() {
    std::fflush(stdout);
    if (ftruncate(STDOUT_FILENO, 0) != 0) std::abort();
    lseek(STDOUT_FILENO, 0, SEEK_SET);
  }

  std::string text() {
    std::fflush(stdout);
    const off_t n = lseek(STDOUT_FILENO, 0, SEEK_CUR);
    std::string s(static_cast<std::size_t>(n), '\0');
    if (n > 0 && pread(STDOUT_FILENO, &s[0], s.size(), 0) != n) std::abort();
    return s;
  }
};

// Standard input read from memory: feed() makes `text` the whole input and
// puts stdin back at its start; consumed() tells how far stdin has read.
class FedStdin {
 public:
  FedStdin() { replace_fd_with_memory_file(STDIN_FILENO, "stdin"); }

  void feed(const void* text, std::size_t n) {
    // stdio would serve a seek that lands inside its buffer from the stale
    // buffer; flushing an input stream first empties the buffer.
    std::fflush(stdin);
    if (ftruncate(STDIN_FILENO, 0) != 0) std::abort();
    if (n > 0 && pwrite(STDIN_FILENO, text, n, 0) != static_cast<ssize_t>(n)) std::abort();
    std::clearerr(stdin);
    std::fseek(stdin, 0, SEEK_SET);  // also drops what stdio had buffered
  }

  long consumed() { return std::ftell(stdin); }
};

}  // namespace fuzz

#endif  // FUZZ_FUZZ_SUPPORT_H

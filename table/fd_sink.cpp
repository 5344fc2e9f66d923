// The program's Sink: POSIX write() to a file descriptor, its errno turned
// into the Sink's negative return.
#include "table/writer.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace atmtable {

namespace {

long write_fd(void* context, const char* data, std::size_t size) noexcept {
  const int fd = static_cast<int>(reinterpret_cast<std::intptr_t>(context));
  const ssize_t n = ::write(fd, data, size);
  return n < 0 ? -static_cast<long>(errno) : static_cast<long>(n);
}

}  // namespace

Sink fd_sink(int fd) noexcept {
  Sink sink;
  sink.write = write_fd;
  sink.context = reinterpret_cast<void*>(static_cast<std::intptr_t>(fd));
  return sink;
}

}  // namespace atmtable

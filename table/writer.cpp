#include "table/writer.h"

#include <cerrno>
#include <cstring>

namespace atmtable {

static_assert(Writer::max_reserve <= Writer::capacity, "a reservation must fit an empty buffer");

void Writer::put(std::string_view text) noexcept {
  while (!text.empty()) {
    if (used_ == capacity) flush();
    const std::size_t n = text.size() < capacity - used_ ? text.size() : capacity - used_;
    std::memcpy(buffer_ + used_, text.data(), n);
    used_ += n;
    text.remove_prefix(n);
  }
}

void Writer::flush() noexcept {
  std::size_t done = 0;
  while (status_ == WriteStatus::ok && done < used_) {
    const long n = sink_.write(sink_.context, buffer_ + done, used_ - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n == -EINTR) {
      continue;
    } else {
      // A write that takes nothing of a nonzero count makes no progress:
      // calling again could spin for ever.
      error_ = n < 0 ? static_cast<int>(-n) : EIO;
      status_ = error_ == EPIPE ? WriteStatus::reader_gone : WriteStatus::failed;
    }
  }
  used_ = 0;
}

}  // namespace atmtable

// The writer's buffering and its handling of what a write returns, through
// a sink that records every call: how many there are, what arrived, and
// what the sink answered.
#include "table/writer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

namespace atmtable {
namespace {

// A sink that answers from a script: each call takes the next answer
// (a byte count to take, at most what it is offered, or minus an errno),
// and then keeps taking everything once the script has run out.
struct ScriptedSink {
  std::vector<long> answers;
  std::size_t calls = 0;
  std::string received;

  static long write(void* context, const char* data, std::size_t size) noexcept {
    auto& self = *static_cast<ScriptedSink*>(context);
    const long answer =
        self.calls < self.answers.size() ? self.answers[self.calls] : static_cast<long>(size);
    ++self.calls;
    if (answer > 0) {
      const std::size_t taken = std::min(size, static_cast<std::size_t>(answer));
      self.received.append(data, taken);
      return static_cast<long>(taken);
    }
    return answer;
  }

  Sink sink() {
    Sink s;
    s.write = write;
    s.context = this;
    return s;
  }
};

std::string pattern(std::size_t n) {
  std::string text(n, '\0');
  for (std::size_t i = 0; i < n; ++i) text[i] = static_cast<char>('a' + i % 26);
  return text;
}

// 200,000 bytes are three full buffers of 65,536 and a rest: four calls,
// whichever way the bytes are put.
constexpr std::size_t long_text = 200000;
constexpr std::size_t full_buffers_and_a_rest = 4;

TEST(Writer, WritesOnlyWhenTheBufferIsFull) {
  const std::string text = pattern(long_text);
  enum class Way { by_character, by_text, by_reserve };
  for (const Way way : {Way::by_character, Way::by_text, Way::by_reserve}) {
    SCOPED_TRACE(static_cast<int>(way));
    ScriptedSink sink;
    const auto out = std::make_unique<Writer>(sink.sink());
    switch (way) {
      case Way::by_character:
        for (const char c : text) out->put(c);
        break;
      case Way::by_text:
        for (std::size_t i = 0; i < text.size(); i += 1000) out->put(text.substr(i, 1000));
        break;
      case Way::by_reserve:
        for (std::size_t i = 0; i < text.size(); i += 100) {
          char* at = out->reserve(100);
          text.copy(at, 100, i);
          out->commit(at + 100);
        }
        break;
    }
    out->flush();
    // A reservation flushes early when the room left is short of what it
    // asks for; the others fill every buffer to the brim.
    if (way == Way::by_reserve) {
      EXPECT_LE(sink.calls, full_buffers_and_a_rest + 1);
    } else {
      EXPECT_EQ(sink.calls, full_buffers_and_a_rest);
    }
    EXPECT_EQ(sink.received, text);
    EXPECT_FALSE(out->failed());
  }
}

// What the sink answers decides what the writer does next.
TEST(Writer, AnswersOfTheSink) {
  struct Case {
    const char* name;
    std::vector<long> answers;
    WriteStatus status;
    int error;
    std::size_t calls;  // for 100 bytes
    std::size_t received;
  };
  static const Case cases[] = {
      {"interrupted, then taken: the same bytes again", {-EINTR, -EINTR}, WriteStatus::ok, 0, 3,
       100},
      {"taken in parts: the rest is offered next", {30, 30, 30}, WriteStatus::ok, 0, 4, 100},
      {"nothing taken: a failure, not a loop", {0}, WriteStatus::failed, EIO, 1, 0},
      {"part taken, then nothing", {40, 0}, WriteStatus::failed, EIO, 2, 40},
      {"the reader gone", {-EPIPE}, WriteStatus::reader_gone, EPIPE, 1, 0},
      {"a full disk", {-ENOSPC}, WriteStatus::failed, ENOSPC, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedSink sink;
    sink.answers = c.answers;
    const auto out = std::make_unique<Writer>(sink.sink());
    out->put(pattern(100));
    out->flush();
    EXPECT_EQ(out->status(), c.status);
    EXPECT_EQ(out->error_number(), c.error);
    EXPECT_EQ(sink.calls, c.calls);
    EXPECT_EQ(sink.received, pattern(100).substr(0, c.received));
    // After a failure every later byte is dropped without another call.
    out->put(pattern(long_text));
    out->flush();
    EXPECT_EQ(sink.calls, c.status == WriteStatus::ok ? c.calls + 4 : c.calls);
  }
}

}  // namespace
}  // namespace atmtable

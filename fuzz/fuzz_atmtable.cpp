// atmtable from its arguments to its last byte: the command line read and
// checked, every row checked, the table formatted and written.
//
// Input: NUL-separated fields, each one argument (argv[1], argv[2], ...).
// Output goes to a sink that only counts, and stops taking bytes after a
// megabyte as a reader that has had enough would (the run then ends as a
// pipe into `head` ends it).
//
// Properties: the exit status is 0, 1 or 2; a refused run (1 or 2) says
// exactly one line and writes nothing; a run that succeeds says nothing (or,
// under --outside skip, the one line of how many rows it left out) and
// writes something (a header, a help text or a version line). The same
// words read without CLI11 (read_command_words, as the page's export reads
// them) give one line when refused, and when both readings take them, the
// same table.
#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "table/program.h"
#include "table/request_reading.h"
#include "table/value_list.h"

namespace {

// Ranges of more rows cost time (every row is checked when there is an
// offset) and prove nothing the short ones do not.
constexpr std::uint64_t max_fuzz_rows = 20000;
constexpr std::size_t max_taken = 1 << 20;

struct Counter {
  std::size_t bytes = 0;
};

long count(void* context, const char*, std::size_t size) noexcept {
  auto& counter = *static_cast<Counter*>(context);
  if (counter.bytes >= max_taken) return -EPIPE;
  counter.bytes += size;
  return static_cast<long>(size);
}

int said = 0;
void say(const std::string& line) {
  FUZZ_CHECK(line.find('\n') == std::string::npos, "a message of more than one line");
  ++said;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Reader in(data, size);
  std::vector<std::string> fields{"atmtable"};
  std::uint64_t rows = 0;
  while (in.left() > 0) {
    fields.push_back(in.field());
    const atmtable::ValueRange range = atmtable::parse_value(fields.back());
    if (range.status == atmtable::ValueStatus::ok) rows += range.rows;
  }
  if (rows > max_fuzz_rows) return 0;
  std::vector<const char*> argv;
  for (const std::string& f : fields) argv.push_back(f.c_str());
  argv.push_back(nullptr);

  Counter counter;
  atmtable::Sink sink;
  sink.write = count;
  sink.context = &counter;
  atmtable::Writer writer(sink);  // 64 KiB: well within the fuzzer's stack
  said = 0;
  const int status = atmtable::run_program(static_cast<int>(fields.size()), argv.data(), writer, say);
  FUZZ_CHECK(status == 0 || status == 1 || status == 2, "exit status %d", status);
  if (status == 0) {
    // At most the count of the rows --outside skip left out.
    FUZZ_CHECK(said <= 1, "a run that succeeds said %d lines", said);
    FUZZ_CHECK(counter.bytes > 0, "a run that succeeds wrote nothing");
  } else {
    FUZZ_CHECK(said == 1, "a refused run said %d lines", said);
    FUZZ_CHECK(counter.bytes == 0, "a refused run wrote %zu bytes", counter.bytes);
  }

  const std::vector<std::string> words(fields.begin() + 1, fields.end());
  const atmtable::RequestReading read = atmtable::read_command_words(words);
  if (!read.ok) {
    FUZZ_CHECK(!read.message.empty() && read.message.find('\n') == std::string::npos,
               "a refusal of %zu bytes, or of more than one line", read.message.size());
    return 0;
  }
  Counter again;
  atmtable::Sink second;
  second.write = count;
  second.context = &again;
  atmtable::Writer second_writer(second);
  said = 0;
  const int second_status = atmtable::run_request(read.request, second_writer, say);
  FUZZ_CHECK(second_status == 0 || second_status == 1, "exit status %d", second_status);
  if (status != 2 && counter.bytes < max_taken && again.bytes < max_taken) {
    FUZZ_CHECK(second_status == status && again.bytes == counter.bytes,
               "CLI11's reading: status %d, %zu bytes; the table library's: %d, %zu bytes", status,
               counter.bytes, second_status, again.bytes);
  }
  return 0;
}

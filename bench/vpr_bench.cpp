// vpr on the rows of its display table, standard output sent to /dev/null
// for the time of the benchmark.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "bench/bench_values.h"
#include "bench/ratio_table.h"
#include "valueio/valueio.h"

namespace bench {
namespace {

struct Row {
  const char* label;
  const char* conversion;
  unsigned char bytes[8];
};

template <class T>
Row row(const char* label, const char* conversion, T value) {
  Row r{label, conversion, {}};
  std::memcpy(r.bytes, &value, sizeof value);
  return r;
}

const Row* rows(std::size_t& n) {
  static const Row table[] = {
      row("", "lf", 1000.0),
      row("", "f", 0.1f),
      row("x", "le", 12345.678),
      row("", "le", -0.00012345),
      row("", "le", 0.5),
      row("", "le", 12000.0),
      row("", "le", 1.0),
      row("", "E", 1234.5f),
      row("", "lg", 1e10),
      row("", "le", 999.9999999996),
      row("", "lf deg", 12.5),
      row("", "lf ft", 1234.5),
      row("", "8.3lf", 1234.0),
      row("Total", "%.2lf", 1234.5),
      row("", "lf\n", 1234.5),
      row("", "\nlf", 1000.0),
      row("", "ld", std::int32_t{2147483647}),
      row("", "u", std::uint16_t{65535}),
      row("", "d", std::int16_t{-12345}),
      row("", "d", std::int16_t{-1000}),
      row("", "d", std::int16_t{-100}),
      row("", "hd", std::int16_t{12345}),
      row("", "%8ld", std::int32_t{1234}),
      row("", "%08ld", std::int32_t{1234}),
  };
  n = sizeof table / sizeof table[0];
  return table;
}

// Standard output goes to /dev/null while one of these lives.
class StdoutToNull {
 public:
  StdoutToNull() {
    std::fflush(stdout);
    saved_ = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    close(null);
  }
  ~StdoutToNull() {
    std::fflush(stdout);
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

void vpr_table(benchmark::State& state) {
  std::size_t n = 0;
  const Row* table = rows(n);
  StdoutToNull quiet;
  for (auto _ : state) {
    for (std::size_t k = 0; k < n; ++k) valueio::vpr(table[k].label, table[k].bytes, table[k].conversion);
  }
  count_calls(state, n);
}

const bool registered = [] {
  single("vpr display table (per row)", vpr_table);
  return true;
}();

}  // namespace
}  // namespace bench

// vpr on the rows of its display table, standard output sent to /dev/null
// for the time of the benchmark.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "bench/bench_values.h"
#include "bench/ratio_table.h"
#include "valueio/valueio.h"

namespace bench {
namespace {

// A row of vpr's display table, and the snprintf call that writes the same
// text: a format a C program would use for it, with the numbers that vpr
// derives (the decimals, the engineering mantissa and exponent) given.
struct Row {
  const char* label;
  const char* conversion;
  unsigned char bytes[8];
  const char* baseline_format;  // takes (label,) real (, exponent) or an integer
  enum class Args : unsigned char { real, real_exponent, label_real, label_real_exponent,
                                    integer, long_integer } args;
  double real;
  long integer;  // the exponent, or the integer
};

template <class T>
Row row(const char* label, const char* conversion, T value, const char* format, Row::Args args,
        double real, long integer = 0) {
  Row r{label, conversion, {}, format, args, real, integer};
  std::memcpy(r.bytes, &value, sizeof value);
  return r;
}

const Row* rows(std::size_t& n) {
  using A = Row::Args;
  static const Row table[] = {
      row("", "lf", 1000.0, "1,%03.0f", A::real, 0.0),
      row("", "f", 0.1f, "%.1f", A::real, 0.1f),
      row("x", "le", 12345.678, "%s = %.6f E%ld", A::label_real_exponent, 12.345678, 3),
      row("", "le", -0.00012345, "%.2f E%ld", A::real_exponent, -123.45, -6),
      row("", "le", 0.5, "%.0f E%ld", A::real_exponent, 500.0, -3),
      row("", "le", 12000.0, "%.0f E%ld", A::real_exponent, 12.0, 3),
      row("", "le", 1.0, "%.0f E%ld", A::real_exponent, 1.0, 0),
      row("", "E", 1234.5f, "%.4f E%ld", A::real_exponent, 1.2345f, 3),
      row("", "lg", 1e10, "%.0f E%ld", A::real_exponent, 10.0, 9),
      row("", "le", 999.9999999996, "1,%03.0f E%ld", A::real_exponent, 0.0, 0),
      row("", "lf deg", 12.5, "%.1f E%ld deg", A::real_exponent, 12.5, 0),
      row("", "lf ft", 1234.5, "1,%05.1f ft", A::real, 234.5),
      row("", "8.3lf", 1234.0, "1,%03.0f", A::real, 234.0),
      row("Total", "%.2lf", 1234.5, "%s = 1,%06.2f", A::label_real, 234.5),
      row("", "lf\n", 1234.5, "1,%05.1f\n", A::real, 234.5),
      row("", "\nlf", 1000.0, "1,%03.0f\n", A::real, 0.0),
      row("", "ld", std::int32_t{2147483647}, "2,147,483,%03ld", A::long_integer, 0, 647),
      row("", "u", std::uint16_t{65535}, "65,%03ld", A::long_integer, 0, 535),
      row("", "d", std::int16_t{-12345}, "-12,%03ld", A::long_integer, 0, 345),
      row("", "d", std::int16_t{-1000}, "-1,%03ld", A::long_integer, 0, 0),
      row("", "d", std::int16_t{-100}, "%ld", A::long_integer, 0, -100),
      row("", "hd", std::int16_t{12345}, "%hd", A::integer, 0, 12345),
      row("", "%8ld", std::int32_t{1234}, "    1,%03ld", A::long_integer, 0, 234),
      row("", "%08ld", std::int32_t{1234}, "00,001,%03ld", A::long_integer, 0, 234),
  };
  n = sizeof table / sizeof table[0];
  return table;
}

// The row's text by snprintf alone.
int baseline_text(char* text, std::size_t cap, const Row& r) {
  switch (r.args) {
    case Row::Args::real: return std::snprintf(text, cap, r.baseline_format, r.real);
    case Row::Args::real_exponent:
      return std::snprintf(text, cap, r.baseline_format, r.real, r.integer);
    case Row::Args::label_real: return std::snprintf(text, cap, r.baseline_format, r.label, r.real);
    case Row::Args::label_real_exponent:
      return std::snprintf(text, cap, r.baseline_format, r.label, r.real, r.integer);
    case Row::Args::integer:
      return std::snprintf(text, cap, r.baseline_format, static_cast<int>(r.integer));
    case Row::Args::long_integer: return std::snprintf(text, cap, r.baseline_format, r.integer);
  }
  return 0;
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

// vpr writes each row's label and text on standard output; the baseline
// formats the same text with snprintf and writes it there too.
void vpr_table(benchmark::State& state) {
  std::size_t n = 0;
  const Row* table = rows(n);
  StdoutToNull quiet;
  for (auto _ : state) {
    for (std::size_t k = 0; k < n; ++k) valueio::vpr(table[k].label, table[k].bytes, table[k].conversion);
  }
  count_calls(state, n);
}

void snprintf_table(benchmark::State& state) {
  std::size_t n = 0;
  const Row* table = rows(n);
  StdoutToNull quiet;
  char text[64];
  for (auto _ : state) {
    for (std::size_t k = 0; k < n; ++k) {
      const int len = baseline_text(text, sizeof text, table[k]);
      std::fwrite(text, 1, static_cast<std::size_t>(len), stdout);
    }
  }
  count_calls(state, n);
}

// Both write the same bytes, or the comparison would be unfair.
bool same_text() {
  std::size_t n = 0;
  const Row* table = rows(n);
  for (std::size_t k = 0; k < n; ++k) {
    char text[64], expected[64];
    std::FILE* memory = fmemopen(text, sizeof text, "w");
    std::FILE* saved = stdout;
    stdout = memory;
    valueio::vpr(table[k].label, table[k].bytes, table[k].conversion);
    std::fflush(stdout);
    const long len = std::ftell(stdout);
    stdout = saved;
    std::fclose(memory);
    baseline_text(expected, sizeof expected, table[k]);
    if (std::string(text, static_cast<std::size_t>(len)) != expected) {
      std::fprintf(stderr, "vpr row %zu: \"%.*s\" against \"%s\"\n", k, static_cast<int>(len),
                   text, expected);
      return false;
    }
  }
  return true;
}

const bool registered = [] {
  if (!same_text()) std::fprintf(stderr, "the vpr baseline writes another text\n");
  compare("vpr display table (per row)", vpr_table, "snprintf", snprintf_table, 2.0);
  return true;
}();

}  // namespace
}  // namespace bench

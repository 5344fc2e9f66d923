// Prints the agreement of the library with the printed tables as a
// Markdown table: per quantity and altitude band, how many printed values
// agree within their band (see reference_values.h) and the worst
// difference. The documentation's table is this program's output.
//
//   ussa76_agreement [DATA_DIR]     (default: the repository's data files)
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

#include "tests/ussa76/reference_values.h"

namespace {

struct Tally {
  int rows = 0;
  int agree = 0;
  int unknown = 0;
  double worst_relative = 0;
  double worst_units = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? argv[1] : USSA76_REFERENCE_DIR;
  const auto rows = ussa76_test::load_reference_rows(dir);
  if (rows.empty()) {
    std::fprintf(stderr, "ussa76_agreement: no reference values in %s\n", dir.c_str());
    return 2;
  }
  // Ordered by band (lower first), then quantity name.
  std::map<std::pair<bool, std::string>, Tally> tallies;
  for (const auto& row : rows) {
    const ussa76_test::Judgement j = ussa76_test::judge(row);
    Tally& t = tallies[{j.upper, row.quantity}];
    ++t.rows;
    if (!j.evaluated) {
      ++t.unknown;
      continue;
    }
    t.agree += j.agrees ? 1 : 0;
    // NaN (a quantity not computed) counts as the worst possible.
    const double rel = std::isnan(j.relative_difference) ? HUGE_VAL : j.relative_difference;
    const double units = std::isnan(j.digit_units) ? HUGE_VAL : j.digit_units;
    if (rel > t.worst_relative) t.worst_relative = rel;
    if (units > t.worst_units) t.worst_units = units;
  }
  std::printf("| band | quantity | agree | worst relative difference | worst in last-digit units |\n");
  std::printf("|---|---|---|---|---|\n");
  int all = 0, agreeing = 0;
  for (const auto& [key, t] : tallies) {
    std::printf("| %s | %s | %d of %d | %.1e | %.2f |\n", key.first ? "86..1000 km" : "-5..86 km",
                key.second.c_str(), t.agree, t.rows, t.worst_relative, t.worst_units);
    all += t.rows;
    agreeing += t.agree;
  }
  std::printf("\n%d of %d printed values agree (below 86 km within one unit of the last printed "
              "digit; from 86 km within 2e-4 relative or rounding to the printed digits).\n",
              agreeing, all);
  return agreeing == all ? 0 : 1;
}

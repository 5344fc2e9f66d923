// The library's promises beyond its values: many threads at once get the
// same answers as one (the upper atmosphere's tables are made at first use,
// so the first calls here race on purpose), and no call allocates with
// operator new.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "allocation_count.h"
#include "many_threads.h"
#include "ussa76/ussa76.h"

namespace {

constexpr int kThreads = 8;
constexpr int kAltitudes = 400;

// Altitudes over the whole range, both atmospheres, and the inverses of
// some of their pressures and densities.
std::vector<ussa76::State> evaluate_all() {
  std::vector<ussa76::State> out;
  out.reserve(3 * kAltitudes);
  for (int i = 0; i < kAltitudes; ++i) {
    const double z = -5000.0 + 1005000.0 * i / (kAltitudes - 1);
    const ussa76::State s = ussa76::at_geometric(z);
    out.push_back(s);
    out.push_back(ussa76::from_pressure(s.pressure));
    out.push_back(ussa76::from_density(s.density));
  }
  return out;
}

bool same(const ussa76::State& a, const ussa76::State& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;  // NaN payloads included
}

// Runs first, before anything in this program has called the library.
TEST(Ussa76Purity, ManyThreadsAtOnceAgreeWithOne) {
  const auto results = test_support::results_on_threads(kThreads, evaluate_all);
  const std::vector<ussa76::State> alone = evaluate_all();
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(results[t].size(), alone.size());
    for (std::size_t i = 0; i < alone.size(); ++i) {
      ASSERT_TRUE(same(results[t][i], alone[i])) << "thread " << t << ", result " << i;
    }
  }
}

TEST(Ussa76Purity, NoCallAllocates) {
  ussa76::State sink{};
  const long before = test_support::allocation_count();
  for (int i = 0; i < kAltitudes; ++i) {
    const double z = -5000.0 + 1005000.0 * i / (kAltitudes - 1);
    sink = ussa76::at_geometric(z);
    sink = ussa76::at_geopotential(z, 0.0);
    sink = ussa76::at_geometric_feet(z, 10.0);
    sink = ussa76::to_us_customary(ussa76::from_pressure(sink.pressure));
    sink = ussa76::from_density(ussa76::at_geometric(z).density);
    (void)ussa76::us_value(sink, ussa76::Quantity::rho);
    (void)ussa76::find_quantity("nHe");
  }
  EXPECT_EQ(test_support::allocation_count(), before);
  EXPECT_EQ(sink.status, ussa76::Status::ok);
}

}  // namespace

// Many threads at once get the same answers as one: the range's ends are
// made at first use, so the first calls here race on purpose.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "airdata/airdata.h"
#include "many_threads.h"

namespace {

constexpr int kThreads = 8;

std::vector<double> evaluate_all() {
  std::vector<double> out;
  for (int i = 0; i <= 200; ++i) {
    const double h = -5000.0 + 89000.0 * i / 200;
    const airdata::Value p = airdata::standard_pressure(h);
    out.push_back(airdata::pressure_altitude(p.value).value);
    out.push_back(airdata::density_altitude(airdata::air_density(p.value, 250.0).value).value);
    const airdata::Airspeeds a = airdata::airspeeds_at_pressure_altitude(airdata::Speed::cas, i * 2.0, h, 5.0);
    out.push_back(a.tas);
    out.push_back(a.mach);
    out.push_back(airdata::convert(i, "kts", "km/h").value);
    // The grammar, the plausibility check and the message and function
    // tables (the last made at first use).
    const char* texts[] = {"1003", "29.92", "FL 350", "\xe2\x88\x92" "40 \xc2\xb0" "F"};
    const char* text = texts[i % 4];
    const airdata::QuantityText q =
        airdata::read_quantity(text, airdata::Dimension::pressure, std::string_view("Pa"));
    out.push_back(q.value);
    char sentence[airdata::max_message_size];
    out.push_back(static_cast<double>(airdata::message(
        airdata::check_plausible(airdata::Meaning::altimeter_setting, text, q), sentence,
        sizeof sentence)));
    out.push_back(airdata::functions()[i % airdata::function_count].arguments[0].lowest);
  }
  return out;
}

// Runs first, before anything in this program has called the library.
TEST(AirdataPurity, ManyThreadsAtOnceAgreeWithOne) {
  const auto results = test_support::results_on_threads(kThreads, evaluate_all);
  const std::vector<double> alone = evaluate_all();
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(results[t].size(), alone.size());
    // Byte for byte: NaNs of the out-of-range altitudes included.
    EXPECT_EQ(std::memcmp(results[t].data(), alone.data(), alone.size() * sizeof(double)), 0) << t;
  }
}

}  // namespace

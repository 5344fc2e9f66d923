// The batch calls against the single call, bit for bit: every quantity and
// the status, over altitudes in every layer and band, at the layer bases,
// 80-86 km's molecular weights, 86 km, the upper atmosphere, the ends, out
// of range and NaN, in any order (random and ascending) and any count (a
// chunk's edges), and with
// only some columns asked for (the others untouched).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "ussa76/ussa76.h"

namespace {

using ussa76::Columns;
using ussa76::Quantity;
using ussa76::State;
using ussa76::Status;

std::uint64_t bits(double x) {
  std::uint64_t u;
  std::memcpy(&u, &x, sizeof u);
  return u;
}

std::vector<double> altitudes() {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<double> z = {-5000.0, -5000.000001, -4999.999, 0.0, -0.0, 11000.0, 10999.99,
                           11019.1, 20000.0, 20063.1, 32161.9, 47350.1, 51412.5, 71802.0,
                           79999.9, 80000.0, 80000.1, 83250.0, 85999.999, 86000.0, 86000.01,
                           91000.0, 110000.0, 120000.0, 149999.9, 150000.0, 150000.1, 500000.0,
                           999999.9, 1000000.0, 1000000.1, 2e6, -1e6, nan, inf, -inf};
  std::mt19937_64 random(76);
  std::uniform_real_distribution<double> any(-6000.0, 1001000.0);
  std::uniform_real_distribution<double> lower(-5000.0, 86000.0);
  for (int i = 0; i < 3000; ++i) z.push_back(i % 3 == 0 ? any(random) : lower(random));
  // Ascending, 47 m apart, from below the range to above 86 km: chunks
  // wholly inside one layer (sloped, isothermal, below and across 80 km),
  // chunks across a layer's base, and one in a layer with a NaN among them.
  for (int i = 0; i < 2000; ++i) z.push_back(-5100.0 + 47.0 * i);
  z[z.size() - 1500] = nan;
  return z;
}

struct Batch {
  std::vector<std::vector<double>> values;
  std::vector<Status> status;
  Columns columns;
  // Columns for the quantities in `asked` (all when empty); every other
  // quantity's column is left out, and the buffers start as a marker.
  Batch(std::size_t n, const std::vector<Quantity>& asked)
      : values(ussa76::quantity_count), status(n, static_cast<Status>(99)) {
    for (std::size_t q = 0; q < ussa76::quantity_count; ++q) {
      values[q].assign(n, -12345.0);
      bool wanted = asked.empty();
      for (Quantity a : asked) wanted = wanted || static_cast<std::size_t>(a) == q;
      if (wanted) columns.quantity[q] = values[q].data();
    }
    columns.status = status.data();
  }
};

void expect_same(const std::vector<double>& z, const Batch& b, bool geometric) {
  const ussa76::QuantityRange table = ussa76::quantities();
  for (std::size_t i = 0; i < z.size(); ++i) {
    const State s = geometric ? ussa76::at_geometric(z[i]) : ussa76::at_geopotential(z[i]);
    ASSERT_EQ(b.status[i], s.status) << "at " << z[i];
    for (std::size_t q = 0; q < ussa76::quantity_count; ++q) {
      if (b.columns.quantity[q] == nullptr) {
        ASSERT_EQ(b.values[q][i], -12345.0) << table[q].short_name << " was written";
        continue;
      }
      ASSERT_EQ(bits(b.values[q][i]), bits(s.*(table[q].field)))
          << table[q].short_name << " at " << z[i] << ": " << b.values[q][i] << " vs "
          << s.*(table[q].field);
    }
  }
}

TEST(Ussa76Batch, EqualsTheSingleCallToTheBit) {
  const std::vector<double> z = altitudes();
  const std::vector<std::vector<Quantity>> askings = {
      {},
      {Quantity::T, Quantity::p, Quantity::rho},
      {Quantity::a, Quantity::k},
      {Quantity::L, Quantity::nO},
      {Quantity::Hp, Quantity::mu, Quantity::nH, Quantity::Z},
      // Gravity and the number density, which only some loops compute.
      {Quantity::g},
      {Quantity::n, Quantity::eta},
  };
  for (bool geometric : {true, false}) {
    for (const std::vector<Quantity>& asked : askings) {
      SCOPED_TRACE(testing::Message() << (geometric ? "geometric" : "geopotential") << ", "
                                      << asked.size() << " quantities asked");
      // Counts around a chunk's edges, and the whole list.
      for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{63}, std::size_t{64},
                            std::size_t{65}, z.size()}) {
        Batch b(n, asked);
        if (geometric) {
          ussa76::at_geometric(z.data(), n, b.columns);
        } else {
          ussa76::at_geopotential(z.data(), n, b.columns);
        }
        expect_same(std::vector<double>(z.begin(), z.begin() + static_cast<long>(n)), b,
                    geometric);
      }
    }
  }
}

TEST(Ussa76Batch, StatusAloneAndNoColumnsAtAll) {
  const std::vector<double> z = altitudes();
  std::vector<Status> status(z.size());
  Columns only_status;
  only_status.status = status.data();
  ussa76::at_geometric(z.data(), z.size(), only_status);
  for (std::size_t i = 0; i < z.size(); ++i) {
    ASSERT_EQ(status[i], ussa76::at_geometric(z[i]).status) << "at " << z[i];
  }
  ussa76::at_geometric(z.data(), z.size(), Columns{});  // nothing to write, nothing written
}

// The altitudes' own array as a column: each result replaces its altitude,
// the elements the single call takes (out of range, NaN, above 86 km)
// included.
TEST(Ussa76Batch, AnAltitudeColumnMayReceiveAResult) {
  const std::vector<double> z = altitudes();
  for (bool geometric : {true, false}) {
    std::vector<double> buffer = z;
    std::vector<double> pressure(z.size());
    Columns columns;
    columns.quantity[static_cast<std::size_t>(Quantity::T)] = buffer.data();
    columns.quantity[static_cast<std::size_t>(Quantity::p)] = pressure.data();
    if (geometric) {
      ussa76::at_geometric(buffer.data(), buffer.size(), columns);
    } else {
      ussa76::at_geopotential(buffer.data(), buffer.size(), columns);
    }
    for (std::size_t i = 0; i < z.size(); ++i) {
      const State s = geometric ? ussa76::at_geometric(z[i]) : ussa76::at_geopotential(z[i]);
      ASSERT_EQ(bits(buffer[i]), bits(s.temperature)) << "at " << z[i];
      ASSERT_EQ(bits(pressure[i]), bits(s.pressure)) << "at " << z[i];
    }
  }
}

}  // namespace

// The quantity table and the US customary view: names, units, and factors
// checked against the exact definitions worked out by hand in decimal
// (1 ft = 0.3048 m, 1 lb = 0.45359237 kg, 1 lbf = 4.4482216152605 N,
// 1 K = 1.8 degrees R).
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <set>
#include <string>

#include "tests/ussa76/support.h"

namespace {

using ussa76::Quantity;

// One US unit expressed in SI, exactly as worked by hand.
struct Unit {
  Quantity q;
  const char* si;
  const char* us;
  // SI units in one US unit, the inverse of the library's us_per_si, so the two must multiply to
  // 1.
  double si_per_us;
};
// Rows are looked up by q, so their order is free, but a new quantity needs a row here. Number
// densities invert the volume factor: one per cubic foot is 1 / 0.3048^3, about 35.3 per cubic
// metre.
const Unit kUnits[] = {
    {Quantity::Z, "m", "ft", 0.3048},
    {Quantity::H, "m'", "ft'", 0.3048},
    {Quantity::T, "K", "R", 1 / 1.8},
    {Quantity::TM, "K", "R", 1 / 1.8},
    {Quantity::p, "Pa", "lbf/ft^2", 47.88025898033584261612968},  // 4.4482216152605 / 0.3048^2
    {Quantity::rho, "kg/m^3", "slug/ft^3", 515.3788183931962034410249},  // slug = lbf s^2/ft
    {Quantity::g, "m/s^2", "ft/s^2", 0.3048},
    {Quantity::M, "kg/kmol", "kg/kmol", 1.0},
    {Quantity::Hp, "m", "ft", 0.3048},
    {Quantity::sw, "N/m^3", "lbf/ft^3", 157.0874638462462028088244},  // 4.4482216152605 / 0.3048^3
    {Quantity::n, "1/m^3", "1/ft^3", 1 / 0.028316846592},
    {Quantity::V, "m/s", "ft/s", 0.3048},
    {Quantity::nu, "1/s", "1/s", 1.0},
    {Quantity::L, "m", "ft", 0.3048},
    {Quantity::a, "m/s", "ft/s", 0.3048},
    {Quantity::mu, "Pa s", "slug/(ft s)", 47.88025898033584261612968},
    {Quantity::eta, "m^2/s", "ft^2/s", 0.09290304},
    {Quantity::k, "W/(m K)", "lbf/(s R)", 8.0067989074689},  // 4.4482216152605 · 1.8
    {Quantity::nN2, "1/m^3", "1/ft^3", 1 / 0.028316846592},
    {Quantity::nO, "1/m^3", "1/ft^3", 1 / 0.028316846592},
    {Quantity::nO2, "1/m^3", "1/ft^3", 1 / 0.028316846592},
    {Quantity::nAr, "1/m^3", "1/ft^3", 1 / 0.028316846592},
    {Quantity::nHe, "1/m^3", "1/ft^3", 1 / 0.028316846592},
    {Quantity::nH, "1/m^3", "1/ft^3", 1 / 0.028316846592},
};

TEST(Ussa76Quantities, UnitsAndExactUsFactors) {
  ASSERT_EQ(std::size(kUnits), ussa76::quantity_count);
  for (const Unit& u : kUnits) {
    const ussa76::QuantityInfo& info = ussa76::info(u.q);
    SCOPED_TRACE(info.short_name);
    EXPECT_EQ(info.quantity, u.q);
    EXPECT_STREQ(info.si_unit, u.si);
    EXPECT_STREQ(info.us_unit, u.us);
    // Doubles step by 2.2e-16 just above 1 and 1.1e-16 just below, so this leaves room only for
    // the rounding of the two factors and their product.
    EXPECT_LE(std::fabs(info.us_per_si * u.si_per_us - 1.0), 4e-16);
  }
}

TEST(Ussa76Quantities, ShortNamesInOrderAndFoundByName) {
  // The index is the enumerator's value: Z is 0 and nH is 23. Reordering Quantity means reordering
  // this list and the library's table together.
  const char* names[] = {"Z", "H",  "T",  "TM",  "p", "rho", "g",  "M",   "Hp",  "sw",  "n",  "V",
                         "nu", "L", "a",  "mu",  "eta", "k", "nN2", "nO", "nO2", "nAr", "nHe", "nH"};
  ASSERT_EQ(std::size(names), ussa76::quantity_count);
  std::set<std::string> fields;
  for (std::size_t i = 0; i < ussa76::quantity_count; ++i) {
    const ussa76::QuantityInfo& q = ussa76::quantities()[i];
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(q.quantity, static_cast<Quantity>(i));
    EXPECT_STREQ(q.short_name, names[i]);
    // Comparing addresses requires the lookup to return the table's own row, not an equal copy.
    EXPECT_EQ(ussa76::find_quantity(names[i]), &q);
    EXPECT_EQ(&ussa76::info(q.quantity), &q);
    EXPECT_GT(std::strlen(q.description), 0u);
    // The set drops repeats, so two rows naming the same field would leave it one short of
    // quantity_count.
    fields.insert(q.field_name);
  }
  EXPECT_EQ(fields.size(), ussa76::quantity_count);  // every field once
  // Matching is exact: a prefix, another case or a trailing space finds nothing.
  for (const char* unknown : {"", "rh", "RHO", "rho ", "nh", "x"}) {
    EXPECT_EQ(ussa76::find_quantity(unknown), nullptr) << "'" << unknown << "'";
  }
  EXPECT_EQ(ussa76::find_quantity(nullptr), nullptr);
}

TEST(Ussa76Quantities, FieldNamesNameTheirMembers) {
  // Three different values, each exact in binary, so a mixed-up member shows and plain equality
  // holds.
  ussa76::State s;
  s.density = 1.5;
  s.n_O2 = 2.5;
  s.molecular_temperature = 3.5;
  EXPECT_STREQ(ussa76::find_quantity("rho")->field_name, "density");
  EXPECT_EQ(ussa76::value(s, Quantity::rho), 1.5);
  EXPECT_STREQ(ussa76::find_quantity("nO2")->field_name, "n_O2");
  EXPECT_EQ(ussa76::value(s, Quantity::nO2), 2.5);
  EXPECT_STREQ(ussa76::find_quantity("TM")->field_name, "molecular_temperature");
  EXPECT_EQ(ussa76::value(s, Quantity::TM), 3.5);
}

TEST(Ussa76Quantities, TheUsViewConvertsEveryField) {
  const ussa76::State si = ussa76::at_geometric(11000.0);
  const ussa76::State us = ussa76::to_us_customary(si);
  EXPECT_EQ(us.status, si.status);
  for (const Unit& u : kUnits) {
    SCOPED_TRACE(ussa76::info(u.q).short_name);
    const double s = ussa76::value(si, u.q);
    // NaN fails every ordered comparison, so a quantity with no value here is checked for staying
    // NaN and then skipped.
    if (std::isnan(s)) {
      EXPECT_TRUE(std::isnan(ussa76::value(us, u.q)));
      continue;
    }
    // Converting back with the hand-worked factor keeps this check independent of the library's
    // own us_per_si.
    EXPECT_LE(ussa76_test::relative_difference(ussa76::value(us, u.q) * u.si_per_us, s), 1e-15);
    // Converting one value and converting the whole state must give the identical double, hence no
    // tolerance.
    EXPECT_EQ(ussa76::us_value(si, u.q), ussa76::value(us, u.q));
  }
  // By hand: sea level is 2116.2166... lbf/ft^2 and 518.67 degrees R.
  const ussa76::State sea = ussa76::to_us_customary(ussa76::at_geometric(0.0));
  // From 101325 Pa / 47.880259 and, below, 288.15 K times 1.8.
  EXPECT_NEAR(sea.pressure, 2116.216623, 1e-6);
  EXPECT_NEAR(sea.temperature, 518.67, 1e-12);
  EXPECT_NEAR(sea.density, 0.002376890769, 1e-12);
  // A failed state stays all NaN.
  EXPECT_TRUE(ussa76_test::all_nan(ussa76::to_us_customary(ussa76::at_geometric(-1e7))));
}

// The table walks as a range and still indexes as a pointer: the same rows
// either way, in Quantity order.
TEST(Ussa76Quantities, TheTableIsARangeAndAPointer) {
  const ussa76::QuantityRange range = ussa76::quantities();
  const ussa76::QuantityInfo* pointer = ussa76::quantities();
  ASSERT_EQ(range.size(), ussa76::quantity_count);
  EXPECT_EQ(range.data(), pointer);
  EXPECT_EQ(range.end() - range.begin(), static_cast<std::ptrdiff_t>(ussa76::quantity_count));
  std::size_t i = 0;
  // The reference matters: a copied row would have its own address and fail the comparisons with
  // the table below.
  for (const auto& q : ussa76::quantities()) {
    SCOPED_TRACE(q.short_name);
    EXPECT_EQ(q.quantity, static_cast<Quantity>(i));
    EXPECT_EQ(&q, &pointer[i]);
    EXPECT_EQ(&q, &range[i]);
    ++i;
  }
  // Without this count, an empty range would skip the loop and its checks unnoticed.
  EXPECT_EQ(i, ussa76::quantity_count);
}

TEST(Ussa76Quantities, AValueOutsideTheEnumerationReadsNothing) {
  const ussa76::State s = ussa76::at_geometric(0.0);
  // Far past the last enumerator, 23, so using it as an index would run off the table.
  const auto bad = static_cast<Quantity>(200);
  EXPECT_TRUE(std::isnan(ussa76::value(s, bad)));
  EXPECT_TRUE(std::isnan(ussa76::us_value(s, bad)));
  // info returns a reference and cannot answer null, so it falls back to the first row, Z. Only
  // the NaN from value and us_value marks the quantity as invalid.
  EXPECT_EQ(&ussa76::info(bad), &ussa76::quantities()[0]);
}

}  // namespace

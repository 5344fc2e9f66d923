// Days that are not standard, against closed forms worked here from the
// hydrostatic equation, the standard's own numbers, and each other.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "allocation_count.h"
#include "many_threads.h"
#include "tests/ussa76/support.h"
#include "ussa76/day.h"
#include "ussa76/ussa76.h"

namespace {

using ussa76::AltitudeKind;
using ussa76::Day;
using ussa76::DayPressure;
using ussa76::DayStatus;
using ussa76::State;
using ussa76::Status;
using ussa76_test::relative_difference;

// The standard's constants, as it states them, for the closed forms.
constexpr double g0 = 9.80665, R = 8314.32, M0 = 28.9644, r0 = 6356766.0;
constexpr double k = g0 * M0 / R;

Day profile(const std::vector<double>& h, const std::vector<double>& t,
            AltitudeKind kind = AltitudeKind::geopotential, double p = 101325.0,
            double at = 0.0) {
  return Day::profile(h.data(), t.data(), nullptr, h.size(), kind, p, at);
}

TEST(Day, IsothermalDayIsOneExponential) {
  // dp/dH = -k p/T with T constant: p = p_a·exp(-k (H - H_a)/T), anchored
  // anywhere inside.
  struct Case { double anchor, p_anchor; };
  for (const Case c : {Case{0.0, 101325.0}, Case{3000.0, 70000.0}, Case{20000.0, 5000.0}}) {
    SCOPED_TRACE(c.anchor);
    const Day day = profile({-2000.0, 20000.0}, {250.0, 250.0}, AltitudeKind::geopotential,
                            c.p_anchor, c.anchor);
    ASSERT_EQ(day.status(), DayStatus::ok);
    for (double h : {-2000.0, 0.0, 1234.5, 9000.0, 20000.0}) {
      SCOPED_TRACE(h);
      const State s = day.at_geopotential(h);
      ASSERT_EQ(s.status, Status::ok);
      const double p = c.p_anchor * std::exp(-k * (h - c.anchor) / 250.0);
      EXPECT_LT(relative_difference(s.pressure, p), 1e-13);
      EXPECT_EQ(s.temperature, 250.0);
      EXPECT_LT(relative_difference(s.density, p * M0 / (R * 250.0)), 1e-13);
      EXPECT_LT(relative_difference(s.speed_of_sound, std::sqrt(1.4 * R * 250.0 / M0)), 1e-15);
      // And back from the pressure (the day's own: at its ends the closed
      // form's may round outside it).
      const State back = day.at_pressure(s.pressure);
      ASSERT_EQ(back.status, Status::ok);
      EXPECT_NEAR(back.geopotential_altitude, h, 1e-8);
    }
  }
}

TEST(Day, ConstantLapseDayIsOnePower) {
  // T = T_0 + L·H: p = p_0·(T/T_0)^(-k/L). Given in geometric metres, the
  // points and the anchor are turned to geopotential first.
  const double z0 = 0.0, z1 = 12000.0;
  const double h1 = r0 * z1 / (r0 + z1);
  const double t0 = 300.0, t1 = 222.0, lapse = (t1 - t0) / h1;
  const Day day = profile({z0, z1}, {t0, t1}, AltitudeKind::geometric, 95000.0, 0.0);
  ASSERT_EQ(day.status(), DayStatus::ok);
  for (double z : {0.0, 500.0, 5000.0, 11999.0, 12000.0}) {
    SCOPED_TRACE(z);
    const double h = r0 * z / (r0 + z);
    const double t = t0 + lapse * h;
    const double p = 95000.0 * std::pow(t / t0, -k / lapse);
    const State s = day.at_geometric(z);
    ASSERT_EQ(s.status, Status::ok);
    EXPECT_LT(relative_difference(s.temperature, t), 1e-14);
    EXPECT_LT(relative_difference(s.pressure, p), 1e-13);
    EXPECT_NEAR(s.geopotential_altitude, h, 1e-9);
    EXPECT_EQ(s.geometric_altitude, z);
  }
}

TEST(Day, ProfileThroughTheLayerPointsIsTheStandard) {
  const std::vector<double> h = {0, 11000, 20000, 32000, 47000, 51000, 71000, 84852};
  const std::vector<double> t = {288.15, 216.65, 216.65, 228.65, 270.65, 270.65, 214.65, 186.946};
  const Day day = profile(h, t);
  ASSERT_EQ(day.status(), DayStatus::ok);
  for (double x = 0.0; x <= 84852.0; x += 613.7) {
    SCOPED_TRACE(x);
    const State s = day.at_geopotential(x);
    const State standard = ussa76::at_geopotential(x);
    ASSERT_EQ(s.status, Status::ok);
    EXPECT_LT(relative_difference(s.pressure, standard.pressure), 1e-12);
    // The profile's air is the sea-level composition throughout: its T is
    // the standard's molecular-scale temperature, and the two densities
    // agree (the standard's is p·M0/(R*·TM)).
    EXPECT_LT(relative_difference(s.temperature, standard.molecular_temperature), 1e-12);
    EXPECT_LT(relative_difference(s.density, standard.density), 1e-12);
    if (standard.geometric_altitude < 80000.0) {
      for (const ussa76::QuantityInfo& q : ussa76::quantities()) {
        if (!std::isfinite(ussa76::value(standard, q.quantity))) continue;
        SCOPED_TRACE(q.short_name);
        EXPECT_LT(relative_difference(ussa76::value(s, q.quantity),
                                      ussa76::value(standard, q.quantity)),
                  1e-12);
      }
    }
  }
}

TEST(Day, HydrostaticHotDayLiftsTheFiveHundredHectopascalLevel) {
  // ISA+15 from 101325 Pa: T = 303.15 - 0.0065·H, and 500 hPa where
  // (T/303.15)^(k/0.0065) = 50000/101325, about 5864.62 m' against the
  // standard's 5574.44 m'.
  const Day hot = Day::offset(15.0, DayPressure::hydrostatic);
  ASSERT_EQ(hot.status(), DayStatus::ok);
  const State s = hot.at_pressure(50000.0);
  ASSERT_EQ(s.status, Status::ok);
  const double expected = 303.15 / 0.0065 * (1.0 - std::pow(50000.0 / 101325.0, 0.0065 / k));
  EXPECT_NEAR(s.geopotential_altitude, expected, 1e-8);
  EXPECT_NEAR(s.geopotential_altitude, 5864.62, 0.005);
  const State standard = Day::standard().at_pressure(50000.0);
  EXPECT_NEAR(standard.geopotential_altitude, 5574.44, 0.005);
  EXPECT_NEAR(s.geopotential_altitude - standard.geopotential_altitude, 290.18, 0.01);
  EXPECT_NEAR(s.temperature, 303.15 - 0.0065 * expected, 1e-9);
}

TEST(Day, OffsetDaysKeepTheirConventions) {
  // Held: at_geopotential(H, dT) itself. Hydrostatic at dT = 0 from
  // 101325 Pa: the standard (through 80-86 km by quadrature too).
  const Day held = Day::offset(-20.0);
  const Day zero = Day::offset(0.0, DayPressure::hydrostatic);
  const Day warm = Day::offset(10.0, DayPressure::hydrostatic, 102000.0);
  for (double h = -5000.0; h <= 84852.0; h += 997.3) {
    SCOPED_TRACE(h);
    const State a = held.at_geopotential(h);
    const State b = ussa76::at_geopotential(h, -20.0);
    EXPECT_EQ(a.pressure, b.pressure);
    EXPECT_EQ(a.temperature, b.temperature);
    EXPECT_EQ(a.density, b.density);
    const State s = zero.at_geopotential(h);
    const State standard = ussa76::at_geopotential(h);
    EXPECT_LT(relative_difference(s.pressure, standard.pressure), 1e-12);
    EXPECT_LT(relative_difference(s.temperature, standard.temperature), 1e-13);
    EXPECT_LT(relative_difference(s.molecular_temperature, standard.molecular_temperature), 1e-13);
    EXPECT_LT(relative_difference(s.density, standard.density), 1e-12);
    // An offset adds to the kinetic temperature everywhere, 80-86 km too.
    EXPECT_NEAR(warm.at_geopotential(h).temperature, standard.temperature + 10.0, 1e-10);
  }
  EXPECT_EQ(warm.at_geopotential(0.0).pressure, 102000.0);
}

TEST(Day, DenseProfileSampledFromAnOffsetDayIsThatDay) {
  // ISA-10 hydrostatic, sampled every 250 m' (its layer points among the
  // samples: the profile is that day), and every 300 m' (the kinks at the
  // layer points cut off: T errs by up to L·75 m ≈ 0.5 K over 300 m' at six
  // kinks, each worth about k·0.5 K·300 m'/T² ≈ 1e-4 of the pressure).
  const Day day = Day::offset(-10.0, DayPressure::hydrostatic);
  struct Case { double step, tolerance; };
  for (const Case c : {Case{250.0, 1e-12}, Case{300.0, 1e-3}}) {
    SCOPED_TRACE(c.step);
    std::vector<double> h, t;
    for (double x = 0.0; x <= 78000.0; x += c.step) {
      h.push_back(x);
      t.push_back(day.at_geopotential(x).temperature);
    }
    const Day dense = profile(h, t);
    ASSERT_EQ(dense.status(), DayStatus::ok);
    for (double x = 0.0; x <= 78000.0; x += 1111.1) {
      SCOPED_TRACE(x);
      EXPECT_LT(relative_difference(dense.at_geopotential(x).pressure,
                                    day.at_geopotential(x).pressure),
                c.tolerance);
    }
  }
}

TEST(Day, QueriesFindTheSegmentOfShortAndLongProfiles) {
  // A zig-zag sounding (each point 3 K warmer or colder than the line
  // through the next), so that every segment's line is its own and a query
  // in the wrong segment is off by kelvins: the temperature halfway and a
  // quarter of the way between points is the two points' interpolation, and
  // at_pressure brings the pressure there back to the altitude. With 40
  // points the search is a count alone; with 200 it bisects first.
  for (const std::size_t n : {std::size_t{40}, std::size_t{200}}) {
    SCOPED_TRACE(n);
    std::vector<double> h, t;
    for (std::size_t i = 0; i < n; ++i) {
      h.push_back(15000.0 * static_cast<double>(i) / static_cast<double>(n - 1));
      t.push_back(288.0 - 0.0065 * h.back() + (i % 2 == 0 ? 3.0 : -3.0));
    }
    const Day day = profile(h, t);
    ASSERT_EQ(day.status(), DayStatus::ok);
    for (std::size_t i = 0; i + 1 < n; ++i) {
      for (const double f : {0.25, 0.5}) {
        const double x = h[i] + f * (h[i + 1] - h[i]);
        SCOPED_TRACE(x);
        const State s = day.at_geopotential(x);
        ASSERT_EQ(s.status, Status::ok);
        EXPECT_NEAR(s.temperature, t[i] + f * (t[i + 1] - t[i]), 1e-9);
        const State back = day.at_pressure(s.pressure);
        ASSERT_EQ(back.status, Status::ok);
        EXPECT_NEAR(back.geopotential_altitude, x, 1e-6);
      }
    }
  }
}

TEST(Day, HumidIsothermalDayWithConstantDewPoint) {
  // T and e constant: dp/dH = -(k/T)(p - c), c = (1 - eps)·e, so
  // p = c + (p_a - c)·exp(-k H/T).
  const double t = 300.0, td = 290.0;
  const double e = 610.94 * std::exp(17.625 * (td - 273.15) / (td - 273.15 + 243.04));
  const double c = (1.0 - 18.01528 / M0) * e;
  const std::vector<double> h = {0.0, 3000.0, 8000.0};
  const std::vector<double> temperature(3, t), dewpoint(3, td);
  const Day day = Day::profile(h.data(), temperature.data(), dewpoint.data(), 3,
                               AltitudeKind::geopotential, 101325.0, 0.0);
  ASSERT_EQ(day.status(), DayStatus::ok);
  EXPECT_TRUE(day.humid());
  for (double x : {0.0, 700.0, 2999.0, 5000.0, 8000.0}) {
    SCOPED_TRACE(x);
    const double p = c + (101325.0 - c) * std::exp(-k * x / t);
    const State s = day.at_geopotential(x);
    ASSERT_EQ(s.status, Status::ok);
    EXPECT_LT(relative_difference(s.pressure, p), 1e-13);
    const double tv = t / (1.0 - e / p * (1.0 - 18.01528 / M0));
    EXPECT_LT(relative_difference(s.density, p * M0 / (R * tv)), 1e-13);
    const State back = day.at_pressure(s.pressure);
    ASSERT_EQ(back.status, Status::ok);
    EXPECT_NEAR(back.geopotential_altitude, x, 1e-7);
  }
}

TEST(Day, HeightToPressureAndBack) {
  const std::vector<double> h = {-1000.0, 1500.0, 1800.0, 9000.0, 16000.0};
  const std::vector<double> t = {300.0, 290.0, 295.0, 240.0, 210.0};
  const std::vector<double> td = {290.0, 280.0, 270.0, 220.0, 180.0};
  const Day dry = profile(h, t, AltitudeKind::geopotential, 85000.0, 1500.0);
  const Day humid = Day::profile(h.data(), t.data(), td.data(), h.size(),
                                 AltitudeKind::geopotential, 85000.0, 1500.0);
  const Day hot = Day::offset(25.0, DayPressure::hydrostatic, 99000.0);
  const Day cold = Day::offset(-30.0);
  for (const Day* day : {&dry, &humid, &hot, &cold}) {
    SCOPED_TRACE(day == &dry ? "dry" : day == &humid ? "humid" : day == &hot ? "hot" : "cold");
    ASSERT_EQ(day->status(), DayStatus::ok);
    EXPECT_NEAR(day->at_geopotential(1500.0).pressure, day == &dry || day == &humid ? 85000.0
                                                           : day->at_geopotential(1500.0).pressure,
                1e-9);
    for (double x = -1000.0; x <= 16000.0; x += 433.0) {
      SCOPED_TRACE(x);
      const State s = day->at_geopotential(x);
      ASSERT_EQ(s.status, Status::ok);
      const State back = day->at_pressure(s.pressure);
      ASSERT_EQ(back.status, Status::ok);
      EXPECT_NEAR(back.geopotential_altitude, x, 1e-7);
    }
  }
}

TEST(Day, StatusesOfProfilesAndQueries) {
  const double nan = std::nan("");
  struct Case {
    const char* what;
    std::vector<double> h, t, td;
    double p, at;
    AltitudeKind kind;
    DayStatus status;
  };
  const AltitudeKind gp = AltitudeKind::geopotential;
  const Case cases[] = {
      {"one point", {0.0}, {288.0}, {}, 101325.0, 0.0, gp, DayStatus::too_few_points},
      {"equal altitudes", {0.0, 0.0}, {288.0, 280.0}, {}, 101325.0, 0.0, gp,
       DayStatus::altitudes_not_increasing},
      {"falling", {0.0, 1000.0, 500.0}, {288.0, 280.0, 270.0}, {}, 101325.0, 0.0, gp,
       DayStatus::altitudes_not_increasing},
      {"NaN altitude", {0.0, nan}, {288.0, 280.0}, {}, 101325.0, 0.0, gp,
       DayStatus::altitudes_not_increasing},
      {"zero kelvin", {0.0, 1000.0}, {288.0, 0.0}, {}, 101325.0, 0.0, gp,
       DayStatus::invalid_temperature},
      {"NaN temperature", {0.0, 1000.0}, {nan, 280.0}, {}, 101325.0, 0.0, gp,
       DayStatus::invalid_temperature},
      {"dew point above", {0.0, 1000.0}, {288.0, 280.0}, {280.0, 281.0}, 101325.0, 0.0, gp,
       DayStatus::invalid_dewpoint},
      {"vapour beyond the pressure", {0.0, 1000.0}, {400.0, 400.0}, {380.0, 380.0}, 20000.0,
       0.0, gp, DayStatus::invalid_dewpoint},
      {"zero pressure", {0.0, 1000.0}, {288.0, 280.0}, {}, 0.0, 0.0, gp,
       DayStatus::invalid_pressure},
      {"anchor above", {0.0, 1000.0}, {288.0, 280.0}, {}, 101325.0, 1000.5, gp,
       DayStatus::anchor_outside},
      {"anchor NaN", {0.0, 1000.0}, {288.0, 280.0}, {}, 101325.0, nan, gp,
       DayStatus::anchor_outside},
      {"beyond 86 km", {0.0, 86001.0}, {288.0, 180.0}, {}, 101325.0, 0.0,
       AltitudeKind::geometric, DayStatus::out_of_range},
      {"kind", {0.0, 1000.0}, {288.0, 280.0}, {}, 101325.0, 0.0, static_cast<AltitudeKind>(7),
       DayStatus::invalid_kind},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Day day = Day::profile(c.h.data(), c.t.data(), c.td.empty() ? nullptr : c.td.data(),
                                 c.h.size(), c.kind, c.p, c.at);
    EXPECT_EQ(day.status(), c.status) << ussa76::to_string(day.status());
    EXPECT_EQ(day.at_geopotential(0.0).status, Status::invalid_offset);
  }
  EXPECT_EQ(Day::offset(-190.0).status(), DayStatus::invalid_offset);  // 86 km is 186.87 K
  EXPECT_EQ(Day::offset(-180.0).status(), DayStatus::ok);
  EXPECT_EQ(Day::offset(nan).status(), DayStatus::invalid_offset);
  EXPECT_EQ(Day::offset(0.0, DayPressure::hydrostatic, -1.0).status(),
            DayStatus::invalid_pressure);

  const Day day = profile({500.0, 3000.0}, {288.0, 270.0});
  EXPECT_EQ(day.status(), DayStatus::anchor_outside);  // sea level is below it
  const Day inside = profile({500.0, 3000.0}, {288.0, 270.0}, AltitudeKind::geopotential,
                             95000.0, 500.0);
  EXPECT_EQ(inside.at_geopotential(499.0).status, Status::out_of_range);
  EXPECT_EQ(inside.at_geopotential(3000.1).status, Status::out_of_range);
  EXPECT_EQ(inside.at_geopotential(nan).status, Status::not_a_number);
  EXPECT_EQ(inside.at_pressure(96000.0).status, Status::out_of_range);
  EXPECT_EQ(inside.at_pressure(nan).status, Status::not_a_number);
  EXPECT_EQ(inside.at_geometric(-6000.0).status, Status::out_of_range);
  char text[ussa76::max_message_size];
  ussa76::message(DayStatus::invalid_offset, text, sizeof text);
  EXPECT_STREQ(text, "an offset from -1000 to 1000 K keeping the temperature above 0 K below 86 km");
  ussa76::message(DayStatus::out_of_range, text, sizeof text);
  EXPECT_STREQ(text, "points from -5 to 86 km geometric altitude");
}

TEST(Day, QueriesAllocateNothingAndShareAcrossThreads) {
  const std::vector<double> h = {0.0, 2000.0, 9000.0};
  const std::vector<double> t = {290.0, 280.0, 240.0};
  const std::vector<double> td = {280.0, 270.0, 220.0};
  const Day humid = Day::profile(h.data(), t.data(), td.data(), 3, AltitudeKind::geopotential,
                                 101325.0, 0.0);
  const double expected = humid.at_geopotential(4321.0).pressure;
  const long before = test_support::allocation_count();
  const State s = humid.at_geopotential(4321.0);
  const State q = humid.at_pressure(60000.0);
  const ussa76::DayValue v = humid.altitude_through(60000.0, 100.0, 100000.0);
  EXPECT_EQ(test_support::allocation_count(), before);
  EXPECT_EQ(s.pressure, expected);
  EXPECT_EQ(q.status, Status::ok);
  EXPECT_EQ(v.status, Status::ok);
  // An int per thread (a std::vector<bool> packs its elements, so threads
  // writing their own would race).
  const std::vector<int> same = test_support::results_on_threads(8, [&] {
    for (int i = 0; i < 200; ++i) {
      if (humid.at_geopotential(4321.0).pressure != expected) return 0;
    }
    return 1;
  });
  for (int b : same) EXPECT_EQ(b, 1);
}

TEST(Day, ColumnThroughTheDaysTemperatures) {
  // Dry, pinned elsewhere: the day's pressure scaled. Humid: carried by
  // the linear equation, so at the anchor it is the anchor's pressure, and
  // pinned at the day's own pressure it is the day's.
  const std::vector<double> h = {0.0, 2000.0, 9000.0};
  const std::vector<double> t = {290.0, 280.0, 240.0};
  const std::vector<double> td = {285.0, 270.0, 220.0};
  const Day dry = profile(h, t);
  const Day humid = Day::profile(h.data(), t.data(), td.data(), 3, AltitudeKind::geopotential,
                                 101325.0, 0.0);
  const double anchor = 1234.0;
  const double pa_dry = dry.at_geopotential(anchor).pressure;
  const ussa76::DayValue scaled = dry.pressure_through(5000.0, anchor, 0.97 * pa_dry);
  EXPECT_LT(relative_difference(scaled.value, 0.97 * dry.at_geopotential(5000.0).pressure), 1e-14);
  const double pa = humid.at_geopotential(anchor).pressure;
  for (double x : {0.0, 1000.0, 6000.0, 9000.0}) {
    SCOPED_TRACE(x);
    EXPECT_LT(relative_difference(humid.pressure_through(x, anchor, pa).value,
                                  humid.at_geopotential(x).pressure),
              1e-13);
    const ussa76::DayValue p = humid.pressure_through(x, anchor, 98000.0);
    const ussa76::DayValue back = humid.altitude_through(p.value, anchor, 98000.0);
    ASSERT_EQ(back.status, Status::ok);
    EXPECT_NEAR(back.value, x, 1e-7);
  }
  EXPECT_EQ(humid.pressure_through(anchor, anchor, 98000.0).value, 98000.0);
}

}  // namespace

namespace {

TEST(Day, CopiesAndMovesAnswerAlike) {
  const std::vector<double> h = {0.0, 2000.0, 9000.0};
  const std::vector<double> t = {290.0, 280.0, 240.0};
  const std::vector<double> td = {285.0, 270.0, 220.0};
  Day original = Day::profile(h.data(), t.data(), td.data(), 3, AltitudeKind::geopotential,
                              100000.0, 500.0);
  const double p = original.at_geopotential(7000.0).pressure;
  Day copy = original;
  Day assigned = Day::standard();
  assigned = copy;
  Day moved = std::move(original);
  for (const Day* d : {&copy, &assigned, &moved}) {
    EXPECT_EQ(d->status(), DayStatus::ok);
    EXPECT_EQ(d->at_geopotential(7000.0).pressure, p);
  }
  Day failed = Day::profile(h.data(), t.data(), nullptr, 1);
  Day failed_copy = failed;
  EXPECT_EQ(failed_copy.status(), DayStatus::too_few_points);
}

}  // namespace

// The airspeeds and the altimetry over arrays against the single calls, bit
// for bit: every output and the status, for each speed given, below and
// above Mach 1, at sea level's pressure, at and beyond max_mach, over the
// whole range of altitudes and on hot and cold days, with every failing
// input (NaN, negative, zero, infinite, out of range) and an unknown Speed;
// in counts around a chunk's edges, in runs of subsonic flight and of
// supersonic flight and mixed, each failing input alone among good ones,
// with only some outputs asked for (the others untouched), and with no
// allocation.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "airdata/airdata.h"
#include "allocation_count.h"
#include "support.h"
#include "ussa76/ussa76.h"

namespace {

using airdata::AirspeedColumns;
using airdata::Airspeeds;
using airdata::Output;
using airdata::Speed;
using airdata::Status;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double marker = -12345.0;

std::uint64_t bits(double x) {
  std::uint64_t u;
  std::memcpy(&u, &x, sizeof u);
  return u;
}

const Speed speeds[] = {Speed::cas, Speed::eas, Speed::tas, Speed::mach};

// The form of the airspeeds: where the air is given by its pressure and
// temperature, by a pressure altitude and an offset, or by a geometric
// altitude and an offset.
enum class Form { pressure, pressure_altitude, geometric };

struct Inputs {
  std::vector<double> speed, where, day;  // the speed; p, H or Z; T or dT
};

// Flight conditions in every band, then each kind of failing input.
Inputs inputs(Form form, Speed given) {
  std::mt19937_64 random(25 + static_cast<int>(form) * 4 + static_cast<int>(given));
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  Inputs in;
  const auto add = [&](double speed, double where, double day) {
    in.speed.push_back(speed);
    in.where.push_back(where);
    in.day.push_back(day);
  };
  for (int i = 0; i < 3000; ++i) {
    const double z = -5000.0 + 90999.0 * unit(random);
    const double h = ussa76::at_geometric(z).geopotential_altitude;
    // Subsonic throughout the first chunks (as most flight is), then Mach 0
    // to 6: below and above Mach 1, and beyond max_mach; runs of each later.
    const bool subsonic = i < 400 || (i >= 2000 && i < 2300);
    const double mach = subsonic        ? 0.999 * unit(random)
                        : i % 10 == 0   ? 5.0 * unit(random) * 1e-3
                        : i % 500 < 200 ? 1.0 + 4.0 * unit(random)
                                        : 6.0 * unit(random);
    // Standard days throughout some chunks (one with a -0 offset).
    const double offset = i == 2650                         ? -0.0
                          : i % 3 == 0 || (i >= 2400 && i < 2800) ? 0.0
                                                                  : -60.0 + 120.0 * unit(random);
    const ussa76::State s = ussa76::at_geometric(z, offset);
    const Airspeeds a = airdata::airspeeds(Speed::mach, mach, s.pressure, s.molecular_temperature);
    const double as_given[] = {a.cas, a.eas, a.tas, mach};
    const double speed = as_given[static_cast<int>(given)];
    switch (form) {
      case Form::pressure: add(speed, s.pressure, s.molecular_temperature); break;
      case Form::pressure_altitude: add(speed, h, offset); break;
      case Form::geometric: add(speed, z, offset); break;
    }
  }
  const double p0 = 101325.0;
  const double t0 = 288.15;
  const double good_where = form == Form::pressure ? 50000.0 : 3000.0;
  const double good_day = form == Form::pressure ? 250.0 : 10.0;
  // Sea level's pressure on a standard day: CAS = EAS = TAS exactly, and
  // the calibrated Mach taken as the flight Mach, also beyond max_mach.
  if (form == Form::pressure) {
    for (double v : {0.0, 1.0, 100.0, 340.294, 340.3, 500.0, 1701.47, 1701.5, 1e6}) add(v, p0, t0);
  } else {
    for (double v : {0.0, 1.0, 100.0, 340.294, 500.0, 1701.47, 1701.5, 1e6}) add(v, 0.0, 0.0);
  }
  // At and around max_mach and Mach 1, and the speed's own failures.
  for (double v : {4.999999999999, 5.0, 5.00000000000001, 5.0000001, 1.0, 0.9999999999,
                   1.0000000001, 0.0, -0.0, -1.0, nan, inf, -inf, 1e300, 5e-324}) {
    add(v, good_where, good_day);
  }
  // The air's failures, with a good speed.
  const std::vector<double> wheres =
      form == Form::pressure
          ? std::vector<double>{nan, 0.0, -1.0, -inf, inf, 0.1, 2e5, airdata::min_static_pressure(),
                                airdata::max_static_pressure()}
          : form == Form::pressure_altitude
                ? std::vector<double>{nan, -inf, inf, -6000.0, 90000.0,
                                      airdata::min_pressure_altitude,
                                      airdata::max_pressure_altitude}
                : std::vector<double>{nan, -inf, inf, -5000.001, -5000.0, 85999.999, 86000.0};
  for (double w : wheres) add(0.5, w, good_day);
  const std::vector<double> days =
      form == Form::pressure
          ? std::vector<double>{nan, 0.0, -1.0, 0.5, 1.0, 10000.0, 10001.0, inf}
          : std::vector<double>{nan, inf, -inf, 1000.0, 1000.1, -1000.0, -280.0, -287.5,
                                -288.15, -300.0};
  for (double d : days) add(0.5, good_where, d);
  // Failures together: the first in the documented order wins.
  add(nan, nan, nan);
  add(-1.0, -1.0, -1.0);
  add(inf, inf, inf);
  return in;
}

Airspeeds single(Form form, Speed given, double speed, double where, double day) {
  switch (form) {
    case Form::pressure: return airdata::airspeeds(given, speed, where, day);
    case Form::pressure_altitude:
      return airdata::airspeeds_at_pressure_altitude(given, speed, where, day);
    case Form::geometric: return airdata::airspeeds_at_geometric(given, speed, where, day);
  }
  return {};
}

void batch(Form form, Speed given, const Inputs& in, std::size_t n, const AirspeedColumns& out) {
  switch (form) {
    case Form::pressure:
      airdata::airspeeds(given, in.speed.data(), in.where.data(), in.day.data(), n, out);
      break;
    case Form::pressure_altitude:
      airdata::airspeeds_at_pressure_altitude(given, in.speed.data(), in.where.data(),
                                              in.day.data(), n, out);
      break;
    case Form::geometric:
      airdata::airspeeds_at_geometric(given, in.speed.data(), in.where.data(), in.day.data(), n,
                                      out);
      break;
  }
}

const char* const output_names[airdata::output_count] = {
    "cas", "eas", "tas", "mach", "impact_pressure", "dynamic_pressure"};

double field(const Airspeeds& a, std::size_t k) {
  const double values[] = {a.cas, a.eas, a.tas, a.mach, a.impact_pressure, a.dynamic_pressure};
  return values[k];
}

struct Columns {
  std::vector<std::vector<double>> values;
  std::vector<Status> status;
  AirspeedColumns columns;
  Columns(std::size_t n, const std::vector<Output>& asked, bool with_status)
      : values(airdata::output_count, std::vector<double>(n, marker)),
        status(n, static_cast<Status>(99)) {
    for (std::size_t k = 0; k < airdata::output_count; ++k) {
      bool wanted = asked.empty();
      for (Output o : asked) wanted = wanted || static_cast<std::size_t>(o) == k;
      if (wanted) columns.output[k] = values[k].data();
    }
    if (with_status) columns.status = status.data();
  }
};

const char* form_name(Form form) {
  return form == Form::pressure ? "p, T" : form == Form::pressure_altitude ? "H, dT" : "Z, dT";
}

// The first n elements of `in` over arrays, the outputs `asked` (none: all),
// against the single call.
void expect_single_call_bits(Form form, Speed given, const Inputs& in, std::size_t n,
                             const std::vector<Output>& asked) {
  Columns c(n, asked, true);
  batch(form, given, in, n, c.columns);
  for (std::size_t i = 0; i < n; ++i) {
    const Airspeeds a = single(form, given, in.speed[i], in.where[i], in.day[i]);
    ASSERT_EQ(c.status[i], a.status)
        << "at " << in.speed[i] << ", " << in.where[i] << ", " << in.day[i];
    for (std::size_t k = 0; k < airdata::output_count; ++k) {
      if (c.columns.output[k] == nullptr) {
        ASSERT_EQ(c.values[k][i], marker) << output_names[k] << " was written";
        continue;
      }
      ASSERT_EQ(bits(c.values[k][i]), bits(field(a, k)))
          << output_names[k] << " at " << in.speed[i] << ", " << in.where[i] << ", "
          << in.day[i] << ": " << c.values[k][i] << " vs " << field(a, k);
    }
  }
}

TEST(AirdataBatch, OutputsAreInTheOrderOfTheDescription) {
  // The faces name the columns by the description's results.
  const airdata::FunctionInfo* f = airdata::find_function("airspeeds");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->result_count, airdata::output_count);
  for (std::size_t k = 0; k < airdata::output_count; ++k) {
    EXPECT_STREQ(f->results[k].name, output_names[k]);
  }
}

TEST(AirdataBatch, AirspeedsEqualTheSingleCallToTheBit) {
  const std::vector<std::vector<Output>> askings = {
      {},
      {Output::tas},
      {Output::cas},
      {Output::eas},
      {Output::mach},
      {Output::impact_pressure},
      {Output::dynamic_pressure},
      {Output::tas, Output::mach, Output::eas},
      {Output::cas, Output::dynamic_pressure},
  };
  for (Form form : {Form::pressure, Form::pressure_altitude, Form::geometric}) {
    for (Speed given : speeds) {
      const Inputs in = inputs(form, given);
      for (const std::vector<Output>& asked : askings) {
        SCOPED_TRACE(testing::Message() << form_name(form) << ", given "
                                        << output_names[static_cast<int>(given)] << ", "
                                        << asked.size() << " outputs asked");
        for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{127},
                              std::size_t{128}, std::size_t{129}, in.speed.size()}) {
          expect_single_call_bits(form, given, in, n, asked);
        }
      }
    }
  }
}

TEST(AirdataBatch, EachEdgeOfTheInputsAloneInAChunkOfGoodOnes) {
  // A chunk whose inputs all pass their checks skips the checks of each
  // element: one input at or beyond an edge among good ones must still be
  // found, whichever element of the chunk it is.
  constexpr std::size_t chunk = 128;
  constexpr std::size_t good = 3000;  // inputs() gives the edges after these
  for (Form form : {Form::pressure, Form::pressure_altitude, Form::geometric}) {
    for (Speed given : {Speed::cas, Speed::tas}) {
      const Inputs in = inputs(form, given);
      for (std::size_t e = good; e < in.speed.size(); ++e) {
        SCOPED_TRACE(testing::Message() << form_name(form) << ", given "
                                        << output_names[static_cast<int>(given)] << ", "
                                        << in.speed[e] << ", " << in.where[e] << ", "
                                        << in.day[e]);
        for (std::size_t at : {std::size_t{0}, (e * 37) % chunk, chunk - 1}) {
          Inputs one;  // subsonic flight with good inputs, the edge at `at`
          one.speed.assign(in.speed.begin(), in.speed.begin() + chunk);
          one.where.assign(in.where.begin(), in.where.begin() + chunk);
          one.day.assign(in.day.begin(), in.day.begin() + chunk);
          one.speed[at] = in.speed[e];
          one.where[at] = in.where[e];
          one.day[at] = in.day[e];
          expect_single_call_bits(form, given, one, chunk, {});
          expect_single_call_bits(form, given, one, chunk, {Output::tas});
        }
      }
    }
  }
}

TEST(AirdataBatch, TheBandsAreAllThere) {
  // The sample reaches every band the relations have: subsonic and
  // supersonic flight, sea level's pressure, and each status.
  for (Form form : {Form::pressure, Form::pressure_altitude, Form::geometric}) {
    const Inputs in = inputs(form, Speed::cas);
    int subsonic = 0, supersonic = 0, statuses[airdata::status_count] = {};
    for (std::size_t i = 0; i < in.speed.size(); ++i) {
      const Airspeeds a = single(form, Speed::cas, in.speed[i], in.where[i], in.day[i]);
      ++statuses[static_cast<int>(a.status)];
      if (a.status == Status::ok) (a.mach < 1.0 ? subsonic : supersonic) += 1;
    }
    SCOPED_TRACE(form_name(form));
    EXPECT_GT(subsonic, 500);
    EXPECT_GT(supersonic, 500);
    for (int count : statuses) EXPECT_GT(count, 0);
  }
}

TEST(AirdataBatch, StatusAloneNoColumnsAndAnUnknownSpeed) {
  const Inputs in = inputs(Form::pressure, Speed::tas);
  const std::size_t n = in.speed.size();
  Columns only_status(n, {Output::tas}, true);
  only_status.columns.output[static_cast<int>(Output::tas)] = nullptr;
  airdata::airspeeds(Speed::tas, in.speed.data(), in.where.data(), in.day.data(), n,
                     only_status.columns);
  for (std::size_t i = 0; i < n; ++i) {
    ASSERT_EQ(only_status.status[i],
              airdata::airspeeds(Speed::tas, in.speed[i], in.where[i], in.day[i]).status);
  }
  airdata::airspeeds(Speed::tas, in.speed.data(), in.where.data(), in.day.data(), n,
                     AirspeedColumns{});  // nothing asked, nothing written
  const Speed unknown = static_cast<Speed>(7);
  Columns all(n, {}, true);
  airdata::airspeeds(unknown, in.speed.data(), in.where.data(), in.day.data(), n, all.columns);
  for (std::size_t i = 0; i < n; ++i) {
    const Airspeeds a = airdata::airspeeds(unknown, in.speed[i], in.where[i], in.day[i]);
    ASSERT_EQ(all.status[i], a.status);
    for (std::size_t k = 0; k < airdata::output_count; ++k) {
      ASSERT_EQ(bits(all.values[k][i]), bits(field(a, k)));
    }
  }
}

TEST(AirdataBatch, NothingIsAllocated) {
  const Inputs in = inputs(Form::pressure_altitude, Speed::cas);
  const std::size_t n = in.speed.size();
  Columns c(n, {}, true);
  std::vector<double> value(n);
  std::vector<Status> status(n);
  const airdata::ValueColumns out{status.data(), value.data()};
  const long before = test_support::allocation_count();
  airdata::airspeeds(Speed::cas, in.speed.data(), in.where.data(), in.day.data(), n, c.columns);
  airdata::airspeeds_at_pressure_altitude(Speed::cas, in.speed.data(), in.where.data(),
                                          in.day.data(), n, c.columns);
  airdata::airspeeds_at_geometric(Speed::cas, in.speed.data(), in.where.data(), in.day.data(), n,
                                  c.columns);
  airdata::pressure_altitude(in.where.data(), n, out);
  airdata::indicated_altitude(in.where.data(), in.day.data(), n, out);
  EXPECT_EQ(test_support::allocation_count(), before);
}

// --- Altimetry ---------------------------------------------------------

using One = std::function<airdata::Value(double, double)>;
using Many = std::function<void(const double*, const double*, std::size_t,
                                const airdata::ValueColumns&)>;

struct Altimetry {
  const char* name;
  One single;
  Many batch;
  std::vector<double> first, second;  // the arguments' samples
};

std::vector<double> sample(double low, double high, std::vector<double> edges) {
  std::mt19937_64 random(1976);
  std::uniform_real_distribution<double> any(low, high);
  for (int i = 0; i < 1000; ++i) edges.push_back(any(random));
  return edges;
}

TEST(AirdataBatch, AltimetryEqualsTheSingleCallToTheBit) {
  const std::vector<double> pressures = sample(
      0.3, 180000.0, {nan, 0.0, -1.0, inf, -inf, 101325.0, airdata::min_static_pressure(),
                      airdata::max_static_pressure(), 22632.063973462911, 0.3, 2e5});
  const std::vector<double> settings =
      sample(85000.0, 110000.0, {101325.0, nan, 0.0, 2e5, 0.1, 99000.0, 101325.0, 102000.0,
                                 100000.0, 95000.0, 103000.0});
  const std::vector<double> heights =
      sample(-6000.0, 90000.0, {nan, inf, -inf, 0.0, 11000.0, airdata::min_pressure_altitude,
                                airdata::max_pressure_altitude, -6000.0, 90000.0, 20000.0,
                                84852.0});
  const std::vector<double> densities = sample(
      1e-5, 2.0, {nan, 0.0, -1.0, inf, 1.225, 1e-6, 1.9, 0.3, 1e-5, 5e-6, 2.0});
  const std::vector<Altimetry> table = {
      {"pressure_altitude", [](double a, double) { return airdata::pressure_altitude(a); },
       [](const double* a, const double*, std::size_t n, const airdata::ValueColumns& o) {
         airdata::pressure_altitude(a, n, o);
       },
       pressures, pressures},
      {"standard_pressure", [](double a, double) { return airdata::standard_pressure(a); },
       [](const double* a, const double*, std::size_t n, const airdata::ValueColumns& o) {
         airdata::standard_pressure(a, n, o);
       },
       heights, heights},
      {"standard_temperature", [](double a, double) { return airdata::standard_temperature(a); },
       [](const double* a, const double*, std::size_t n, const airdata::ValueColumns& o) {
         airdata::standard_temperature(a, n, o);
       },
       heights, heights},
      {"altimeter_setting",
       [](double a, double b) { return airdata::altimeter_setting(a, b); },
       [](const double* a, const double* b, std::size_t n, const airdata::ValueColumns& o) {
         airdata::altimeter_setting(a, b, n, o);
       },
       pressures, heights},
      {"indicated_altitude",
       [](double a, double b) { return airdata::indicated_altitude(a, b); },
       [](const double* a, const double* b, std::size_t n, const airdata::ValueColumns& o) {
         airdata::indicated_altitude(a, b, n, o);
       },
       pressures, settings},
      {"pressure_altitude_from_indicated",
       [](double a, double b) { return airdata::pressure_altitude_from_indicated(a, b); },
       [](const double* a, const double* b, std::size_t n, const airdata::ValueColumns& o) {
         airdata::pressure_altitude_from_indicated(a, b, n, o);
       },
       heights, settings},
      {"density_altitude", [](double a, double) { return airdata::density_altitude(a); },
       [](const double* a, const double*, std::size_t n, const airdata::ValueColumns& o) {
         airdata::density_altitude(a, n, o);
       },
       densities, densities},
  };
  for (const Altimetry& f : table) {
    SCOPED_TRACE(f.name);
    const std::size_t n = f.first.size();
    ASSERT_EQ(f.second.size(), n);
    std::vector<double> value(n, marker);
    std::vector<Status> status(n, static_cast<Status>(99));
    f.batch(f.first.data(), f.second.data(), n, {status.data(), value.data()});
    int ok = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const airdata::Value v = f.single(f.first[i], f.second[i]);
      ASSERT_EQ(status[i], v.status) << "at " << f.first[i] << ", " << f.second[i];
      ASSERT_EQ(bits(value[i]), bits(v.value)) << "at " << f.first[i] << ", " << f.second[i];
      ok += v.status == Status::ok;
    }
    EXPECT_GT(ok, 100);  // both outcomes are there
    EXPECT_LT(ok, static_cast<int>(n));
    // A column left out is not written.
    std::vector<double> untouched(n, marker);
    f.batch(f.first.data(), f.second.data(), n, {status.data(), nullptr});
    f.batch(f.first.data(), f.second.data(), n, {nullptr, untouched.data()});
    for (std::size_t i = 0; i < n; ++i) {
      ASSERT_EQ(bits(untouched[i]), bits(value[i]));
    }
  }
}

}  // namespace

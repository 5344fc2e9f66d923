// The standard's worked values of the upper atmosphere, as printed (ten
// significant digits, fewer where fewer are given): checked on the library's
// State (ussa76_worked_values_test) and on the upper atmosphere's
// temperature and species alone (the fast path's and the integration's
// tests), whose totals a test derives here with its own copy of the
// constants, so that p, rho, M, n, L and Hp check the species.
#ifndef TESTS_USSA76_UPPER_WORKED_VALUES_H
#define TESTS_USSA76_UPPER_WORKED_VALUES_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "tests/ussa76/support.h"
#include "ussa76/upper/air.h"
#include "ussa76/ussa76.h"

namespace upper_test {

struct Printed {
  double z;                  // geometric altitude, m
  ussa76::Quantity quantity;
  const char* text;          // the value as printed
};

// Worked values of the standard's equations, kinetic convention.
using Q = ussa76::Quantity;
inline const Printed worked_values[] = {
    {86000, Q::T, "186.8673"},
    {86000, Q::p, "0.3733844903"},
    {86000, Q::rho, "6.957879833e-6"},
    {86000, Q::M, "28.95220791"},
    {86000, Q::n, "1.447265382e20"},
    {86000, Q::Hp, "5621.211788"},
    {100000, Q::T, "195.0813443"},
    {100000, Q::p, "0.0320109913"},
    {100000, Q::rho, "5.604053607e-7"},
    {100000, Q::M, "28.39531075"},
    {100000, Q::nN2, "9.209655114e18"},
    {100000, Q::nO, "4.297841405e17"},
    {100000, Q::nO2, "2.150698901e18"},
    {100000, Q::nAr, "9.50060248e16"},
    {100000, Q::nHe, "1.132842389e14"},
    {150000, Q::T, "634.3920331"},
    {150000, Q::p, "4.542197452e-4"},
    {150000, Q::rho, "2.075621072e-9"},
    {150000, Q::nH, "3.767459488e11"},
    {150000, Q::nO, "1.779960573e16"},
    {500000, Q::T, "999.2356018"},
    {500000, Q::p, "3.02353772e-7"},
    {500000, Q::rho, "5.215185882e-13"},
    {500000, Q::M, "14.33012666"},
    {500000, Q::nO, "1.835748906e13"},
    {500000, Q::nHe, "3.21528613e12"},
    {500000, Q::nH, "8e10"},
    {1000000, Q::T, "999.9996856"},
    {1000000, Q::p, "7.51341719e-9"},
    {1000000, Q::rho, "3.560589802e-15"},
    {1000000, Q::M, "3.94014343"},
    {1000000, Q::nHe, "4.849817559e11"},
    {1000000, Q::nH, "4.966097689e10"},
    {1000000, Q::L, "3.104463438e6"},
};

// The relative tolerance of the integration (the standard's steps halved
// change no density by more than 8.6e-11; it states 1e-9): the worked values
// come from an integration too.
constexpr double integration_tolerance = 1e-9;

// The test's own constants and molar masses, kg/kmol.
constexpr double boltzmann = 1.380622e-23;  // J/K
constexpr double avogadro = 6.022169e26;    // 1/kmol
constexpr double gas_constant = 8314.32;    // J/(kmol K)
constexpr double g0 = 9.80665;              // m/s^2
constexpr double r0 = 6356766.0;            // m
constexpr double collision_diameter = 3.65e-10;  // m
constexpr double pi = 3.14159265358979323846;
constexpr const char* species_names[6] = {"nN2", "nO", "nO2", "nAr", "nHe", "nH"};
constexpr double molar_masses[6] = {28.0134, 15.9994, 31.9988, 39.948, 4.0026, 1.00797};

// The species and the totals of the upper atmosphere at z from its
// temperature and species.
inline double quantity_of(const ussa76::detail::upper::UpperAir& air, double z, Q q) {
  if (q >= Q::nN2) return air.n[static_cast<int>(q) - static_cast<int>(Q::nN2)];
  double n = 0, mass = 0;
  for (int i = 0; i < 6; ++i) {
    n += air.n[i];
    mass += air.n[i] * molar_masses[i];
  }
  const double g = g0 * (r0 / (r0 + z)) * (r0 / (r0 + z));
  switch (q) {
    case Q::T: return air.temperature;
    case Q::n: return n;
    case Q::p: return n * boltzmann * air.temperature;
    case Q::rho: return mass / avogadro;
    case Q::M: return mass / n;
    case Q::Hp: return gas_constant * air.temperature / (mass / n * g);
    case Q::L: return 1.0 / (std::sqrt(2.0) * pi * collision_diameter * collision_diameter * n);
    default: break;
  }
  ADD_FAILURE() << "no such total here: " << ussa76::info(q).short_name;
  return std::nan("");
}

// Every worked value within half a unit of its last digit plus the
// integration's tolerance.
template <class Evaluate>
void expect_worked_values(Evaluate evaluate) {
  for (const Printed& row : worked_values) {
    SCOPED_TRACE(std::to_string(row.z / 1000) + " km " + ussa76::info(row.quantity).short_name);
    const double expected = std::strtod(row.text, nullptr);
    const double actual = quantity_of(evaluate(row.z), row.z, row.quantity);
    EXPECT_NEAR(actual, expected,
                ussa76_test::half_unit(row.text) + integration_tolerance * std::fabs(expected));
  }
}

}  // namespace upper_test

#endif  // TESTS_USSA76_UPPER_WORKED_VALUES_H

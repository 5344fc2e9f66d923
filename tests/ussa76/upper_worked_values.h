// The standard's worked values of the upper atmosphere, as printed (10
// significant digits), and the totals a test derives from the species with
// its own copy of the constants, so that P, rho and M check the species.
#ifndef TESTS_USSA76_UPPER_WORKED_VALUES_H
#define TESTS_USSA76_UPPER_WORKED_VALUES_H

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ussa76/upper/air.h"

namespace upper_test {

struct Printed {
  double z;              // geometric altitude, m
  const char* quantity;  // "T", "P", "rho", "M", "n", "L", "n_N2", ...
  const char* text;      // the value as printed
};

// Worked values of the standard's equations, kinetic convention.
inline const Printed worked_values[] = {
    {86000, "T", "186.8673"},
    {86000, "P", "0.3733844903"},
    {86000, "rho", "6.957879833e-6"},
    {86000, "M", "28.95220791"},
    {86000, "n", "1.447265382e20"},
    {100000, "T", "195.0813443"},
    {100000, "P", "0.0320109913"},
    {100000, "rho", "5.604053607e-7"},
    {100000, "M", "28.39531075"},
    {100000, "n_N2", "9.209655114e18"},
    {100000, "n_O", "4.297841405e17"},
    {100000, "n_O2", "2.150698901e18"},
    {100000, "n_Ar", "9.50060248e16"},
    {100000, "n_He", "1.132842389e14"},
    {150000, "T", "634.3920331"},
    {150000, "P", "4.542197452e-4"},
    {150000, "rho", "2.075621072e-9"},
    {150000, "n_H", "3.767459488e11"},
    {150000, "n_O", "1.779960573e16"},
    {500000, "T", "999.2356018"},
    {500000, "P", "3.02353772e-7"},
    {500000, "rho", "5.215185882e-13"},
    {500000, "M", "14.33012666"},
    {500000, "n_O", "1.835748906e13"},
    {500000, "n_He", "3.21528613e12"},
    {1000000, "T", "999.9996856"},
    {1000000, "P", "7.51341719e-9"},
    {1000000, "rho", "3.560589802e-15"},
    {1000000, "M", "3.94014343"},
    {1000000, "n_He", "4.849817559e11"},
    {1000000, "n_H", "4.966097689e10"},
    {1000000, "L", "3.104463438e6"},
};

// The relative tolerance of the integration (the standard's steps halved
// change no density by more than 8.6e-11; it states 1e-9).
constexpr double integration_tolerance = 1e-9;

// Half a unit of the last printed digit of `text`.
inline double half_unit(const char* text) {
  int digits = 0;
  bool leading = true;
  for (const char* p = text; *p != '\0' && *p != 'e'; ++p) {
    if (!std::isdigit(static_cast<unsigned char>(*p))) continue;
    if (leading && *p == '0') continue;
    leading = false;
    ++digits;
  }
  const double value = std::fabs(std::strtod(text, nullptr));
  return 0.5 * std::pow(10.0, std::floor(std::log10(value)) - digits + 1);
}

// The test's own constants and molar masses, kg/kmol.
constexpr double boltzmann = 1.380622e-23;  // J/K
constexpr double avogadro = 6.022169e26;    // 1/kmol
constexpr double collision_diameter = 3.65e-10;  // m
constexpr double pi = 3.14159265358979323846;
constexpr const char* species_names[6] = {"n_N2", "n_O", "n_O2", "n_Ar", "n_He", "n_H"};
constexpr double molar_masses[6] = {28.0134, 15.9994, 31.9988, 39.948, 4.0026, 1.00797};

// A quantity of the table from the temperature and the species.
inline double quantity_of(const ussa76::detail::upper::UpperAir& air, const std::string& q) {
  double n = 0, mass = 0;
  for (int i = 0; i < 6; ++i) {
    n += air.n[i];
    mass += air.n[i] * molar_masses[i];
    if (q == species_names[i]) return air.n[i];
  }
  if (q == "T") return air.temperature;
  if (q == "n") return n;
  if (q == "P") return n * boltzmann * air.temperature;
  if (q == "rho") return mass / avogadro;
  if (q == "M") return mass / n;
  if (q == "L") return 1.0 / (std::sqrt(2.0) * pi * collision_diameter * collision_diameter * n);
  ADD_FAILURE() << "unknown quantity " << q;
  return std::nan("");
}

// Every worked value within half a unit of its last digit plus the
// integration's tolerance.
template <class Evaluate>
void expect_worked_values(Evaluate evaluate) {
  for (const Printed& row : worked_values) {
    SCOPED_TRACE(std::to_string(row.z / 1000) + " km " + row.quantity);
    const double expected = std::strtod(row.text, nullptr);
    const double actual = quantity_of(evaluate(row.z), row.quantity);
    EXPECT_NEAR(actual, expected,
                half_unit(row.text) + integration_tolerance * std::fabs(expected));
  }
}

}  // namespace upper_test

#endif  // TESTS_USSA76_UPPER_WORKED_VALUES_H

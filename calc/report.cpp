// The report: the model's ratios turned into SI and US customary values,
// printed in thirteen lines of fixed formats.
#include "calc/report.h"

#include <cmath>
#include <cstddef>

#include "calc/atmos.h"
#include "console/print.h"

namespace calc {
namespace {

constexpr double kFeetPerKm = 3280.839895;
constexpr int kFeetPerMile = 5280;
constexpr double kSeaLevelTemperature = 288.15;  // K
constexpr double kSeaLevelPressure = 101325.0;   // N/m^2
constexpr double kSeaLevelDensity = 1.225;       // kg/m^3
constexpr double kCelsiusOffset = 273.15;
constexpr double kFahrenheitFactor = 1.8;
constexpr double kFahrenheitOffset = 32.0;
constexpr double kPascalPerPsi = 6894.76;
constexpr double kDensityPerSlugFt3 = 515.379;
constexpr double kRankineOffset = 459.67;
constexpr double kSeaLevelRankine = 518.67;
constexpr double kSeaLevelSoundSpeed = 1116.45;  // ft/s
constexpr int kSecondsPerHour = 3600;
constexpr double kKmPerMile = 1.60934;

// One piece of a line: a text with one conversion and its value. A line
// with several values is printed piece by piece, one value each.
struct Piece {
  const char* format;
  double value;
};

template <std::size_t N>
void print_line(const Piece (&pieces)[N]) {
  for (const Piece& p : pieces) console::print(p.format, p.value);
}

}  // namespace

void report(double ft) {
  const double km = ft / kFeetPerKm;
  atmos(km);

  print_line({{"\nAltitude = %.4E", ft / kFeetPerKm},
              {" km = %.4E", ft / kFeetPerMile},
              {" mi = %.4E ft\n", ft}});
  console::print("Temperature ratio (wrt sl) = %.4E\n", theta);
  console::print("Pressure ratio (wrt sl) = %.4E\n", delta);
  console::print("Density ratio (wrt sl) = %.4E\n", sigma);

  console::put_line("\nFor sea level values of temperature, pressure, density of:");
  print_line({{"%.4E K, ", kSeaLevelTemperature},
              {"%.4E N/m^2, ", kSeaLevelPressure},
              {"%.4E kg/m^3\n\n", kSeaLevelDensity}});

  const double t = theta * kSeaLevelTemperature;
  const double p = delta * kSeaLevelPressure;
  const double rho = sigma * kSeaLevelDensity;
  const double c = t - kCelsiusOffset;
  const double f = c * kFahrenheitFactor + kFahrenheitOffset;

  print_line({{"Temperature = %.4lf K", t}, {" = %.4lf C", c}, {" = %.4lf F \n", f}});
  print_line({{"Pressure = %.4E N/m^2", p}, {" = %.4E psi\n", p / kPascalPerPsi}});
  print_line({{"Density = %.4E kg/m^3", rho}, {" = %.4E slug/ft^3\n", rho / kDensityPerSlugFt3}});

  // Through the Rankine scale the quotient under the root is theta again.
  const double mph = std::sqrt((f + kRankineOffset) / kSeaLevelRankine) * kSeaLevelSoundSpeed *
                     kSecondsPerHour / kFeetPerMile;
  print_line({{"Speed of sound = %.4lf kph", mph * kKmPerMile}, {" = %.4lf mph\n", mph}});
}

}  // namespace calc

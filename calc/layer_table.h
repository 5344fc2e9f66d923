// The seven-layer model's table: base geopotential altitude, temperature,
// pressure ratio and lapse rate of each layer, in the model's own units
// (km', K, ratio to sea level, K/km'). The bases, temperatures and lapse
// rates are the standard's; the pressure ratios are rounded, and with the
// model's radius they are part of the report's exact figures.
#ifndef CALC_LAYER_TABLE_H
#define CALC_LAYER_TABLE_H

namespace calc::layer_table {

constexpr int kRows = 8;

// Row 7 closes layer 6 from above; beyond it, the model continues it as an
// isothermal top layer (see atmos).
constexpr double kBaseAltitude[kRows] = {0.0, 11.0, 20.0, 32.0, 47.0, 51.0, 71.0, 84.852};
constexpr double kBaseTemperature[kRows] = {288.15, 216.65, 216.65, 228.65,
                                            270.65, 270.65, 214.65, 186.946};
constexpr double kBasePressure[kRows] = {1.0,          0.2233611,     0.05403295,
                                         0.0085666784, 0.0010945601,  0.00066063531,
                                         3.9046834e-05, 3.68501e-06};
constexpr double kLapseRate[kRows] = {-6.5, 0.0, 1.0, 2.8, 0.0, -2.8, -2.0, 0.0};

}  // namespace calc::layer_table

#endif  // CALC_LAYER_TABLE_H

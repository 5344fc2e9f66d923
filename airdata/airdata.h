// Air data on the 1976 U.S. Standard Atmosphere: altimetry (pressure
// altitude, altimeter setting, indicated altitude, flight levels), the air's
// density and density altitude, the four airspeeds with impact and dynamic
// pressure, and the one table of units that every face of the project
// (atmtable, the Python package, the web page) looks units up in.
//
// SI at the core: pressures in Pa, temperatures in K, speeds in m/s,
// densities in kg/m^3, altitudes in geopotential metres (m'), as an
// altimeter's scale is. Every function is pure, noexcept, allocates nothing
// and may be called from any number of threads at once. Nothing throws: each
// result carries a Status, and every value of a result that is not ok is NaN.
#ifndef AIRDATA_AIRDATA_H
#define AIRDATA_AIRDATA_H

#include <cstddef>
#include <limits>
#include <string_view>

namespace airdata {

// ---------------------------------------------------------------------------
// Statuses and results

// What a result holds. Every status but `ok` comes with every value NaN.
enum class Status : signed char {
  ok = 0,             // the values are the relations' answer
  out_of_range = 1,   // finite or infinite input beyond what the standard
                      // reaches below 86 km, or a Mach beyond max_mach
  not_a_number = 2,   // an input was NaN
  invalid_input = 3,  // an input no air can have: a negative speed, a
                      // temperature or pressure at or below zero, a dew
                      // point above the temperature, an unknown Speed
};

// A status's stable name, its enumerator's own: "ok", "out_of_range",
// "not_a_number", "invalid_input" ("unknown_status" for a value cast from
// outside the enumeration). Every enumeration of statuses below has the
// same pair: to_string, a name faces show and compare, and message, the
// sentence that says what the status asks of the input (see "Messages").
const char* to_string(Status status) noexcept;
constexpr std::size_t status_count = 4;

// One number with its status.
struct Value {
  Status status = Status::not_a_number;
  double value = std::numeric_limits<double>::quiet_NaN();
};

// ---------------------------------------------------------------------------
// Range

// Altimetry, density altitude and airspeeds are defined against the
// standard's lower atmosphere, -5 km to 86 km geometric. Its geopotential
// altitudes, m' (H = r0·Z/(r0 + Z) of -5000 m and 86000 m):
constexpr double min_pressure_altitude = -5003.9359132562504;
constexpr double max_pressure_altitude = 84852.045844905748;
// A static pressure (Pa) is accepted when the standard reaches it there:
// from its pressure at 86 km to its pressure at -5 km, both ends included.
// The ends are the standard's own (ussa76's layer formulas).
double min_static_pressure() noexcept;  // about 0.3734 Pa, at 86 km
double max_static_pressure() noexcept;  // about 177762 Pa, at -5 km

// Every static pressure argument below is checked the same way:
//   NaN                              -> not_a_number
//   zero or negative (or -infinity)  -> invalid_input
//   outside the range above (or +inf)-> out_of_range
// and every temperature argument (K):
//   NaN                                       -> not_a_number
//   zero or negative                          -> invalid_input
//   positive outside min_temperature..max_temperature (or +inf)
//                                             -> out_of_range
// The temperatures accepted, K: far beyond any air on either side, and
// narrow enough that every value computed from them is a finite number
// (a temperature of 1e-312 K would give an infinite density, one of 1e308 K
// an infinite speed of sound).
constexpr double min_temperature = 1.0;
constexpr double max_temperature = 10000.0;

// ---------------------------------------------------------------------------
// Altimetry

// Pressure altitude of a static pressure.
//   Given:    static_pressure   p, Pa
//   Returned: status  as for every static pressure
//             value   H_p, m', the geopotential altitude where the
//                     standard's pressure is p
//   Notes: 1. Closed form in each layer of the standard.
//          2. The inverse of standard_pressure.
Value pressure_altitude(double static_pressure) noexcept;

// The standard's pressure at a pressure altitude.
//   Given:    pressure_altitude  H, m'
//   Returned: status  not_a_number for NaN, out_of_range outside
//                     min_pressure_altitude..max_pressure_altitude
//             value   p_std(H), Pa
Value standard_pressure(double pressure_altitude) noexcept;

// The standard's temperature at a pressure altitude (molecular-scale, which
// is the kinetic temperature below 80 km; with it and standard_pressure the
// air's density and speed of sound are the standard's everywhere below
// 86 km).
//   Given:    pressure_altitude  H, m'
//   Returned: status  as standard_pressure
//             value   T_std(H), K
Value standard_temperature(double pressure_altitude) noexcept;

// Altimeter setting (QNH) from a station's pressure and elevation.
//   Given:    station_pressure   p_s, Pa
//             station_elevation  h_s, m' (an elevation in metres is within
//                                0.5 m of it below 9 km)
//   Returned: status  the static pressure's; not_a_number for a NaN
//                     elevation; out_of_range when H_p(p_s) - h_s leaves
//                     the range
//             value   p_set = p_std(H_p(p_s) - h_s), Pa: the setting with
//                     which the altimeter at the station reads its elevation
//   Note: the usual altimeter-setting formula written exactly, in every
//         layer rather than with the troposphere's power law alone.
Value altimeter_setting(double station_pressure, double station_elevation) noexcept;

// Indicated altitude: what an altimeter set to p_set reads at p.
//   Given:    static_pressure     p, Pa
//             altimeter_setting   p_set, Pa
//   Returned: status  each pressure's, p's first
//             value   h_i = H_p(p) - H_p(p_set), m'
Value indicated_altitude(double static_pressure, double altimeter_setting) noexcept;

// Pressure altitude from an indicated altitude and its setting.
//   Given:    indicated_altitude  h_i, m'
//             altimeter_setting   p_set, Pa
//   Returned: status  the setting's; not_a_number for a NaN altitude;
//                     out_of_range when H_p leaves the range
//             value   H_p = h_i + H_p(p_set), m'
//   Note: the static pressure there is standard_pressure(H_p).
Value pressure_altitude_from_indicated(double indicated_altitude,
                                       double altimeter_setting) noexcept;

// Flight levels are pressure altitude in hundreds of feet: FL350 is
// 35 000 ft = 10 668 m'. The units table has "FL" as a length unit with this
// factor.
constexpr double metres_per_flight_level = 30.48;

// ---------------------------------------------------------------------------
// Density and density altitude

// Density of dry air.
//   Given:    static_pressure  p, Pa; temperature  T, K
//   Returned: status  the pressure's, then the temperature's
//             value   rho = p·M0/(R*·T), kg/m^3
Value air_density(double static_pressure, double temperature) noexcept;

// Density of moist air from its dew point.
//   Given:    static_pressure  p, Pa; temperature  T, K; dew_point  T_d, K
//   Returned: status  the pressure's, the temperature's, then
//                     not_a_number for a NaN dew point, invalid_input for a
//                     dew point at or below 0 K, above T, or with a vapour
//                     pressure at or above p (no air holds more vapour than
//                     its own pressure)
//             value   rho = p·M0/(R*·T_v), kg/m^3, with the vapour pressure
//                     e = 610.94 Pa·exp(17.625·t/(t + 243.04)),
//                     t = T_d - 273.15 K (Magnus form, Alduchov and
//                     Eskridge 1996) and the virtual temperature
//                     T_v = T/(1 - (e/p)·(1 - eps)), eps = 18.01528/M0
//   Note: the Magnus form's denominator vanishes at t = -243.04 °C; at and
//         below it the vapour pressure is its limit there, 0 (dry air).
Value humid_air_density(double static_pressure, double temperature, double dew_point) noexcept;

// Density altitude.
//   Given:    density  rho, kg/m^3
//   Returned: status  not_a_number for NaN; invalid_input at or below
//                     zero; out_of_range beyond the standard's densities at
//                     -5 and 86 km
//             value   the geopotential altitude (m') where the standard's
//                     density is rho
//   Note: on a standard day (rho = air_density(p_std(H), T_std(H))) it is
//         the pressure altitude H.
Value density_altitude(double density) noexcept;

// ---------------------------------------------------------------------------
// Airspeeds

// The speed an airspeed computation starts from.
enum class Speed : unsigned char {
  cas = 0,   // calibrated airspeed, m/s
  eas = 1,   // equivalent airspeed, m/s
  tas = 2,   // true airspeed, m/s
  mach = 3,  // Mach number
};

// The largest flight Mach number accepted. Beyond about Mach 5 the air in a
// pitot's shock is no longer the ideal gas with gamma = 1.4 that the pitot
// relations assume, so a larger one is out_of_range, never a silent number.
constexpr double max_mach = 5.0;

// All four speeds of one flight condition and its pressures.
struct Airspeeds {
  Status status = Status::not_a_number;
  double cas = std::numeric_limits<double>::quiet_NaN();               // m/s
  double eas = std::numeric_limits<double>::quiet_NaN();               // m/s
  double tas = std::numeric_limits<double>::quiet_NaN();               // m/s
  double mach = std::numeric_limits<double>::quiet_NaN();              // -
  double impact_pressure = std::numeric_limits<double>::quiet_NaN();   // q_c, Pa
  double dynamic_pressure = std::numeric_limits<double>::quiet_NaN();  // q = ½·rho·TAS², Pa
};

// Airspeeds from one of them, at a static pressure and air temperature.
//   Given:    given            which speed `speed` is
//             speed            its value: m/s, or the Mach number
//             static_pressure  p, Pa
//             temperature      T, K (the air's static temperature)
//   Returned: status  checked in this order: invalid_input for a `given`
//                     outside Speed; the pressure's; the temperature's;
//                     not_a_number for a NaN speed; invalid_input for a
//                     negative one; out_of_range for an infinite one or one
//                     whose Mach exceeds max_mach
//             values  CAS, EAS, TAS (m/s), Mach, impact pressure q_c and
//                     dynamic pressure q (Pa)
//   Notes: 1. a = sqrt(gamma·R*·T/M0), TAS = M·a, EAS = TAS·sqrt(rho/rho0),
//             q_c = p·f(M), CAS = a0·M_c with p0·f(M_c) = q_c, q = 0.7·p·M²,
//             f(M) = (1 + 0.2·M²)^3.5 - 1 to Mach 1 (isentropic) and the
//             Rayleigh pitot formula (1.2·M²)^3.5·(6/(7·M² - 1))^2.5 - 1
//             beyond (a normal shock ahead of the probe); f is continuous
//             and increasing through Mach 1.
//          2. rho0 and a0 are computed from the standard's constants, so on
//             a standard day at sea level CAS = EAS = TAS exactly.
//          3. Below Mach 1 f is computed in the exactly factorised form
//             x·(3 + 3x + x²)·s + x/(1 + s), x = 0.2·M², s = sqrt(1 + x),
//             whose terms are all positive, so a 1 m/s airspeed at 80 km
//             keeps its digits as with expm1/log1p; its inverse is one
//             Newton step on that form from a tabulated start. Above Mach 1
//             the Rayleigh form needs only a square root, and its inverse is
//             one Newton step from a tabulated start, to the last bits.
//          4. CAS beyond a0 is calibrated on the Rayleigh branch too.
Airspeeds airspeeds(Speed given, double speed, double static_pressure,
                    double temperature) noexcept;

// The same at a pressure altitude on a day `temperature_offset` K off the
// standard (ISA ± dT): p = p_std(H), T = T_std(H) + dT.
//   Given:    given, speed as above; pressure_altitude  H, m';
//             temperature_offset  dT, K
//   Returned: status  invalid_input for a `given` outside Speed; the
//                     altitude's as standard_pressure; not_a_number for a
//                     NaN offset; invalid_input for an offset beyond ±1000 K
//                     (ussa76::max_temperature_offset) or one that makes the
//                     temperature zero or negative; out_of_range for one
//                     that makes it positive but below min_temperature; then
//                     the speed's, as airspeeds()
//             values  as airspeeds()
Airspeeds airspeeds_at_pressure_altitude(Speed given, double speed, double pressure_altitude,
                                         double temperature_offset) noexcept;

// The same at a geometric altitude on an offset day, as
// ussa76::at_geometric(Z, dT) gives it: the standard's pressure at Z and its
// temperature shifted by dT (of that State, the molecular-scale temperature,
// which with M0 gives its density and speed of sound also in 80-86 km).
//   Given:    given, speed as above; geometric_altitude  Z, m, from -5000 m
//             up to (not including) 86000 m; temperature_offset  dT, K
//   Returned: status  as airspeeds_at_pressure_altitude, the altitude's
//                     being not_a_number for NaN and out_of_range outside
//                     -5 km <= Z < 86 km
//             values  as airspeeds()
Airspeeds airspeeds_at_geometric(Speed given, double speed, double geometric_altitude,
                                 double temperature_offset) noexcept;

// ---------------------------------------------------------------------------
// Over arrays
//
// The same functions over n elements at once, into columns the caller
// provides (a structure of arrays). Element i of every column is the single
// call's answer for element i of the inputs, to the bit: the same value and
// status (NaN with the status where the call fails). A column left nullptr
// is neither computed nor written; inputs and columns must not overlap.
// Nothing is allocated. The loops run in chunks on the stack, each as one
// pass without branches where the relations allow, which the compiler
// vectorises, for the processor the program runs on (chosen at run time).

// The airspeeds' outputs, in the order of Airspeeds' fields.
enum class Output : unsigned char {
  cas = 0,
  eas = 1,
  tas = 2,
  mach = 3,
  impact_pressure = 4,
  dynamic_pressure = 5,
};
constexpr std::size_t output_count = 6;

// Where the airspeeds of n elements go: output[k] is Output k's column.
// Asking fewer outputs costs less: TAS and Mach alone skip the calibrated
// airspeed's inverse and the impact pressure.
struct AirspeedColumns {
  Status* status = nullptr;
  double* output[output_count] = {};
};

// airspeeds(given, speed[i], static_pressure[i], temperature[i]), i < n.
void airspeeds(Speed given, const double* speed, const double* static_pressure,
               const double* temperature, std::size_t n, const AirspeedColumns& out) noexcept;
// airspeeds_at_pressure_altitude(given, speed[i], pressure_altitude[i],
// temperature_offset[i]), i < n.
void airspeeds_at_pressure_altitude(Speed given, const double* speed,
                                    const double* pressure_altitude,
                                    const double* temperature_offset, std::size_t n,
                                    const AirspeedColumns& out) noexcept;
// airspeeds_at_geometric(given, speed[i], geometric_altitude[i],
// temperature_offset[i]), i < n.
void airspeeds_at_geometric(Speed given, const double* speed, const double* geometric_altitude,
                            const double* temperature_offset, std::size_t n,
                            const AirspeedColumns& out) noexcept;

// Where the Values of n elements go.
struct ValueColumns {
  Status* status = nullptr;
  double* value = nullptr;
};

// Altimetry and density altitude of element i of the inputs, i < n.
void pressure_altitude(const double* static_pressure, std::size_t n,
                       const ValueColumns& out) noexcept;
void standard_pressure(const double* pressure_altitude, std::size_t n,
                       const ValueColumns& out) noexcept;
void standard_temperature(const double* pressure_altitude, std::size_t n,
                          const ValueColumns& out) noexcept;
void altimeter_setting(const double* station_pressure, const double* station_elevation,
                       std::size_t n, const ValueColumns& out) noexcept;
void indicated_altitude(const double* static_pressure, const double* altimeter_setting,
                        std::size_t n, const ValueColumns& out) noexcept;
void pressure_altitude_from_indicated(const double* indicated_altitude,
                                      const double* altimeter_setting, std::size_t n,
                                      const ValueColumns& out) noexcept;
void density_altitude(const double* density, std::size_t n, const ValueColumns& out) noexcept;

// ---------------------------------------------------------------------------
// Units
//
// One table of the units pilots and engineers type, with exact factors. A
// unit converts to SI as  si = (value + offset)·factor  and back as
// value = si/factor - offset; the offset is nonzero only for °C and °F.
// Spellings are matched exactly, except that ASCII letters match in either
// case ("KTS", "inhg"); no two spellings of the table are the same ignoring
// case.

enum class Dimension : unsigned char {
  speed = 0,        // SI unit m/s
  pressure = 1,     // Pa
  temperature = 2,  // K
  length = 3,       // m
  density = 4,      // kg/m^3
  // A difference of two temperatures (a day's offset from the standard),
  // K. It has no rows of its own: it is measured in the temperature units,
  // each by its factor alone (1 K = 1 degC of difference, 1 degF = 1 degR =
  // 5/9 K), so find_unit_for gives temperature rows for it, si_unit and
  // spellings are temperature's, and to_si/from_si by spelling convert a
  // difference.
  temperature_difference = 5,
};
constexpr std::size_t dimension_count = 6;

// "speed", "pressure", "temperature", "length", "density",
// "temperature_difference" ("unknown_dimension" for a value cast from
// outside the enumeration).
const char* to_string(Dimension dimension) noexcept;

// The most spellings one unit has.
constexpr std::size_t max_spellings = 6;

struct Unit {
  Dimension dimension;
  const char* symbol;  // the usual symbol, ASCII: "kt", "hPa", "degC", "kg/m^3"
  const char* name;    // in words: "knot", "hectopascal", "degree Celsius"
  double factor;       // SI units per unit (of a difference, for temperatures)
  double offset;       // added before the factor: 273.15 for °C, 459.67 for °F
  // Every accepted spelling, the symbol first; unused entries are nullptr.
  const char* spellings[max_spellings];
};

// The table, grouped by dimension in Dimension order, the SI unit first in
// each group.
constexpr std::size_t unit_count = 24;
const Unit* units() noexcept;

// The SI unit of a dimension (the first row of its group; the first row of
// the table for a value cast from outside the enumeration).
const Unit& si_unit(Dimension dimension) noexcept;

// Whether `unit` measures `dimension`: its own dimension, and the
// temperature units for temperature_difference.
bool measures(const Unit& unit, Dimension dimension) noexcept;

// The unit systems results are shown in (atmtable's -u, the Python
// package's units=, the page's unit select): each gives one unit per
// dimension. si is the SI unit throughout; us the US customary units
// (ft/s, lbf/ft^2, degR, ft, slug/ft^3); aviation pilots' units (kt, hPa,
// degC, ft, kg/m^3).
enum class UnitSystem : unsigned char { si = 0, us = 1, aviation = 2 };
constexpr std::size_t unit_system_count = 3;
// Each system's name, as the faces spell it, in enumeration order.
constexpr const char* unit_system_names[unit_system_count] = {"si", "us", "aviation"};

// The unit `system` shows `dimension` in (a temperature difference in the
// system's temperature unit; the SI unit for a value cast from outside
// either enumeration).
const Unit& system_unit(UnitSystem system, Dimension dimension) noexcept;

// Every spelling of a dimension's units for a message, in table order, each
// unit's symbol followed by its other spellings in brackets:
// "m/s (mps), kt (kts, knot, knots, kn), km/h (kmh, kph), mph (mi/h), ft/s (fps)".
// A static string ("" for a value cast from outside the enumeration).
const char* spellings(Dimension dimension) noexcept;

// The outcome of looking a unit up.
enum class UnitStatus : signed char {
  ok = 0,               // `unit` is the row
  unknown_unit = 1,     // no row has that spelling; `unit` is nullptr
  wrong_dimension = 2,  // the spelling names a unit of another dimension;
                        // `unit` is that row, so a message can say what it is
};
// "ok", "unknown_unit", "wrong_dimension" ("unknown_status" otherwise).
const char* to_string(UnitStatus status) noexcept;
constexpr std::size_t unit_status_count = 3;

struct UnitLookup {
  UnitStatus status = UnitStatus::unknown_unit;
  const Unit* unit = nullptr;
};

// The unit of any dimension with this spelling: ok or unknown_unit.
UnitLookup find_unit(std::string_view spelling) noexcept;
// The unit of `dimension` with this spelling: ok, unknown_unit, or
// wrong_dimension when it names a unit of another dimension.
UnitLookup find_unit_for(Dimension dimension, std::string_view spelling) noexcept;

// A value in a unit to SI and back, and the same for a difference of two
// values (a temperature offset: 20 °F of difference is 20/1.8 K, no
// offset). NaN and infinities pass through as IEEE arithmetic carries them.
double to_si(const Unit& unit, double value) noexcept;
double from_si(const Unit& unit, double si) noexcept;
double difference_to_si(const Unit& unit, double difference) noexcept;
double difference_from_si(const Unit& unit, double si_difference) noexcept;

// One conversion by spellings, for callers that hold only texts.
struct Conversion {
  UnitStatus status = UnitStatus::unknown_unit;
  double value = std::numeric_limits<double>::quiet_NaN();  // NaN unless ok
};
// `value` in unit `from` expressed in unit `to`: unknown_unit if either
// spelling is unknown, wrong_dimension if they measure different things.
Conversion convert(double value, std::string_view from, std::string_view to) noexcept;
// `value` in the unit spelled `unit` of `dimension`, to SI and from SI.
Conversion to_si(Dimension dimension, std::string_view unit, double value) noexcept;
Conversion from_si(Dimension dimension, std::string_view unit, double si) noexcept;


// ---------------------------------------------------------------------------
// Typed quantities: the one grammar every face reads a value through
//
// A typed quantity is, in order:
//   - optional blanks (spaces and tabs);
//   - a number: an optional sign ('+', '-' or U+2212 MINUS SIGN), decimal
//     digits with an optional point ("5", "5.", ".5"), and an optional
//     exponent ('e' or 'E', an optional '+' or '-', digits). An 'e' that
//     no digit follows is no exponent ("5e" is 5 in a unit "e"). No "inf",
//     "nan" or hexadecimal;
//   - an optional single space;
//   - an optional unit in any spelling of the units table (ASCII letters in
//     either case): "5000ft", "5000 ft", "29.92inHg", "15C", "-40 °F";
//   - optional blanks.
// A flight level is also written before its number: "FL350", "FL 350",
// "FL-10", "FL+10" (any case of "FL"), nothing after the number.
//
// The number is the double nearest its decimal value (correctly rounded);
// one too small for any double is zero of its sign ("9e-400" is 0), one
// beyond the largest double is out_of_range. A bare number is in the
// caller's bare unit; without one (nullptr), a bare number is missing_unit.
// The value is SI: to_si of the unit, or difference_to_si for
// Dimension::temperature_difference ("27F" there is 15 K).

enum class ReadStatus : signed char {
  ok = 0,               // `value` is the quantity in SI
  empty = 1,            // nothing but blanks
  not_a_number = 2,     // no number where the grammar wants one
  unknown_unit = 3,     // text after the number that no unit is spelt as
  wrong_dimension = 4,  // a unit of another dimension; `unit` is it
  missing_unit = 5,     // a bare number, and no bare unit was given
  out_of_range = 6,     // a number beyond the largest double (1e400), or one
                        // whose SI value is (FL 1e308)
};
// "ok", "empty", "not_a_number", "unknown_unit", "wrong_dimension",
// "missing_unit", "out_of_range" ("unknown_status" otherwise).
const char* to_string(ReadStatus status) noexcept;
constexpr std::size_t read_status_count = 7;

// Where the number and the unit stand in a text (offsets into it).
struct QuantityParts {
  std::size_t number_start = 0, number_length = 0;  // the number with its sign
  std::size_t unit_start = 0, unit_length = 0;      // the unit's spelling; 0 when bare
};

struct QuantityText {
  ReadStatus status = ReadStatus::empty;
  double value = std::numeric_limits<double>::quiet_NaN();  // SI; NaN unless ok
  // The unit the number was read in: the typed one, else the bare unit
  // (ok); the other dimension's unit (wrong_dimension); else nullptr.
  const Unit* unit = nullptr;
  bool bare = false;  // no unit was typed
  QuantityParts parts;
};

// Reads `text` as a quantity of `dimension`, a bare number in `bare_unit`
// (nullptr: a unit must be typed; a bare unit of another dimension counts
// as none).
QuantityText read_quantity(std::string_view text, Dimension dimension,
                           const Unit* bare_unit) noexcept;
// The same with the bare unit given by its spelling ("" for none; an
// unknown spelling counts as none).
QuantityText read_quantity(std::string_view text, Dimension dimension,
                           std::string_view bare_unit) noexcept;

// An airspeed as pilots type it: a speed with its unit (or bare, in
// `bare_unit`), or a Mach number, written after M ("M0.8", "M 0.8",
// "Mach 0.8", any case) or bare where Mach is the speed `given`. A Mach
// number takes no unit ("0.8kt" as Mach is wrong_dimension, `unit` kt).
struct AirspeedText {
  ReadStatus status = ReadStatus::empty;
  Speed speed = Speed::cas;  // the speed the text gives: `given`, or mach after M
  double value = std::numeric_limits<double>::quiet_NaN();  // m/s, or the Mach number
  const Unit* unit = nullptr;  // the speed's unit as read_quantity gives it; nullptr for Mach
  bool bare = false;           // no unit was typed (always, for a Mach number)
};
AirspeedText read_airspeed(std::string_view text, Speed given, const Unit* bare_unit) noexcept;

// The number scanner under the grammar, for callers that read numbers
// without units (ranges FROM:TO:STEP keep their decimal digits): the
// number at the very front of `text` (no blanks).
struct NumberText {
  std::size_t length = 0;      // bytes the number takes, its sign included; 0: none
  bool negative = false;
  std::size_t sign_length = 0;  // 0, 1 ('+', '-') or 3 (U+2212)
  // The unsigned decimal after the sign: text.substr(sign_length,
  // length - sign_length), ASCII digits, point and exponent only.
  // Its integer digits, its fraction's digits, and its exponent (saturated
  // at +-1e9, so no length of text overflows it).
  std::size_t integer_digits = 0, fraction_digits = 0;
  long long exponent = 0;
};
NumberText scan_number(std::string_view text) noexcept;

struct NumberValue {
  ReadStatus status = ReadStatus::not_a_number;  // ok, empty, not_a_number, out_of_range
  double value = std::numeric_limits<double>::quiet_NaN();
};
// The whole of `text` (no blanks) as one number of the grammar.
NumberValue read_number(std::string_view text) noexcept;

// ---------------------------------------------------------------------------
// Plausible values: a bare number read in the unit a face states (a -u
// system, a field's label) may still be no value that air on Earth has.
// Those are refused, with a message that names the unit the number was read
// in and one in which it makes sense. A value typed with its unit is taken
// as typed (the relations' own checks still apply).

// What a typed value is meant to be.
enum class Meaning : unsigned char {
  altimeter_setting = 0,  // a pressure
  air_temperature = 1,    // a temperature
  dewpoint = 2,           // a temperature
};
constexpr std::size_t meaning_count = 3;
// "altimeter_setting", "air_temperature", "dewpoint".
const char* to_string(Meaning meaning) noexcept;

// The plausible ranges, SI, both ends included.
constexpr double min_plausible_altimeter_setting = 85000.0;   // Pa, 850 hPa
constexpr double max_plausible_altimeter_setting = 110000.0;  // Pa, 1100 hPa
constexpr double min_plausible_air_temperature = 150.0;       // K, for dew points too
constexpr double max_plausible_air_temperature = 350.0;       // K

enum class Plausibility : signed char {
  plausible = 0,         // typed with a unit, or within the range
  implausible = 1,       // a bare number outside the range
  not_read = 2,          // the QuantityText was not ok: nothing to judge
};
// "plausible", "implausible", "not_read".
const char* to_string(Plausibility status) noexcept;
constexpr std::size_t plausibility_count = 3;

struct PlausibilityCheck {
  Plausibility status = Plausibility::not_read;
  Meaning meaning = Meaning::altimeter_setting;
  const Unit* read_in = nullptr;     // the unit the bare number was read in
  const Unit* suggested = nullptr;   // a unit it is plausible in; nullptr: none
  std::string_view number;           // the number as typed (a view into the text)
  std::string_view suggested_spelling;  // "hPa", "inHg", "C", "F": how to type it
};

// Judges what read_quantity made of `text` as a `meaning`. Units are tried
// for the suggestion in the order hPa, inHg, mmHg, kPa, Pa, psi for
// pressures and degC, degF, K, degR for temperatures.
PlausibilityCheck check_plausible(Meaning meaning, std::string_view text,
                                  const QuantityText& read) noexcept;

// ---------------------------------------------------------------------------
// Messages: the sentences of every status, written once here.
//
// Each is written into `buffer` (at most `size` bytes, terminated when
// size > 0; nothing is allocated) as snprintf does, and the sentence's
// length is returned (larger than size - 1 when it was cut). Limits come
// from the named constants. max_message_size holds every one.
constexpr std::size_t max_message_size = 512;

// What a status asks of the input, to follow "allowed: ": for out_of_range
// "inputs within the standard below 86 km: static pressures from ... Pa,
// pressure altitudes from ... m', Mach numbers up to 5".
std::size_t message(Status status, char* buffer, std::size_t size) noexcept;
std::size_t message(UnitStatus status, char* buffer, std::size_t size) noexcept;
// For a ReadStatus, what the text should have been, naming the dimension
// and listing its spellings: "a number with an optional unit of length: m
// (metre, ...), ...".
std::size_t message(ReadStatus status, Dimension dimension, char* buffer,
                    std::size_t size) noexcept;
// For a ReadStatus of read_airspeed, what the text should have been: for
// a Mach number "a Mach number, alone or after M (M0.8)"; for another
// speed the speed's sentence above, "; or a Mach number after M (M0.8)".
std::size_t airspeed_message(ReadStatus status, Speed speed, char* buffer,
                             std::size_t size) noexcept;
// For an implausible value, the whole sentence:
// "1003 Pa is not an altimeter setting (850 to 1100 hPa); did you mean
// 1003hPa?", "32 K is not an air temperature (150 to 350 K); did you mean
// 32C?". For plausible and not_read, "".
std::size_t message(const PlausibilityCheck& check, char* buffer, std::size_t size) noexcept;

// ---------------------------------------------------------------------------
// The functions the faces expose, described once: atmtable's columns, the
// wasm exports, the JS modules and the Python bindings read this table or
// are checked against it. Names are snake_case; a face in JavaScript uses
// the camelCase of the same words ("pressure_altitude_from_indicated" is
// pressureAltitudeFromIndicated, "dewpoint" is one word everywhere).

struct ArgumentInfo {
  const char* name;      // "static_pressure", "dewpoint", "cas"
  Dimension dimension;   // the units it may be typed in
  bool dimensionless;    // a Mach number: no unit (dimension unused)
  const char* unit;      // its SI unit's symbol ("" for a Mach number)
  double lowest;         // the range accepted, SI, both ends included
  double highest;        // (NaN where the range is another argument's: a dew point)
  bool optional;         // may be left out (a dew point: dry air)
  bool one_of_group;     // one of the speeds, exactly one given
};

struct ResultInfo {
  const char* name;      // "pressure_altitude", "cas", "impact_pressure"
  Dimension dimension;
  bool dimensionless;
  const char* unit;
};

constexpr std::size_t max_arguments = 8;
constexpr std::size_t max_results = 6;

struct FunctionInfo {
  const char* name;          // "pressure_altitude", "airspeeds"
  const char* description;   // one line
  std::size_t argument_count;
  ArgumentInfo arguments[max_arguments];
  std::size_t result_count;
  ResultInfo results[max_results];
};

constexpr std::size_t function_count = 7;
// The functions, in the order of this header.
const FunctionInfo* functions() noexcept;
// The function of that name, or nullptr.
const FunctionInfo* find_function(std::string_view name) noexcept;

// The altimeter's functions on a day (airdata/day_altimetry.h), described
// in the same way, in a table of their own: true_altitude and
// indicated_altitude take a ussa76::Day before the arguments described
// (a face calls them on its day), cold_temperature_correction and
// aerodrome_deviation take numbers alone.
constexpr std::size_t day_function_count = 4;
const FunctionInfo* day_functions() noexcept;

}  // namespace airdata

// The altimeter on a ussa76::Day (true_altitude, indicated_altitude on a
// day, and ICAO's cold_temperature_correction), in its own header, part of
// this face.
#include "airdata/day_altimetry.h"

#endif  // AIRDATA_AIRDATA_H

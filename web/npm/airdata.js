// Air data on the 1976 standard for JavaScript: the project's airdata
// library compiled to WebAssembly. SI throughout: pressures Pa, temperatures
// K, speeds m/s, altitudes geopotential metres (m'), as an altimeter's scale
// is. Each function, its arguments and its results are the library's own
// description of them (functions.js), named in camelCase: an argument it
// does not describe is a TypeError. Every result carries `status`, the
// library's name of it (from the catalogue); its values are NaN
// unless isOk(result).
//
//   import { airdata } from 'atmcalc';
//   airdata.airspeeds({ pressure: 69681.7, temperature: 268.338, cas: 128.6 }).mach
import { wasm, cString, doubles } from './wasm.js';
import { catalogue, dimensionCode, isOk, statusNames } from './catalogue.js';
import { dayFunctions, described, functions, take } from './functions.js';
import { number, text as textArgument, textOrNull, unknown } from './arguments.js';
import { units } from './unit_table.js';

const statuses = statusNames('airdataStatus');

// The largest Mach number the pitot relations are used for.
export const maxMach = wasm.max_mach();

let speedBlock = doubles(wasm.airspeeds_block(), wasm.airspeeds_block_size());
let valueBlock = doubles(wasm.value_block(), wasm.value_block_size());

// A result from a block: its status, then the described results by name.
function result(info, block) {
  const out = { status: statuses[block[0] | 0] };
  info.results.forEach((r, k) => { out[r.jsName] = block[1 + k]; });
  return out;
}

const speedsInfo = described('airspeeds');
const group = speedsInfo.arguments.filter((a) => a.oneOfGroup);

// All four airspeeds and the impact and dynamic pressures, at a static
// pressure and air temperature, from exactly one of cas, eas, tas (m/s) or
// mach: { status, cas, eas, tas, mach, impactPressure, dynamicPressure }.
// No speed, or more than one, is refused by the library's status for an
// invalid input.
export function airspeeds(args) {
  const get = take(speedsInfo, args);
  const named = group.filter((a) => get(a.name) !== undefined);
  const which = named.length === 1 ? speedsInfo.arguments.indexOf(named[0]) : -1;
  wasm.airspeeds(which, which < 0 ? NaN : get(named[0].name), get('pressure'), get('temperature'));
  if (speedBlock.length === 0) speedBlock = doubles(wasm.airspeeds_block(), wasm.airspeeds_block_size());
  return result(speedsInfo, speedBlock);
}

// A function of the description whose answer is one Value.
function valueOf(info) {
  if (valueBlock.length === 0) valueBlock = doubles(wasm.value_block(), wasm.value_block_size());
  return result(info, valueBlock);
}

const pressureAltitudeInfo = described('pressure_altitude');
// The pressure altitude of a static pressure: { status, pressureAltitude }, m'.
export function pressureAltitude(pressure) {
  wasm.pressure_altitude(number(pressureAltitudeInfo.jsName, 'pressure', pressure));
  return valueOf(pressureAltitudeInfo);
}

const standardPressureInfo = described('standard_pressure');
// The standard's pressure at a pressure altitude: { status, pressure }, Pa.
export function standardPressure(pressureAltitude) {
  wasm.standard_pressure(number(standardPressureInfo.jsName, 'pressureAltitude', pressureAltitude));
  return valueOf(standardPressureInfo);
}

const settingInfo = described('altimeter_setting');
// The altimeter setting (QNH) that makes an altimeter at a station read its
// elevation: altimeterSetting({ stationPressure, stationElevation }) gives
// { status, altimeterSetting }, Pa.
export function altimeterSetting(args) {
  const get = take(settingInfo, args);
  wasm.altimeter_setting(get('station_pressure'), get('station_elevation'));
  return valueOf(settingInfo);
}

const indicatedInfo = described('indicated_altitude');
// What an altimeter set to `altimeterSetting` reads at a static pressure:
// indicatedAltitude({ pressure, altimeterSetting }) gives
// { status, indicatedAltitude }, m'.
export function indicatedAltitude(args) {
  const get = take(indicatedInfo, args);
  wasm.indicated_altitude(get('pressure'), get('altimeter_setting'));
  return valueOf(indicatedInfo);
}

const fromIndicatedInfo = described('pressure_altitude_from_indicated');
// The pressure altitude where an altimeter set to `altimeterSetting` reads
// `indicatedAltitude`: { status, pressureAltitude }, m'.
export function pressureAltitudeFromIndicated(args) {
  const get = take(fromIndicatedInfo, args);
  wasm.pressure_altitude_from_indicated(get('indicated_altitude'), get('altimeter_setting'));
  return valueOf(fromIndicatedInfo);
}

const densityInfo = described('density_altitude');
// The air's density and its density altitude, from a static pressure and
// temperature (and a dewpoint, for moist air), or from a density alone:
// densityAltitude({ pressure, temperature, dewpoint }) or
// densityAltitude({ density }) gives { status, densityAltitude, density },
// the density the one that was used.
export function densityAltitude(args) {
  const get = take(densityInfo, args);
  let density = get('density');
  const air = ['pressure', 'temperature', 'dewpoint'].filter((name) => get(name) !== undefined);
  const mixed = density !== undefined && air.length > 0;
  const incomplete = density === undefined && (get('pressure') === undefined || get('temperature') === undefined);
  if (mixed || incomplete) {
    // The description says which arguments go together.
    throw new TypeError(`${densityInfo.jsName}: ${densityInfo.description}`);
  }
  if (density === undefined) {
    if (get('dewpoint') === undefined) wasm.air_density(get('pressure'), get('temperature'));
    else wasm.humid_air_density(get('pressure'), get('temperature'), get('dewpoint'));
    if (valueBlock.length === 0) valueBlock = doubles(wasm.value_block(), wasm.value_block_size());
    const moist = { status: statuses[valueBlock[0] | 0] };
    if (!isOk(moist)) return { ...moist, [densityInfo.results[0].jsName]: NaN, density: NaN };
    density = valueBlock[1];
  }
  wasm.density_altitude(density);
  const altitude = valueOf(densityInfo);
  return { ...altitude, density: isOk(altitude) ? density : NaN };
}

const correctionInfo = described('cold_temperature_correction', dayFunctions);
// ICAO's cold-temperature correction (PANS-OPS, Doc 8168) of a height above
// an aerodrome that the altimeter shows, for the aerodrome's temperature:
// coldTemperatureCorrection({ heightAboveAerodrome, aerodromeTemperature,
// aerodromeElevation }) gives { status, correction }, m': the aircraft is
// lower than it reads by it (positive on a cold day).
export function coldTemperatureCorrection(args) {
  const get = take(correctionInfo, args);
  wasm.cold_temperature_correction(get('height_above_aerodrome'), get('aerodrome_temperature'),
    get('aerodrome_elevation'));
  return valueOf(correctionInfo);
}

const deviationInfo = described('aerodrome_deviation', dayFunctions);
// An aerodrome temperature's deviation from the standard's at its
// elevation, as ICAO's correction takes it: aerodromeDeviation({
// aerodromeTemperature, aerodromeElevation }) gives { status, deviation },
// K: the offset of the day (Day.offset) on which a Day's trueAltitude is
// the exact answer that the correction approximates.
export function aerodromeDeviation(args) {
  const get = take(deviationInfo, args);
  wasm.aerodrome_deviation(get('aerodrome_temperature'), get('aerodrome_elevation'));
  return valueOf(deviationInfo);
}

// ---------------------------------------------------------------------------
// Typed quantities: the library's one grammar

const encoder = new TextEncoder();
const decoder = new TextDecoder();
const readStatuses = statusNames('readStatus');
const plausibilities = statusNames('plausibility');
const meanings = statusNames('meaning');
let readBlock = doubles(wasm.reading_block(), wasm.reading_block_size());

// The text and then the bare unit's spelling into the module's text block,
// one after the other, as its readers take them (nothing is written when
// they do not fit; the reader then refuses the text): their UTF-8 bytes.
function writeTexts(text, bareUnit) {
  const textBytes = encoder.encode(text);
  const bareBytes = encoder.encode(bareUnit ?? '');
  const room = wasm.text_block_capacity();
  if (textBytes.length + bareBytes.length <= room) {
    const block = new Uint8Array(wasm.memory.buffer, wasm.text_block(), room);
    block.set(textBytes);
    block.set(bareBytes, textBytes.length);
  }
  return [textBytes, bareBytes];
}

// `text` read as a quantity of `dimension` ("length", "pressure",
// "temperature", "speed", "density", "temperature_difference"), a bare
// number in the unit spelt `bareUnit` ("" or null: a unit must be typed):
// { status, value (SI; NaN unless ok), unit (the symbol of the unit read
// in, or of the other dimension's; null for none), bare (no unit typed),
// number (the number's text as typed), message (what the text should have
// been; "" when ok) }. With a `meaning`
// ("altimeter_setting", "air_temperature", "dewpoint") a bare number is
// also judged plausible or not: `plausibility` and, when implausible, the
// library's sentence in `message`.
export function readQuantity(text, dimension, bareUnit = null, meaning = undefined) {
  textArgument('readQuantity', 'text', text);
  const d = dimensionCode(dimension);
  textOrNull('readQuantity', 'bareUnit', bareUnit);
  const m = meaning === undefined ? -1 : meanings.indexOf(meaning);
  if (meaning !== undefined && m < 0) throw unknown('readQuantity', 'meaning', meaning, meanings);
  const [textBytes, bareBytes] = writeTexts(text, bareUnit);
  wasm.read_quantity(d, textBytes.length, bareBytes.length, m);
  if (readBlock.length === 0) readBlock = doubles(wasm.reading_block(), wasm.reading_block_size());
  const [status, value, unit, bare, plausibility, numberStart, numberLength] = readBlock;
  const out = {
    status: readStatuses[status | 0],
    value,
    unit: unit < 0 ? null : units[unit].symbol,
    bare: bare === 1,
    // The number as typed, its sign included, as a table's range keeps it.
    number: decoder.decode(textBytes.subarray(numberStart, numberStart + numberLength)),
    message: cString(wasm.reading_message()),
  };
  if (plausibility >= 0) out.plausibility = plausibilities[plausibility];
  return out;
}

// The speeds an airspeed may be given as, in the library's order of them
// ("cas", "eas", "tas", "mach").
const speedNames = group.map((a) => a.jsName);

// `text` read as an airspeed given as `given` (one of speedNames): a speed
// with its unit or bare in the unit spelt `bareUnit`, or a Mach number,
// written after M ("M0.8") whatever speed is given, or bare when it is Mach:
// { status, speed (the one the text gives), value (m/s or the Mach number;
// NaN unless ok), unit (null for a Mach number), bare, message (what the
// text should have been; "" when ok) }.
export function readAirspeed(text, given, bareUnit = null) {
  textArgument('readAirspeed', 'text', text);
  const code = speedNames.indexOf(given);
  if (code < 0) throw unknown('readAirspeed', 'speed', given, speedNames);
  textOrNull('readAirspeed', 'bareUnit', bareUnit);
  const [textBytes, bareBytes] = writeTexts(text, bareUnit);
  wasm.read_airspeed(code, textBytes.length, bareBytes.length);
  if (readBlock.length === 0) readBlock = doubles(wasm.reading_block(), wasm.reading_block_size());
  const [status, value, unit, bare, , , , speed] = readBlock;
  return {
    status: readStatuses[status | 0],
    speed: speedNames[speed | 0],
    value,
    unit: unit < 0 ? null : units[unit].symbol,
    bare: bare === 1,
    message: cString(wasm.reading_message()),
  };
}

const airdata = Object.freeze({
  airspeeds, pressureAltitude, standardPressure, altimeterSetting, indicatedAltitude,
  pressureAltitudeFromIndicated, densityAltitude, coldTemperatureCorrection, aerodromeDeviation,
  readQuantity, readAirspeed, maxMach, functions, dayFunctions, catalogue, isOk,
});
export default airdata;
export { functions, dayFunctions, catalogue, isOk };

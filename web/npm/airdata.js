// Air data on the 1976 standard for JavaScript: the project's airdata
// library compiled to WebAssembly. SI throughout: pressures Pa, temperatures
// K, speeds m/s, altitudes geopotential metres (m'), as an altimeter's scale
// is. Every result carries `status` ("ok", "out_of_range", "not_a_number",
// "invalid_input": the library's names); its values are NaN unless it is "ok".
//
//   import airdata from './airdata.js';
//   airdata.airspeeds({ pressure: 69681.7, temperature: 268.338, cas: 128.6 }).mach
import { wasm, cString, doubles } from './wasm.js';
import { number, record } from './arguments.js';

const statuses = [0, 1, 2, 3].map((code) => cString(wasm.airdata_status_text(code)));
const status = (code) => statuses[code | 0];

// The largest Mach number the pitot relations are used for.
export const maxMach = wasm.max_mach();

let speedBlock = doubles(wasm.airspeeds_block(), 7);
let valueBlock = doubles(wasm.value_block(), 2);

function speeds() {
  if (speedBlock.length === 0) speedBlock = doubles(wasm.airspeeds_block(), 7);
  const b = speedBlock;
  return {
    status: status(b[0]), cas: b[1], eas: b[2], tas: b[3], mach: b[4],
    impact_pressure: b[5], dynamic_pressure: b[6],
  };
}

// The last call's Value as { status, [name]: value }.
function value(name) {
  if (valueBlock.length === 0) valueBlock = doubles(wasm.value_block(), 2);
  return { status: status(valueBlock[0]), [name]: valueBlock[1] };
}

const given = ['cas', 'eas', 'tas', 'mach'];

// All four airspeeds and the impact and dynamic pressures, at a static
// pressure and air temperature, from exactly one of cas, eas, tas (m/s) or
// mach: { status, cas, eas, tas, mach, impact_pressure, dynamic_pressure }.
// No speed, or more than one, is "invalid_input".
export function airspeeds(args) {
  const { pressure, temperature, ...speed } = record('airspeeds', args);
  const named = given.filter((name) => speed[name] !== undefined);
  const which = named.length === 1 ? given.indexOf(named[0]) : -1;
  for (const name of named) number('airspeeds', name, speed[name]);
  wasm.airspeeds(which, which < 0 ? NaN : speed[named[0]], number('airspeeds', 'pressure', pressure),
    number('airspeeds', 'temperature', temperature));
  return speeds();
}

// The pressure altitude of a static pressure: { status, pressure_altitude }, m'.
export function pressureAltitude(pressure) {
  wasm.pressure_altitude(number('pressureAltitude', 'pressure', pressure));
  return value('pressure_altitude');
}

// The standard's pressure at a pressure altitude: { status, pressure }, Pa.
export function standardPressure(pressureAltitude) {
  wasm.standard_pressure(number('standardPressure', 'pressureAltitude', pressureAltitude));
  return value('pressure');
}

// The altimeter setting (QNH) that makes an altimeter at a station read its
// elevation: altimeterSetting({ pressure, elevation }) gives
// { status, altimeter_setting }, Pa.
export function altimeterSetting(args) {
  const { pressure, elevation } = record('altimeterSetting', args);
  wasm.altimeter_setting(number('altimeterSetting', 'pressure', pressure),
    number('altimeterSetting', 'elevation', elevation));
  return value('altimeter_setting');
}

// What an altimeter set to `altimeter_setting` reads at a static pressure:
// indicatedAltitude({ pressure, altimeter_setting }) gives
// { status, indicated_altitude }, m'.
export function indicatedAltitude(args) {
  const { pressure, altimeter_setting } = record('indicatedAltitude', args);
  wasm.indicated_altitude(number('indicatedAltitude', 'pressure', pressure),
    number('indicatedAltitude', 'altimeter_setting', altimeter_setting));
  return value('indicated_altitude');
}

// The pressure altitude where an altimeter set to `altimeter_setting` reads
// `indicated_altitude`: { status, pressure_altitude }, m'.
export function pressureAltitudeFromIndicated(args) {
  const call = 'pressureAltitudeFromIndicated';
  const { indicated_altitude, altimeter_setting } = record(call, args);
  wasm.pressure_altitude_from_indicated(number(call, 'indicated_altitude', indicated_altitude),
    number(call, 'altimeter_setting', altimeter_setting));
  return value('pressure_altitude');
}

// The air's density and its density altitude, from a static pressure and
// temperature (and a dew point, for moist air), or from a density alone:
// densityAltitude({ pressure, temperature, dew_point }) or
// densityAltitude({ density }) gives { status, density_altitude, density }.
export function densityAltitude(args) {
  const call = 'densityAltitude';
  let { pressure, temperature, dew_point, density } = record(call, args);
  if (density === undefined) {
    pressure = number(call, 'pressure', pressure);
    temperature = number(call, 'temperature', temperature);
    if (dew_point === undefined) wasm.air_density(pressure, temperature);
    else wasm.humid_air_density(pressure, temperature, number(call, 'dew_point', dew_point));
    const air = value('density');
    if (air.status !== 'ok') return { status: air.status, density_altitude: NaN, density: NaN };
    density = air.density;
  }
  wasm.density_altitude(number(call, 'density', density));
  const altitude = value('density_altitude');
  return { ...altitude, density: altitude.status === 'ok' ? density : NaN };
}

const airdata = Object.freeze({
  airspeeds, pressureAltitude, standardPressure, altimeterSetting, indicatedAltitude,
  pressureAltitudeFromIndicated, densityAltitude, maxMach,
});
export default airdata;

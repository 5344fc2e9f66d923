// The 1976 U.S. Standard Atmosphere for JavaScript: the project's C++
// library compiled to WebAssembly, so every number is the library's to the
// last bit. Each function returns an object keyed by the quantities' short
// names (Z, H, T, TM, p, rho, ...) in SI units, plus `status`, the library's
// name of it (from the catalogue). A quantity the standard leaves undefined
// at that altitude is NaN, as every quantity is unless isOk(state).
//
//   import { ussa76 } from 'atmcalc';
//   ussa76.atGeometric(11000).T   // 216.77351270445553
import { wasm, cString } from './wasm.js';
import { number } from './arguments.js';
import { readState, stateNames } from './state.js';
import { Day } from './day.js';

const count = wasm.quantity_count();

// The library's quantity table: short name, description, units and the
// factor of the US customary unit.
export const quantities = Object.freeze(Array.from({ length: count }, (_, i) => Object.freeze({
  name: cString(wasm.quantity_text(i, 0)),
  description: cString(wasm.quantity_text(i, 1)),
  siUnit: cString(wasm.quantity_text(i, 2)),
  usUnit: cString(wasm.quantity_text(i, 3)),
  usPerSi: wasm.quantity_us_per_si(i),
})));

const names = quantities.map((q) => q.name);

// The standard's range of geometric altitude, m, and the largest
// temperature offset it takes, K.
export const minAltitude = wasm.min_altitude();
export const maxAltitude = wasm.max_altitude();
export const maxTemperatureOffset = wasm.max_temperature_offset();

// Geometric altitude z, m, on a day `offset` K off the standard (below 86 km).
export function atGeometric(z, offset = 0) {
  wasm.at_geometric(number('atGeometric', 'z', z), number('atGeometric', 'offset', offset));
  return readState();
}

// Geopotential altitude h, m'.
export function atGeopotential(h, offset = 0) {
  wasm.at_geopotential(number('atGeopotential', 'h', h), number('atGeopotential', 'offset', offset));
  return readState();
}

// The pressure altitude of p, Pa, with the state there of a day `offset` K
// off the standard (its pressure the standard's at each altitude).
export function fromPressure(p, offset = 0) {
  wasm.from_pressure(number('fromPressure', 'p', p), number('fromPressure', 'offset', offset));
  return readState();
}

// The lowest altitude where the standard's density is rho, kg/m^3; with an
// offset, the altitude below 86 km where that day's density is rho.
export function fromDensity(rho, offset = 0) {
  wasm.from_density(number('fromDensity', 'rho', rho), number('fromDensity', 'offset', offset));
  return readState();
}

if (stateNames.join() !== names.join()) {
  throw new Error(`ussa76.js: the State's names differ from the library's: ${names.join()}`);
}

export { Day };

const ussa76 = Object.freeze({
  atGeometric, atGeopotential, fromPressure, fromDensity, Day,
  quantities, minAltitude, maxAltitude, maxTemperatureOffset,
});
export default ussa76;

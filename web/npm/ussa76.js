// The 1976 U.S. Standard Atmosphere for JavaScript: the project's C++
// library compiled to WebAssembly, so every number is the library's to the
// last bit. Each function returns an object keyed by the quantities' short
// names (Z, H, T, TM, p, rho, ...) in SI units, plus `status`, the library's
// name of it (from the catalogue). A quantity the standard leaves undefined
// at that altitude is NaN, as every quantity is unless isOk(state).
//
//   import { ussa76 } from 'atmcalc';
//   ussa76.atGeometric(11000).T   // 216.77351270445553
import { wasm, cString, doubles } from './wasm.js';
import { number } from './arguments.js';
import { statusNames } from './catalogue.js';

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

const statuses = statusNames('ussa76Status');
const names = quantities.map((q) => q.name);

// The standard's range of geometric altitude, m, and the largest
// temperature offset it takes, K.
export const minAltitude = wasm.min_altitude();
export const maxAltitude = wasm.max_altitude();
export const maxTemperatureOffset = wasm.max_temperature_offset();

const blockSize = wasm.state_block_size();
let block = doubles(wasm.state_block(), blockSize);

// One State as an object, written out as a literal: the engine then makes
// every result with one shape in one step, several times faster than adding
// the properties one by one. The check below keeps its names the library's.
function readState() {
  // A view of memory that has since grown is empty (detached): look again.
  if (block.length === 0) block = doubles(wasm.state_block(), blockSize);
  const b = block;
  return {
    status: statuses[b[0] | 0],
    Z: b[1], H: b[2], T: b[3], TM: b[4], p: b[5], rho: b[6], g: b[7], M: b[8],
    Hp: b[9], sw: b[10], n: b[11], V: b[12], nu: b[13], L: b[14], a: b[15], mu: b[16],
    eta: b[17], k: b[18], nN2: b[19], nO: b[20], nO2: b[21], nAr: b[22], nHe: b[23], nH: b[24],
  };
}
if (Object.keys(readState()).slice(1).join() !== names.join()) {
  throw new Error(`ussa76.js: the State's names differ from the library's: ${names.join()}`);
}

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

const ussa76 = Object.freeze({
  atGeometric, atGeopotential, fromPressure, fromDensity,
  quantities, minAltitude, maxAltitude, maxTemperatureOffset,
});
export default ussa76;

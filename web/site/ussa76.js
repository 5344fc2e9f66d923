// The 1976 U.S. Standard Atmosphere for JavaScript: the project's C++
// library compiled to WebAssembly, so every number is the library's to the
// last bit. Each function returns an object keyed by the quantities' short
// names (Z, H, T, TM, p, rho, ...) in SI units, plus `status` ("ok", "out of
// range", "not a number", "invalid offset"). A quantity the standard leaves
// undefined at that altitude is NaN, as every quantity is when the status is
// not "ok".
//
//   import ussa76 from './ussa76.js';
//   ussa76.atGeometric(11000).T   // 216.77351270445553
import { wasm, cString, doubles } from './wasm.js';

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

const statuses = [0, 1, 2, 3].map((code) => cString(wasm.status_text(code)));
const names = quantities.map((q) => q.name);

// The standard's range of geometric altitude, m, and the largest
// temperature offset it takes, K.
export const minAltitude = wasm.min_altitude();
export const maxAltitude = wasm.max_altitude();
export const maxTemperatureOffset = wasm.max_temperature_offset();

let block = doubles(wasm.state_block(), 1 + count);

// One State as an object. The object's properties are made in one order
// every time, so the engine gives every result the same shape.
function readState() {
  if (block.buffer !== wasm.memory.buffer) block = doubles(wasm.state_block(), 1 + count);
  const state = { status: statuses[block[0]] };
  for (let i = 0; i < count; ++i) state[names[i]] = block[1 + i];
  return state;
}

// Geometric altitude z, m, on a day `offset` K off the standard (below 86 km).
export function atGeometric(z, offset = 0) {
  wasm.at_geometric(z, offset);
  return readState();
}

// Geopotential altitude h, m'.
export function atGeopotential(h, offset = 0) {
  wasm.at_geopotential(h, offset);
  return readState();
}

// The lowest altitude where the standard's pressure is p, Pa.
export function fromPressure(p) {
  wasm.from_pressure(p);
  return readState();
}

// The lowest altitude where the standard's density is rho, kg/m^3.
export function fromDensity(rho) {
  wasm.from_density(rho);
  return readState();
}

const ussa76 = Object.freeze({
  atGeometric, atGeopotential, fromPressure, fromDensity,
  quantities, minAltitude, maxAltitude, maxTemperatureOffset,
});
export default ussa76;

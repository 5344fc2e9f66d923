// airdata's table of units, the project's one list of the units people type:
// lookups by any usual spelling and the exact conversions, done by the
// library itself.
// Dimensions are named as airdata::Dimension names them ("length",
// "pressure", ...), codes and names both from the module.
import { wasm, cString } from './wasm.js';
import { dimensionCode, dimensions } from './catalogue.js';

export const units = Object.freeze(Array.from({ length: wasm.unit_count() }, (_, i) => Object.freeze({
  index: i,
  symbol: cString(wasm.unit_text(i, 0)),
  name: cString(wasm.unit_text(i, 1)),
  dimension: dimensions[wasm.unit_dimension(i)],
})));

const encoder = new TextEncoder();

// The unit spelled `spelling`, of `dimension` (any when omitted):
// { unit } when found, { unit: null, other } when it is a unit of another
// dimension (`other` is that unit), { unit: null } when it is none.
export function findUnit(spelling, dimension = undefined) {
  const bytes = encoder.encode(spelling);
  if (bytes.length > wasm.text_block_capacity()) return { unit: null };
  new Uint8Array(wasm.memory.buffer, wasm.text_block(), bytes.length).set(bytes);
  const found = wasm.find_unit(dimension === undefined ? -1 : dimensionCode(dimension), bytes.length);
  if (found >= 0) return { unit: units[found] };
  if (found === -1) return { unit: null };
  return { unit: null, other: units[-2 - found] };
}

// The unit whose symbol is `symbol` (the table's own, such as "degC").
export function unitBySymbol(symbol) {
  return units.find((u) => u.symbol === symbol);
}

export const toSi = (unit, value) => wasm.unit_to_si(unit.index, value);
export const fromSi = (unit, si) => wasm.unit_from_si(unit.index, si);
export const differenceToSi = (unit, difference) => wasm.unit_difference_to_si(unit.index, difference);

// Every spelling of a dimension's units, for messages.
export const spellings = (dimension) => cString(wasm.dimension_spellings(dimensionCode(dimension)));

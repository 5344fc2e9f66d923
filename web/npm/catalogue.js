// The catalogue of the libraries' enumerations, from the module: each
// status crosses the WebAssembly boundary as its code, and this gives the
// code's stable name and the sentence that explains it, written once in
// C++. Frozen: catalogue.ussa76Status[code] is { code, name, sentence }.
import { wasm, cString } from './wasm.js';
import { unknown } from './arguments.js';

// "pressure_altitude_from_indicated" as pressureAltitudeFromIndicated: the
// one rule from the libraries' snake_case names to JavaScript's.
export function camelCase(snake) {
  return snake.split('_').map((w, i) => (i === 0 || w === '' ? w : w[0].toUpperCase() + w.slice(1))).join('');
}

const count = wasm.enumeration_count();
const enumerationNames = Array.from({ length: count }, (_, e) => cString(wasm.enumeration_name(e)));
const dimensionEnumeration = enumerationNames.indexOf('dimension');
const dimensionCount = wasm.enumeration_size(dimensionEnumeration);
const dimensionNames = Array.from({ length: dimensionCount },
  (_, d) => cString(wasm.enumeration_value(dimensionEnumeration, d)));

function entries(e) {
  const name = enumerationNames[e];
  return Object.freeze(Array.from({ length: wasm.enumeration_size(e) }, (_, code) => {
    const entry = { code, name: cString(wasm.enumeration_value(e, code)) };
    if (name === 'read_status') {
      // A reading's sentence names the dimension it wanted.
      entry.sentences = Object.freeze(Object.fromEntries(dimensionNames.map(
        (d, i) => [d, cString(wasm.enumeration_sentence(e, code, i))])));
    } else {
      entry.sentence = cString(wasm.enumeration_sentence(e, code, 0));
    }
    return Object.freeze(entry);
  }));
}

export const catalogue = Object.freeze(Object.fromEntries(
  enumerationNames.map((name, e) => [camelCase(name), entries(e)])));

// The name of each enumeration's ok (its code from the module), so a
// caller asks isOk(result) rather than spelling the name.
const okNames = new Set(enumerationNames.map((_, e) => wasm.enumeration_ok(e))
  .map((code, e) => (code < 0 ? null : catalogue[camelCase(enumerationNames[e])][code].name))
  .filter((n) => n !== null));
export const isOk = (result) => okNames.has(result.status);

// A status code of an enumeration ("ussa76Status", ...) as its name.
export const statusNames = (enumeration) => catalogue[enumeration].map((entry) => entry.name);

// Dimensions by name and code, as airdata::Dimension has them.
export const dimensions = Object.freeze(dimensionNames);
export const dimensionCode = (name) => {
  const code = dimensionNames.indexOf(name);
  if (code < 0) throw unknown('atmcalc', 'dimension', name, dimensionNames);
  return code;
};

// The checks on what a caller passes to the JavaScript faces. A number is
// a JavaScript number, NaN included (missing data, answered with the
// library's status for NaN); anything else (null, a text, a boolean, an array, a
// Date, ...) is a TypeError, as the Python package refuses it, rather than
// the 0 or 1 that JavaScript's own conversion would make of it.

// What a value is, for a message: "null", "the text '12'", "a Date".
function what(x) {
  if (x === null) return 'null';
  if (x === undefined) return 'nothing (undefined)';
  if (typeof x === 'string') return `the text ${JSON.stringify(x)}`;
  if (typeof x === 'number') return `the number ${String(x)}`;
  if (typeof x === 'boolean' || typeof x === 'bigint') return `${typeof x} ${String(x)}`;
  if (Array.isArray(x)) return 'an array';
  if (typeof x === 'function') return 'a function';
  const kind = Object.getPrototypeOf(x)?.constructor?.name;
  return kind ? `a ${kind}` : 'an object';
}

// `x` when it is a number; a TypeError naming `call` and `name` otherwise.
export function number(call, name, x) {
  if (typeof x === 'number') return x;
  throw new TypeError(`${call}: ${name} must be a number (NaN for missing data), not ${what(x)}`);
}

// The one object argument of `call`: a plain object, or a TypeError.
export function record(call, x) {
  if (typeof x === 'object' && x !== null && !Array.isArray(x)) return x;
  throw new TypeError(`${call} takes one object of named numbers, not ${what(x)}`);
}

// "; accepted: a, b, c", the names a TypeError lists.
export const acceptedList = (accepted) => `; accepted: ${accepted.join(', ')}`;

// The TypeError of a name `call` does not know: an argument, a setting, a
// dimension, a meaning, a speed, a unit system.
export function unknown(call, kind, name, accepted) {
  const shown = typeof name === 'string' ? name : what(name);
  return new TypeError(`${call}: unknown ${kind} ${shown}${accepted ? acceptedList(accepted) : ''}`);
}

// `x` when it is a text; a TypeError naming `call` and `name` otherwise.
export function text(call, name, x) {
  if (typeof x === 'string') return x;
  throw new TypeError(`${call}: ${name} must be a text, not ${what(x)}`);
}

// `x` when it is a text or null (nothing typed); a TypeError otherwise.
export const textOrNull = (call, name, x) => (x === null ? null : text(call, name, x));

// A call's options object (undefined: none) with names among `accepted`:
// the object, or a TypeError naming an unknown one.
export function options(call, x, accepted) {
  if (x === undefined) return {};
  if (typeof x !== 'object' || x === null || Array.isArray(x)) {
    throw new TypeError(`${call} takes its options as one object, not ${what(x)}`);
  }
  for (const key of Object.keys(x)) {
    if (!accepted.includes(key)) throw unknown(call, 'option', key, accepted);
  }
  return x;
}

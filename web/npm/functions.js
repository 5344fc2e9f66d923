// airdata's description of the functions the faces expose, from the
// module: each function's name, its arguments (name, dimension, SI unit,
// range, optional or one of a group) and its results. The JavaScript face
// names them in camelCase (the same words: "dewpoint" is one word), and
// takes and refuses its arguments by this description.
import { wasm, cString } from './wasm.js';
import { camelCase, dimensions } from './catalogue.js';
import { acceptedList, number, record, unknown } from './arguments.js';

const dimensionOf = (code) => (code < 0 ? null : dimensions[code]);

// Function i of the module's description.
function describe(i) {
  const name = cString(wasm.function_name(i));
  return Object.freeze({
    name,
    jsName: camelCase(name),
    description: cString(wasm.function_description(i)),
    arguments: Object.freeze(Array.from({ length: wasm.function_argument_count(i) }, (_, j) => {
      const a = cString(wasm.argument_name(i, j));
      const flags = wasm.argument_flags(i, j);
      return Object.freeze({
        name: a,
        jsName: camelCase(a),
        dimension: dimensionOf(wasm.argument_dimension(i, j)),
        unit: cString(wasm.argument_unit(i, j)),
        lowest: wasm.argument_lowest(i, j),
        highest: wasm.argument_highest(i, j),
        optional: (flags & 1) !== 0,
        oneOfGroup: (flags & 2) !== 0,
      });
    })),
    results: Object.freeze(Array.from({ length: wasm.function_result_count(i) }, (_, k) => {
      const r = cString(wasm.result_name(i, k));
      return Object.freeze({
        name: r,
        jsName: camelCase(r),
        dimension: dimensionOf(wasm.result_dimension(i, k)),
        unit: cString(wasm.result_unit(i, k)),
      });
    })),
  });
}

const range = (from, to) => Array.from({ length: to - from }, (_, k) => from + k);
export const functions = Object.freeze(range(0, wasm.function_count()).map(describe));
// The altimeter's functions on a day, described in a table of their own:
// trueAltitude and indicatedAltitude are a Day's (day.js), the others
// airdata's.
export const dayFunctions = Object.freeze(range(wasm.function_count(), wasm.function_total()).map(describe));

// The described function of that (snake_case) name, in `table`; an Error at load when
// the face names one the library does not describe.
export function described(name, table = functions) {
  const info = table.find((f) => f.name === name);
  if (!info) throw new Error(`atmcalc: the library describes no function ${name}`);
  return info;
}

// A call's arguments, read by the description: `args` must be an object
// whose every key is one of the function's argument names (a TypeError
// names an unknown one and lists the accepted), each value given a number
// (undefined is not given), every argument neither optional nor one of a
// group given. Returns get(name) by snake_case name, undefined when not given.
export function take(info, args) {
  record(info.jsName, args);
  const accepted = info.arguments.map((a) => a.jsName);
  for (const key of Object.keys(args)) {
    if (!accepted.includes(key)) throw unknown(info.jsName, 'argument', key, accepted);
  }
  const values = new Map();
  for (const a of info.arguments) {
    const x = args[a.jsName];
    if (x === undefined && !a.optional && !a.oneOfGroup) {
      throw new TypeError(`${info.jsName}: missing argument ${a.jsName}${acceptedList(accepted)}`);
    }
    values.set(a.name, x === undefined ? undefined : number(info.jsName, a.jsName, x));
  }
  return (name) => {
    if (!values.has(name)) throw new Error(`atmcalc: ${info.name} has no argument ${name}`);
    return values.get(name);
  };
}

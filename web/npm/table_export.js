// The CSV download: atmtable's own table code (compiled in) writes the
// bytes, so the file is what `atmtable -f csv -q all` prints for the same
// arguments, which the page shows beside the button.
import { wasm, cString } from './wasm.js';
import { units } from './unit_table.js';
import { number, unknown } from './arguments.js';

const encoder = new TextEncoder();
const settingNames = ['kind', 'lengthUnit', 'units', 'offset', 'hydrostatic', 'value'];

// The most rows the page writes.
export const maxRows = wasm.table_max_rows();

// The words after `atmtable` for the same table: what the page shows as its
// command and passes, word for word, to atmtable's own reading of them.
// A setting the export does not have is a TypeError; a value of one is a
// word that atmtable reads, and refuses in its own words.
function commandWords(settings) {
  for (const key of Object.keys(settings)) {
    if (!settingNames.includes(key)) throw unknown('atmtable', 'setting', key, settingNames);
  }
  const { kind, lengthUnit, units, offset, hydrostatic, value } = settings;
  const words = ['-f', 'csv', '-q', 'all'];
  if (kind !== 'geometric') words.push(`--${kind}`);
  if (kind === 'geometric' || kind === 'geopotential') words.push('--in', lengthUnit);
  if (units !== 'si') words.push('-u', units);
  if (offset !== 0) words.push('--offset', String(offset));
  if (hydrostatic) words.push('--hydrostatic');
  words.push(value);
  return words.map(String);
}

// The words into the module's text block, each ended by a NUL (nothing
// written when they do not fit): their length in bytes and their number,
// which the module checks (a word holding a NUL would pass atmtable words
// of its own) and refuses in its own words.
function writeWords(words) {
  const bytes = encoder.encode(words.map((w) => `${w}\0`).join(''));
  if (bytes.length <= wasm.text_block_capacity()) {
    new Uint8Array(wasm.memory.buffer, wasm.text_block(), bytes.length).set(bytes);
  }
  return [bytes.length, words.length];
}

// The arguments atmtable takes for the same table.
// A word with a blank is shown in quotes, as a shell takes it.
export function commandLine(settings) {
  return ['atmtable', ...commandWords(settings)].map((w) => (w.includes(' ') ? `'${w}'` : w)).join(' ');
}

// The table's bytes, or { error }: atmtable's own message for what it
// refuses (with the settings' words as the command shows them).
//   kind: geometric, geopotential, pressure, density; lengthUnit: the
//   symbol of a length unit of airdata's table (m, km, ft, FL, mi: --in);
//   units: si, us, aviation; offset: K; hydrostatic: true for the offset
//   day's pressure from sea level (atmtable's --hydrostatic), else held at
//   the standard's; value: a number or FROM:TO:STEP.
export function tableCsv(settings) {
  const words = commandWords(settings);
  const outcome = wasm.table_csv_words(...writeWords(words));
  if (outcome !== 0) return { error: cString(wasm.table_message()) };
  // A copy: the module's memory is reused by the next call.
  return { bytes: new Uint8Array(wasm.memory.buffer, wasm.table_output(), wasm.table_output_size()).slice() };
}

// What atmtable says of the command `words` (after "atmtable"): its
// message refusing a word or a row, "" when it would print its table.
export function commandMessage(words) {
  return cString(wasm.command_message(...writeWords(words.map(String))));
}

// The dimension of the standard's quantity i as atmtable's columns have it
// (-1 for none), and the unit a system ("si", "us", "aviation") shows a
// dimension in.
export const quantityDimension = (i) => wasm.quantity_dimension(i);
const systemCodes = new Map();
function systemCode(system) {
  if (!systemCodes.has(system)) {
    const bytes = encoder.encode(system);
    let code = -1;
    if (bytes.length <= wasm.text_block_capacity()) {
      new Uint8Array(wasm.memory.buffer, wasm.text_block(), bytes.length).set(bytes);
      code = wasm.system_code(bytes.length);
    }
    systemCodes.set(system, code);
  }
  return systemCodes.get(system);
}
export function systemUnit(system, dimension) {
  const code = systemCode(String(system));
  if (code < 0) throw unknown('atmtable', 'unit system', system);
  return units[wasm.system_unit(code, dimension)];
}

// `x` to `digits` significant digits as atmtable's text tables write it
// (printf's %g): "11000", "0.000123457", "1.23457e+06".
export function numberText(x, digits) {
  return cString(wasm.number_text(number('numberText', 'x', x), number('numberText', 'digits', digits)));
}

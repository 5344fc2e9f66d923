// The CSV download: atmtable's own table code (compiled in) writes the
// bytes, so the file is what `atmtable -f csv -q all` prints for the same
// arguments, which the page shows beside the button.
import { wasm, cString } from './wasm.js';
import { units } from './unit_table.js';

const systems = ['si', 'us', 'aviation'];
const encoder = new TextEncoder();

// The most rows the page writes.
export const maxRows = wasm.table_max_rows();

// The words after `atmtable` for the same table: what the page shows as its
// command and passes, word for word, to atmtable's own reading of them.
function commandWords({ kind, lengthUnit, units, offset, value }) {
  const words = ['-f', 'csv', '-q', 'all'];
  if (kind !== 'geometric') words.push(`--${kind}`);
  if (kind === 'geometric' || kind === 'geopotential') words.push('--in', lengthUnit);
  if (units !== 'si') words.push('-u', units);
  if (offset !== 0) words.push('--offset', String(offset));
  words.push(value);
  return words;
}

// The arguments atmtable takes for the same table.
export function commandLine(settings) {
  return ['atmtable', ...commandWords(settings)].join(' ');
}

// The table's bytes, or { error }: atmtable's own message for what it
// refuses (with the settings' words as the command shows them).
//   kind: geometric, geopotential, pressure, density; lengthUnit: the
//   symbol of a length unit of airdata's table (m, km, ft, FL, mi: --in);
//   units: si, us, aviation; offset: K; value: a number or FROM:TO:STEP.
export function tableCsv(settings) {
  const bytes = encoder.encode(commandWords(settings).map((w) => `${w}\0`).join(''));
  if (bytes.length > wasm.text_block_capacity()) return { error: 'the range is too long a text' };
  new Uint8Array(wasm.memory.buffer, wasm.text_block(), bytes.length).set(bytes);
  const outcome = wasm.table_csv_words(bytes.length);
  if (outcome !== 0) return { error: cString(wasm.table_message()) };
  // A copy: the module's memory is reused by the next call.
  return { bytes: new Uint8Array(wasm.memory.buffer, wasm.table_output(), wasm.table_output_size()).slice() };
}

// The dimension of the standard's quantity i as atmtable's columns have it
// (-1 for none), and the unit a system ("si", "us", "aviation") shows a
// dimension in.
export const quantityDimension = (i) => wasm.quantity_dimension(i);
export const systemUnit = (system, dimension) => units[wasm.system_unit(systems.indexOf(system), dimension)];

// A State from the module's block of doubles (its status code, then the
// quantities in the library's order), as every call that gives one leaves it.
import { wasm, doubles } from './wasm.js';
import { statusNames } from './catalogue.js';

const statuses = statusNames('ussa76Status');

const blockSize = wasm.state_block_size();
let block = doubles(wasm.state_block(), blockSize);

// One State as an object, written out as a literal: the engine then makes
// every result with one shape in one step, several times faster than adding
// the properties one by one. ussa76.js checks its names against the library's.
export function readState() {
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
// The names readState gives, for ussa76.js to check against the library's.
export const stateNames = Object.keys(readState()).slice(1);


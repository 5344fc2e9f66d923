// Numbers as the page shows them.
import { atmtable } from 'atmcalc';

// `x` to `digits` significant digits as atmtable's text tables write it
// (printf's %g, from the module). An undefined value (NaN) is a dash, an
// infinite one its sign.
export function formatNumber(x, digits) {
  if (Number.isNaN(x)) return '—';
  if (!Number.isFinite(x)) return x > 0 ? '∞' : '−∞';
  if (x === 0) return '0';  // -0 too
  return atmtable.numberText(x, digits);
}

// The shortest digits that read back as the same double (JavaScript's own
// conversion), for data attributes and links.
export function shortest(x) {
  return String(x);
}

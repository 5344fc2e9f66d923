// Numbers as the page shows them.

// `x` to `digits` significant digits as printf's %g (and atmtable's text
// tables) write it: plain digits for moderate exponents, exponent form
// otherwise, no trailing zeros.
// An undefined value (NaN) is a dash.
export function formatNumber(x, digits) {
  if (Number.isNaN(x)) return '—';
  if (!Number.isFinite(x)) return x > 0 ? '∞' : '−∞';
  if (x === 0) return '0';
  const exponentForm = x.toExponential(digits - 1);
  const exponent = Number(exponentForm.slice(exponentForm.indexOf('e') + 1));
  let text;
  if (exponent < -4 || exponent >= digits) {
    const [mantissa, power] = exponentForm.split('e');
    // The exponent as printf and atmtable's text tables write it: a sign
    // and at least two digits.
    const sign = power.startsWith('-') ? '-' : '+';
    text = `${trimZeros(mantissa)}e${sign}${power.replace(/^[+-]/, '').padStart(2, '0')}`;
  } else {
    text = trimZeros(x.toFixed(Math.max(0, digits - 1 - exponent)));
  }
  return text;
}

function trimZeros(text) {
  return text.includes('.') ? text.replace(/\.?0+$/, '') : text;
}

// The shortest digits that read back as the same double (JavaScript's own
// conversion), for data attributes and links.
export function shortest(x) {
  return String(x);
}

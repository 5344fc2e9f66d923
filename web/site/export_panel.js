// The export panel: a range of altitudes as a CSV file, written by
// atmtable's table code, with the atmtable command that prints the same.
import { parseDecimal, splitUnit } from './format.js';
import { atmtable, unitTable } from 'atmcalc';

const { Dimension, findUnit, spellings } = unitTable;
const { commandLine, tableCsv } = atmtable;

export const exportNames = ['export-from', 'export-to', 'export-step', 'export-unit'];

// `settings()` gives the page's { kind, units, offset } (offset null when
// the page's own input is wrong).
export function createExportPanel(form, settings) {
  const command = form.querySelector('#export-command');
  const errorBox = form.querySelector('#export-error');

  // The request, or a message saying what is wrong.
  function request() {
    const { kind, units, offset } = settings();
    // Each end may carry a unit, as atmtable's ranges do ("35000ft"); one
    // for all three, which then stands in for the unit chosen beside them.
    const parts = ['export-from', 'export-to', 'export-step'].map((n) => splitUnit(form.elements[n].value));
    if (parts.some((p) => p === null || !Number.isFinite(parseDecimal(p.number)))) {
      return { error: 'FROM, TO and STEP must be numbers, each with an optional unit of length.' };
    }
    let lengthUnit = form.elements['export-unit'].value;
    const typed = [...new Set(parts.filter((p) => p.unit !== '').map((p) => p.unit))];
    const found = typed.map((spelling) => findUnit(spelling, Dimension.length).unit);
    if (found.some((u) => !u)) {
      return { error: `Unknown unit for the range; allowed: ${spellings(Dimension.length)}.` };
    }
    if (new Set(found.map((u) => u.symbol)).size > 1) {
      return { error: 'FROM, TO and STEP are in different units; allowed: one unit for the range.' };
    }
    if (found.length === 1) lengthUnit = found[0].symbol;
    if (offset === null) return { error: 'The ISA offset above is not a number.' };
    // A flight level is a pressure altitude: geopotential, as atmtable reads FL.
    const altitudeKind = lengthUnit === 'FL' ? 'geopotential' : kind;
    return { kind: altitudeKind, lengthUnit, units, offset, value: parts.map((p) => p.number.trim()).join(':') };
  }

  function problem(text) {
    errorBox.textContent = text;
    errorBox.hidden = text === '';
  }

  function download(bytes) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'text/csv' }));
    link.download = 'atmtable.csv';
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  form.addEventListener('submit', (e) => {
    e.preventDefault();
    const r = request();
    if (r.error) return problem(r.error);
    const table = tableCsv(r);
    if (table.error) return problem(`No table: ${table.error}.`);
    problem('');
    download(table.bytes);
  });

  return {
    update() {
      const r = request();
      command.textContent = r.error ? '—' : commandLine(r);
      problem(r.error ?? '');
    },
  };
}

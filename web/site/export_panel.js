// The export panel: a range of altitudes as a CSV file, written by
// atmtable's table code in a worker (a long table does not freeze the
// page), with the atmtable command that prints the same. FROM, TO and STEP
// read through the library's grammar.
import { airdata, atmtable } from 'atmcalc';

export const exportNames = ['export-from', 'export-to', 'export-step', 'export-unit'];

const { isOk } = airdata;
const { commandLine } = atmtable;
const ends = [['export-from', 'FROM'], ['export-to', 'TO'], ['export-step', 'STEP']];

// `settings()` gives the page's { kind, units, offset } (offset null when
// the page's own input is wrong).
export function createExportPanel(form, settings) {
  const command = form.querySelector('#export-command');
  const errorBox = form.querySelector('#export-error');
  const button = form.querySelector('#export');
  const worker = new Worker(new URL('export_worker.js', import.meta.url), { type: 'module' });

  // The request, or a message saying what is wrong.
  function request() {
    const { kind, units, offset } = settings();
    // Each end may carry a unit, as atmtable's ranges do ("35000ft"); one
    // for all three, which then stands in for the unit chosen beside them.
    const bare = form.elements['export-unit'].value;
    const read = ends.map(([name]) => airdata.readQuantity(form.elements[name].value, 'length', bare));
    const wrong = read.findIndex((r) => !isOk(r));
    if (wrong >= 0) {
      return { error: `${ends[wrong][1]} “${form.elements[ends[wrong][0]].value.trim()}”: ` +
        `${read[wrong].status}; allowed: ${read[wrong].message}.` };
    }
    const typed = [...new Set(read.filter((r) => !r.bare).map((r) => r.unit))];
    if (typed.length > 1) {
      return { error: 'FROM, TO and STEP are in different units; allowed: one unit for the range.' };
    }
    const lengthUnit = typed.length === 1 ? typed[0] : bare;
    if (offset === null) return { error: 'The ISA offset above is refused (see there).' };
    // A flight level is a pressure altitude: geopotential, as atmtable reads FL.
    const altitudeKind = lengthUnit === 'FL' ? 'geopotential' : kind;
    return { kind: altitudeKind, lengthUnit, units, offset, value: read.map((r) => r.number).join(':') };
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

  worker.addEventListener('message', ({ data }) => {
    button.disabled = false;
    form.removeAttribute('aria-busy');
    if (data.error) return problem(`No table: ${data.error}.`);
    problem('');
    download(data.bytes);
  });

  form.addEventListener('submit', (e) => {
    e.preventDefault();
    const r = request();
    if (r.error) return problem(r.error);
    button.disabled = true;
    form.setAttribute('aria-busy', 'true');
    worker.postMessage(r);
  });

  return {
    update() {
      const r = request();
      command.textContent = r.error ? '—' : commandLine(r);
      problem(r.error ?? '');
    },
  };
}

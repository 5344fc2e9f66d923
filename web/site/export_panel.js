// The export panel: a range of altitudes as a CSV file, written by
// atmtable's table code in a worker (a long table does not freeze the
// page), with the atmtable command that prints the same. The range goes as
// typed into the words of that command, and atmtable's own reading of them
// (units on its ends, flight levels, every refusal) is the page's.
import { atmtable } from 'atmcalc';

export const exportNames = ['export-from', 'export-to', 'export-step', 'export-unit'];

const { commandLine } = atmtable;
const ends = ['export-from', 'export-to', 'export-step'];

// `settings()` gives the page's { kind, units, offset, hydrostatic } (offset null when
// the page's own input is wrong).
export function createExportPanel(form, settings) {
  const command = form.querySelector('#export-command');
  const errorBox = form.querySelector('#export-error');
  const button = form.querySelector('#export');
  const worker = new Worker(new URL('export_worker.js', import.meta.url), { type: 'module' });

  // The table's settings, or a message saying what is wrong.
  function request() {
    const { kind, units, offset, hydrostatic } = settings();
    if (offset === null) return { error: 'The ISA offset above is refused (see there).' };
    const value = ends.map((name) => form.elements[name].value.trim()).join(':');
    return { kind, lengthUnit: form.elements['export-unit'].value, units, offset, hydrostatic, value };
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

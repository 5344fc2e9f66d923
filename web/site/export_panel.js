// The export panel: a range of altitudes as a CSV file, written by
// atmtable's table code, with the atmtable command that prints the same.
import { parseDecimal } from './format.js';
import { commandLine, tableCsv } from './table_export.js';

export const exportNames = ['export-from', 'export-to', 'export-step', 'export-unit'];

// `settings()` gives the page's { kind, units, offset } (offset null when
// the page's own input is wrong).
export function createExportPanel(form, settings) {
  const command = form.querySelector('#export-command');
  const errorBox = form.querySelector('#export-error');

  // The request, or a message saying what is wrong.
  function request() {
    const { kind, units, offset } = settings();
    const ends = ['export-from', 'export-to', 'export-step'].map((n) => form.elements[n].value.trim());
    if (ends.some((t) => !Number.isFinite(parseDecimal(t)))) {
      return { error: 'FROM, TO and STEP must be numbers.' };
    }
    if (offset === null) return { error: 'The ISA offset above is not a number.' };
    return {
      kind,
      lengthUnit: form.elements['export-unit'].value,
      units,
      offset,
      value: ends.join(':'),
    };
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

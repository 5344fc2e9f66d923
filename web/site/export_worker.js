// The export's worker: atmtable's table code writes the table here, off the
// page's thread, so a long table does not freeze the page. A module worker
// takes no import map: it imports the package by its path.
import { atmtable } from './atmcalc/index.js';

self.addEventListener('message', ({ data }) => {
  const table = atmtable.tableCsv(data);
  if (table.bytes) self.postMessage(table, [table.bytes.buffer]);
  else self.postMessage(table);
});

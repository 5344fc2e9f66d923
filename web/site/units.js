// The page's unit systems: how each quantity is shown, and how a typed
// value's unit is read. Units other than the library's own SI and US
// customary ones come from airdata's table.
import ussa76 from './ussa76.js';
import { wasm } from './wasm.js';
import { Dimension, findUnit, fromSi, prettyUnit as prettySymbol, spellings, units } from './unit_table.js';

// A unit's name as the page shows it: powers raised, degrees with their sign.
export function prettyUnit(unit) {
  return prettySymbol(unit).replace(/\bR\b/, '°R');
}

const scale = (factor) => (x) => x * factor;
const identity = (x) => x;
const systems = ['si', 'us', 'aviation'];

// For a unit system ("si", "us", "aviation"), per quantity short name:
// { unit, fromSi(x) } with x in SI. US customary is the library's own view
// of every quantity; aviation shows each quantity whose dimension the units
// table has in atmtable's aviation unit of it (ft, °C, hPa, kg/m³, kt), the
// rest in SI, as atmtable -u aviation does.
export function displayUnits(system) {
  const shown = {};
  ussa76.quantities.forEach((q, i) => {
    const dimension = wasm.quantity_dimension(i);
    if (system === 'us') {
      shown[q.name] = { unit: prettyUnit(q.usUnit), fromSi: scale(q.usPerSi) };
    } else if (system === 'aviation' && dimension >= 0) {
      const unit = units[wasm.system_unit(systems.indexOf(system), dimension)];
      shown[q.name] = { unit: prettyUnit(unit.symbol), fromSi: (x) => fromSi(unit, x) };
    } else {
      shown[q.name] = { unit: prettyUnit(q.siUnit), fromSi: identity };
    }
  });
  return shown;
}

export { Dimension, findUnit, spellings };

// The page's unit systems: how each quantity is shown, and how a typed
// value's unit is read. Units other than the library's own SI and US
// customary ones come from airdata's table.
import { atmtable, ussa76, unitTable } from 'atmcalc';

const { fromSi } = unitTable;

// A unit's symbol as the page shows it: degrees with their sign ("degC" as
// °C, the library's "R" of Rankine as °R), powers raised (kg/m³).
const degrees = { degC: '°C', degF: '°F', degR: '°R', R: '°R' };
export function prettyUnit(symbol) {
  const raised = symbol.replaceAll('^2', '²').replaceAll('^3', '³');
  return degrees[raised] ?? raised.replaceAll(' R)', ' °R)');
}

const scale = (factor) => (x) => x * factor;
const identity = (x) => x;

// For a unit system ("si", "us", "aviation"), per quantity short name:
// { unit, fromSi(x) } with x in SI. US customary is the library's own view
// of every quantity; aviation shows each quantity whose dimension the units
// table has in atmtable's aviation unit of it (ft, °C, hPa, kg/m³, kt), the
// rest in SI, as atmtable -u aviation does.
export function displayUnits(system) {
  const shown = {};
  ussa76.quantities.forEach((q, i) => {
    const dimension = atmtable.quantityDimension(i);
    if (system === 'us') {
      shown[q.name] = { unit: prettyUnit(q.usUnit), fromSi: scale(q.usPerSi) };
    } else if (system === 'aviation' && dimension >= 0) {
      const unit = atmtable.systemUnit(system, dimension);
      shown[q.name] = { unit: prettyUnit(unit.symbol), fromSi: (x) => fromSi(unit, x) };
    } else {
      shown[q.name] = { unit: prettyUnit(q.siUnit), fromSi: identity };
    }
  });
  return shown;
}


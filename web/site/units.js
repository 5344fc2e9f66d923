// The page's unit systems: how each quantity is shown, and how a typed
// value's unit is read. Units other than the library's own SI and US
// customary ones come from airdata's table.
import ussa76 from './ussa76.js';
import { Dimension, findUnit, fromSi, prettyUnit as prettySymbol, spellings, unitBySymbol } from './unit_table.js';

// A unit's name as the page shows it: powers raised, degrees with their sign.
export function prettyUnit(unit) {
  return prettySymbol(unit).replace(/\bR\b/, '°R');
}

const scale = (factor) => (x) => x * factor;
const identity = (x) => x;

// Aviation: altitudes and heights in feet, temperatures in °C, pressure in
// hPa, speeds in knots, density in kg/m³, the rest in SI.
const aviationSymbols = { Z: 'ft', H: 'ft', Hp: 'ft', T: 'degC', TM: 'degC', p: 'hPa', V: 'kt', a: 'kt' };

// For a unit system ("si", "us", "aviation"), per quantity short name:
// { unit, fromSi(x) } with x in SI.
export function displayUnits(system) {
  const shown = {};
  for (const q of ussa76.quantities) {
    const symbol = system === 'aviation' ? aviationSymbols[q.name] : undefined;
    if (system === 'us') {
      shown[q.name] = { unit: prettyUnit(q.usUnit), fromSi: scale(q.usPerSi) };
    } else if (symbol) {
      const unit = unitBySymbol(symbol);
      shown[q.name] = { unit: prettyUnit(symbol), fromSi: (x) => fromSi(unit, x) };
    } else {
      shown[q.name] = { unit: prettyUnit(q.siUnit), fromSi: identity };
    }
  }
  return shown;
}

// The units of a dimension in a system, for the air-data panel's fields.
export function systemUnit(system, dimension) {
  const bySystem = {
    si: ['m/s', 'Pa', 'K', 'm', 'kg/m^3'],
    us: ['ft/s', 'lbf/ft^2', 'degR', 'ft', 'slug/ft^3'],
    aviation: ['kt', 'hPa', 'degC', 'ft', 'kg/m^3'],
  };
  return unitBySymbol((bySystem[system] ?? bySystem.si)[dimension]);
}

export { Dimension, findUnit, spellings };

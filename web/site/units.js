// The page's unit systems: how each quantity is shown, and the units an
// altitude may be typed in.
import ussa76 from './ussa76.js';

// Exact definitions: the international foot, the hectopascal, the knot.
const metresPerFoot = 0.3048;
const pascalsPerHectopascal = 100;
const metresPerSecondPerKnot = 1852 / 3600;
const kelvinAtZeroCelsius = 273.15;

// The library's ASCII unit names with their powers raised: "kg/m^3" → "kg/m³".
export function prettyUnit(unit) {
  return unit.replace(/\^2/g, '²').replace(/\^3/g, '³').replace(/\bR\b/, '°R');
}

const scale = (factor) => (x) => x * factor;
const identity = (x) => x;

// Aviation: altitudes and lengths in feet, temperatures in °C, pressure in
// hPa, speeds in knots, the rest in SI.
const aviation = {
  Z: ['ft', scale(1 / metresPerFoot)],
  H: ['ft', scale(1 / metresPerFoot)],
  Hp: ['ft', scale(1 / metresPerFoot)],
  T: ['°C', (k) => k - kelvinAtZeroCelsius],
  TM: ['°C', (k) => k - kelvinAtZeroCelsius],
  p: ['hPa', scale(1 / pascalsPerHectopascal)],
  V: ['kt', scale(1 / metresPerSecondPerKnot)],
  a: ['kt', scale(1 / metresPerSecondPerKnot)],
};

// For a unit system, per quantity short name: { unit, fromSi(x) }.
export function displayUnits(system) {
  const units = {};
  for (const q of ussa76.quantities) {
    if (system === 'us') {
      units[q.name] = { unit: prettyUnit(q.usUnit), fromSi: scale(q.usPerSi) };
    } else if (system === 'aviation' && aviation[q.name]) {
      const [unit, fromSi] = aviation[q.name];
      units[q.name] = { unit, fromSi };
    } else {
      units[q.name] = { unit: prettyUnit(q.siUnit), fromSi: identity };
    }
  }
  return units;
}

// The units an altitude is typed in: metres in each. A flight level is
// hundreds of feet of pressure altitude, which the standard gives as
// geopotential altitude.
export const altitudeUnits = {
  m: { metres: 1 },
  km: { metres: 1000 },
  ft: { metres: metresPerFoot },
  FL: { metres: 100 * metresPerFoot, geopotential: true },
};

// The spellings of altitude units a typed value may carry.
const altitudeSpellings = {
  m: 'm', metre: 'm', metres: 'm', meter: 'm', meters: 'm',
  km: 'km',
  ft: 'ft', feet: 'ft', foot: 'ft',
  fl: 'FL',
};
export function altitudeUnitOf(suffix) {
  return altitudeSpellings[suffix.toLowerCase()] ?? null;
}

// The air-data panel, in the units pilots use (kt, ft, hPa, °C; any unit of
// airdata's table may be typed): the four airspeeds at the page's altitude
// and offset, what an altimeter set to QNH reads there, and the density
// altitude of an airfield from its elevation, QNH, OAT and dew point.
import { airdata, unitTable } from 'atmcalc';
import { formatNumber, parseDecimal, shortest, splitUnit } from './format.js';
import { prettyUnit } from './units.js';

const { Dimension, findUnit, fromSi, spellings, toSi, unitBySymbol } = unitTable;

export const fieldNames = ['speed', 'speed-kind', 'qnh', 'elevation', 'oat', 'dewpoint'];

const kt = unitBySymbol('kt');
const ft = unitBySymbol('ft');
const hPa = unitBySymbol('hPa');
const degC = unitBySymbol('degC');
const kgPerM3 = unitBySymbol('kg/m^3');

class PanelError extends Error {}

// A typed value in SI: a number in `bare` unit, or one with its own unit of
// `dimension`. `what` names the field in messages.
function read(element, dimension, bare, what) {
  const text = element.value;
  const parts = splitUnit(text);
  let unit = bare;
  if (parts && parts.unit !== '') {
    unit = findUnit(parts.unit, dimension).unit;
    if (!unit) {
      throw new PanelError(`Unknown unit “${parts.unit}” for the ${what}; allowed: ` +
        `${spellings(dimension)}.`);
    }
  }
  const number = parts ? parseDecimal(parts.number) : NaN;
  if (!Number.isFinite(number)) {
    throw new PanelError(`The ${what} “${text.trim()}” is not a number; allowed: a number, ` +
      `in ${prettyUnit(bare.symbol)} or with a unit of ${spellings(dimension)}.`);
  }
  return toSi(unit, number);
}

// One output row: data-quantity names it, data-si holds its SI value.
function show(table, name, si, unit, digits) {
  const row = table.querySelector(`tr[data-quantity="${name}"]`);
  row.dataset.si = Number.isNaN(si) ? '' : shortest(si);
  row.querySelector('.value').textContent = formatNumber(unit ? fromSi(unit, si) : si, digits);
}

function clear(table) {
  for (const row of table.querySelectorAll('tr[data-quantity]')) {
    row.dataset.si = '';
    row.querySelector('.value').textContent = '—';
  }
}

const speedDigits = 5;

export function createAirdataPanel(form) {
  const errorBox = form.querySelector('#airdata-error');
  const speedTable = form.querySelector('#airspeeds');
  const fieldTable = form.querySelector('#density-altitude');
  const indicated = form.querySelector('tr[data-quantity="indicated"]');

  function problem(messages) {
    errorBox.textContent = messages.join(' ');
    errorBox.hidden = messages.length === 0;
  }

  // The airspeeds at the page's state (null when it has none).
  function speedsAt(state, messages) {
    clear(speedTable);
    if (!state) return;
    const kind = form.elements['speed-kind'].value;
    let speed;
    try {
      speed = kind === 'mach' ? parseDecimal(form.elements.speed.value)
        : read(form.elements.speed, Dimension.speed, kt, 'airspeed');
      if (!Number.isFinite(speed)) throw new PanelError('The Mach number is not a number.');
    } catch (e) {
      if (!(e instanceof PanelError)) throw e;
      messages.push(e.message);
      return;
    }
    const s = airdata.airspeeds({ pressure: state.p, temperature: state.T, [kind]: speed });
    if (s.status !== 'ok') {
      messages.push(`No airspeeds here (${s.status}); allowed: a speed of zero or more, at ` +
        `most Mach ${airdata.maxMach}, below 86 km.`);
      return;
    }
    show(speedTable, 'cas', s.cas, kt, speedDigits);
    show(speedTable, 'eas', s.eas, kt, speedDigits);
    show(speedTable, 'tas', s.tas, kt, speedDigits);
    show(speedTable, 'mach', s.mach, null, 4);
    show(speedTable, 'impact_pressure', s.impact_pressure, hPa, speedDigits);
    show(speedTable, 'dynamic_pressure', s.dynamic_pressure, hPa, speedDigits);
  }

  // The airfield: pressure altitude from its elevation read on an altimeter
  // set to QNH, the static pressure there, the air's density at OAT (and dew
  // point), and the density altitude.
  function field(state, messages) {
    clear(fieldTable);
    let qnh;
    try {
      qnh = read(form.elements.qnh, Dimension.pressure, hPa, 'altimeter setting');
      if (state) {
        const reads = airdata.indicatedAltitude({ pressure: state.p, altimeter_setting: qnh });
        if (reads.status === 'ok') show(fieldTable, 'indicated', reads.indicated_altitude, ft, 6);
      }
      const elevation = read(form.elements.elevation, Dimension.length, ft, 'elevation');
      const oat = read(form.elements.oat, Dimension.temperature, degC, 'OAT');
      const dewText = form.elements.dewpoint.value.trim();
      const dewPoint = dewText === '' ? undefined
        : read(form.elements.dewpoint, Dimension.temperature, degC, 'dew point');
      const pa = airdata.pressureAltitudeFromIndicated({ indicated_altitude: elevation, altimeter_setting: qnh });
      if (pa.status !== 'ok') throw new PanelError(`No pressure altitude for this elevation and QNH (${pa.status}).`);
      const p = airdata.standardPressure(pa.pressure_altitude).pressure;
      const da = airdata.densityAltitude({ pressure: p, temperature: oat, dew_point: dewPoint });
      show(fieldTable, 'pressure_altitude', pa.pressure_altitude, ft, 6);
      show(fieldTable, 'station_pressure', p, hPa, 6);
      if (da.status !== 'ok') {
        throw new PanelError(`No density altitude for this OAT and dew point (${da.status}); ` +
          'allowed: a dew point at or below the OAT, air below 86 km.');
      }
      show(fieldTable, 'density', da.density, kgPerM3, 6);
      show(fieldTable, 'density_altitude', da.density_altitude, ft, 6);
    } catch (e) {
      if (!(e instanceof PanelError)) throw e;
      messages.push(e.message);
    }
    indicated.hidden = !state;
  }

  return {
    update(state) {
      const messages = [];
      speedsAt(state, messages);
      field(state, messages);
      problem(messages);
    },
  };
}

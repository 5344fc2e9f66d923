// The air-data panel, in the units pilots use (kt, ft, hPa, °C; any unit of
// airdata's table may be typed): the four airspeeds at the page's altitude
// and offset (or at an OAT typed for them), what an altimeter set to QNH
// reads there, and the density altitude of an airfield from its elevation,
// QNH, OAT and dewpoint; and on the day of that airfield's temperature the
// true altitude of an indicated altitude beside ICAO's cold-temperature
// correction of it. Every field reads through the library's grammar,
// a bare QNH, OAT or dewpoint is checked for plausibility by the library,
// and the numbers show to the page's Digits.
import { airdata, ussa76, unitTable } from 'atmcalc';
import { formatNumber, shortest } from './format.js';
import { FieldError, mark, readField, refusal } from './fields.js';

export const fieldNames = ['speed', 'speed-kind', 'speed-oat', 'qnh', 'elevation', 'oat', 'dewpoint',
  'indicated-altitude'];

const { fromSi, unitBySymbol } = unitTable;
const { isOk } = airdata;
const kt = unitBySymbol('kt');
const ft = unitBySymbol('ft');
const hPa = unitBySymbol('hPa');
const kgPerM3 = unitBySymbol('kg/m^3');
const kelvin = unitBySymbol('K');

class PanelError extends Error {}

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

// `digits()` gives the page's Digits.
export function createAirdataPanel(form, digits) {
  const errorBox = form.querySelector('#airdata-error');
  const speedTable = form.querySelector('#airspeeds');
  const fieldTable = form.querySelector('#density-altitude');
  const indicated = form.querySelector('tr[data-quantity="indicated"]');
  const indicatedWhich = form.querySelector('#indicated-which');
  const speedKind = form.elements['speed-kind'];
  let speeds = null;  // the last airspeeds shown, for a switch of the given one

  function problem(messages) {
    errorBox.textContent = messages.join(' ');
    errorBox.hidden = messages.length === 0;
  }

  // The typed speed, m/s, or a Mach number: "M0.8" is a Mach number
  // whichever speed the select names (and the select follows it).
  function readSpeed() {
    const element = form.elements.speed;
    const read = airdata.readAirspeed(element.value, speedKind.value, kt.symbol);
    if (read.speed !== speedKind.value) speedKind.value = read.speed;
    const wrong = isOk(read) ? '' : refusal(`The airspeed “${element.value.trim()}”`, read.status, read.message);
    mark(element, wrong);
    if (wrong !== '') throw new FieldError(wrong);
    return read.value;
  }

  // Switching the speed given shows the same speed as the new one: Mach 0.8
  // becomes its CAS.
  speedKind.addEventListener('change', () => {
    if (!speeds) return;
    const kind = speedKind.value;
    const value = kind === 'mach' ? speeds.mach : fromSi(kt, speeds[kind]);
    form.elements.speed.value = formatNumber(value, digits());
  });

  // The airspeeds at the page's state (null when it has none), in the air
  // at the OAT typed for them or else the state's own temperature.
  function speedsAt(state, messages) {
    clear(speedTable);
    speeds = null;
    if (!state) return;
    let speed;
    let temperature = state.T;
    try {
      speed = readSpeed();
      const oat = form.elements['speed-oat'];
      mark(oat, '');
      if (oat.value.trim() !== '') {
        temperature = readField(oat, 'temperature', 'degC', 'The OAT', 'air_temperature').value;
      }
    } catch (e) {
      if (!(e instanceof FieldError)) throw e;
      messages.push(e.message);
      return;
    }
    const s = airdata.airspeeds({ pressure: state.p, temperature, [speedKind.value]: speed });
    if (!isOk(s)) {
      messages.push(refusal('No airspeeds here', s.status));
      return;
    }
    speeds = s;
    const n = digits();
    show(speedTable, 'cas', s.cas, kt, n);
    show(speedTable, 'eas', s.eas, kt, n);
    show(speedTable, 'tas', s.tas, kt, n);
    show(speedTable, 'mach', s.mach, null, n);
    show(speedTable, 'impact_pressure', s.impactPressure, hPa, n);
    show(speedTable, 'dynamic_pressure', s.dynamicPressure, hPa, n);
  }

  // On the day of the airfield's temperature (its ISA deviation there, the
  // offset at every altitude; the pressure pinned at the airfield by QNH),
  // the true altitude of the indicated altitude typed, and ICAO's
  // correction of its height above the airfield for that temperature.
  function trueAltitude(qnh, elevation, oat, messages) {
    const n = digits();
    const airfield = { aerodromeTemperature: oat, aerodromeElevation: elevation };
    const deviation = airdata.aerodromeDeviation(airfield);
    if (!isOk(deviation)) {
      messages.push(refusal('No day for this OAT and elevation', deviation.status));
      return;
    }
    show(fieldTable, 'aerodrome_deviation', deviation.deviation, kelvin, n);
    // Nothing typed asks for no true altitude.
    const typed = form.elements['indicated-altitude'];
    mark(typed, '');
    if (typed.value.trim() === '') return;
    let indicatedAltitude;
    try {
      indicatedAltitude = readField(typed, 'length', ft.symbol, 'The indicated altitude').value;
    } catch (e) {
      if (!(e instanceof FieldError)) throw e;
      messages.push(e.message);
      return;
    }
    const day = ussa76.Day.offset(deviation.deviation);
    const t = day.trueAltitude({ indicatedAltitude, altimeterSetting: qnh, stationElevation: elevation });
    if (isOk(t)) show(fieldTable, 'true_altitude', t.trueAltitude, ft, n);
    else messages.push(refusal('No true altitude for this indication', t.status));
    const c = airdata.coldTemperatureCorrection({ heightAboveAerodrome: indicatedAltitude - elevation, ...airfield });
    if (isOk(c)) {
      show(fieldTable, 'cold_temperature_correction', c.correction, ft, n);
      show(fieldTable, 'icao_altitude', indicatedAltitude - c.correction, ft, n);
    } else {
      messages.push(refusal('No ICAO correction for this indication', c.status));
    }
  }

  // The airfield: pressure altitude from its elevation read on an altimeter
  // set to QNH, the static pressure there, the air's density at OAT (and
  // dewpoint), and the density altitude.
  function field(state, messages) {
    clear(fieldTable);
    const n = digits();
    indicatedWhich.textContent = '';
    try {
      const qnh = readField(form.elements.qnh, 'pressure', hPa.symbol, 'The QNH', 'altimeter_setting').value;
      if (state) {
        const reads = airdata.indicatedAltitude({ pressure: state.p, altimeterSetting: qnh });
        if (isOk(reads)) show(fieldTable, 'indicated', reads.indicatedAltitude, ft, n);
        // Which altitude it reads at: the page's, by its static pressure.
        indicatedWhich.textContent = `(at the altitude above: ${formatNumber(fromSi(hPa, state.p), n)} hPa, ` +
          `pressure altitude ${formatNumber(fromSi(ft, state.H), n)} ft)`;
      }
      const elevation = readField(form.elements.elevation, 'length', ft.symbol, 'The elevation').value;
      const oat = readField(form.elements.oat, 'temperature', 'degC', 'The OAT', 'air_temperature').value;
      trueAltitude(qnh, elevation, oat, messages);
      const dew = form.elements.dewpoint;
      mark(dew, '');
      const dewpoint = dew.value.trim() === '' ? undefined
        : readField(dew, 'temperature', 'degC', 'The dewpoint', 'dewpoint').value;
      const pa = airdata.pressureAltitudeFromIndicated({ indicatedAltitude: elevation, altimeterSetting: qnh });
      if (!isOk(pa)) throw new PanelError(refusal('No pressure altitude for this elevation and QNH', pa.status));
      const p = airdata.standardPressure(pa.pressureAltitude).pressure;
      const da = airdata.densityAltitude({ pressure: p, temperature: oat, dewpoint });
      show(fieldTable, 'pressure_altitude', pa.pressureAltitude, ft, n);
      show(fieldTable, 'station_pressure', p, hPa, n);
      if (!isOk(da)) throw new PanelError(refusal('No density altitude for this OAT and dewpoint', da.status));
      show(fieldTable, 'density', da.density, kgPerM3, n);
      show(fieldTable, 'density_altitude', da.densityAltitude, ft, n);
    } catch (e) {
      if (!(e instanceof PanelError) && !(e instanceof FieldError)) throw e;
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

// The page: reads the form, asks the library, shows every quantity, keeps
// the inputs in the address and the profile's marker at the altitude.
import { airdata, atmtable, ussa76, unitTable } from 'atmcalc';
import { formatNumber, shortest } from './format.js';
import { displayUnits } from './units.js';
import { loadFromUrl, saveToUrl } from './url_state.js';
import { createProfile } from './profile.js';
import { createAirdataPanel, fieldNames } from './airdata_panel.js';
import { refusal } from './fields.js';
import { createExportPanel, exportNames } from './export_panel.js';

const { spellings, unitBySymbol } = unitTable;
const { isOk } = airdata;
const flightLevel = unitBySymbol('FL');
const { commandLine, commandMessage, tableCsv } = atmtable;

window.ussa76 = ussa76;
window.airdata = airdata;
window.atmtable = { tableCsv, commandLine };

const form = document.getElementById('inputs');
const airdataForm = document.getElementById('airdata-inputs');
const exportForm = document.getElementById('export-inputs');
const forms = [form, airdataForm, exportForm];
const errorBox = document.getElementById('error');
const resultsBody = document.querySelector('#results tbody');
const stateNames = ['altitude', 'altitude-unit', 'altitude-kind', 'offset', 'offset-pressure', 'units', 'digits',
  ...fieldNames,
  ...exportNames];

const defaultDigits = 6;
const maxDigits = 17;  // enough to tell any two doubles apart
for (let d = 1; d <= maxDigits; ++d) {
  form.elements.digits.add(new Option(String(d), String(d), false, d === defaultDigits));
}

// One row per quantity, made once; an update rewrites the cells' text.
const rows = ussa76.quantities.map((q) => {
  const row = resultsBody.insertRow();
  row.dataset.quantity = q.name;
  const head = document.createElement('th');
  head.scope = 'row';
  head.innerHTML = '<span class="symbol"></span> <span class="description"></span>';
  head.querySelector('.symbol').textContent = q.name;
  head.querySelector('.description').textContent = q.description;
  row.append(head);
  const value = row.insertCell();
  value.className = 'value';
  const unit = row.insertCell();
  unit.className = 'unit';
  return { q, row, value, unit };
});

// Whether the offset day's pressure is hydrostatic (from sea level through
// its temperatures), or held at the standard's (the default).
const hydrostatic = () => form.elements['offset-pressure'].value === 'hydrostatic';

// The hydrostatic day of the last offset asked for, built once per offset.
let day = null;
function hydrostaticDay(offset) {
  if (!day || day.offset !== offset) day = { offset, day: ussa76.Day.offset(offset, { hydrostatic: true }) };
  return day.day;
}

// The standard for a typed value in SI: an altitude, or a pressure or
// density whose altitude it is, on a day `offset` K off the standard (its
// pressure the standard's at each altitude), as atmtable's --pressure and
// --density with --offset answer it; or on the hydrostatic day of that
// offset, as atmtable's --hydrostatic answers it (null for a density, which
// that day refuses).
// A flight level is a pressure altitude: on the hydrostatic day its state
// is where that day has the standard's pressure of the level.
function stateFor(kind, si, offset, flightLevel = false) {
  if (hydrostatic()) {
    const d = hydrostaticDay(offset);
    switch (kind) {
      case 'geopotential':
        return flightLevel ? d.atPressure(ussa76.atGeopotential(si).p) : d.atGeopotential(si);
      case 'pressure': return d.atPressure(si);
      case 'density': return null;
      default: return d.atGeometric(si);
    }
  }
  switch (kind) {
    case 'geopotential': return ussa76.atGeopotential(si, offset);
    case 'pressure': return ussa76.fromPressure(si, offset);
    case 'density': return ussa76.fromDensity(si, offset);
    default: return ussa76.atGeometric(si, offset);
  }
}

class InputError extends Error {}

// A pressure or a density typed with its unit gives the standard's
// altitude of it.
const altitudeDimensions = ['pressure', 'density'];

// Whether the typed altitude is a flight level: the radio and the unit
// select then show that it is a pressure altitude, read as geopotential
// whichever the radio said.
function showFlightLevel(isFlightLevel) {
  const note = document.getElementById('flight-level-note');
  note.hidden = !isFlightLevel;
  form.querySelector('#geometric').disabled = isFlightLevel;
  form.querySelector('#altitude-kind-shown').textContent = isFlightLevel
    ? 'geopotential (a flight level is a pressure altitude)' : '';
}

// The typed value: what kind it is, in SI, and as typed.
function readAltitude() {
  const element = form.elements.altitude;
  const text = element.value;
  let kind = form.elements['altitude-kind'].value;
  let read = airdata.readQuantity(text, 'length', form.elements['altitude-unit'].value);
  const other = !isOk(read) && read.unit ? unitBySymbol(read.unit).dimension : null;
  if (altitudeDimensions.includes(other)) {
    read = airdata.readQuantity(text, other, null);
    kind = other;
  }
  if (!isOk(read)) {
    showFlightLevel(false);
    throw new InputError(refusal(`The altitude “${text.trim()}”`, read.status,
      `${read.message}; or a pressure in ${spellings('pressure')}, or a density in ${spellings('density')}`));
  }
  const unit = unitBySymbol(read.unit);
  const isFlightLevel = unit === flightLevel;
  if (isFlightLevel) kind = 'geopotential';  // pressure altitude, on the standard's scale
  showFlightLevel(isFlightLevel);
  return { kind, si: read.value, unit, flightLevel: isFlightLevel };
}

// The ISA offset in kelvin: a temperature difference, bare in K (27F is 15 K).
function readOffset() {
  const text = form.elements.offset.value;
  const read = airdata.readQuantity(text, 'temperature_difference', 'K');
  if (!isOk(read)) {
    throw new InputError(refusal(`The ISA offset “${text.trim()}”`, read.status, read.message));
  }
  return read.value;
}

// atmtable's words for the same value: the kind of it, the unit of a bare
// altitude, the offset, the text as typed.
function commandWords(typed, offset, text) {
  const kind = { geometric: ['--in', form.elements['altitude-unit'].value],
    geopotential: ['--geopotential', '--in', form.elements['altitude-unit'].value],
    pressure: ['--pressure'], density: ['--density'] }[typed.kind];
  return [...kind, ...(offset !== 0 ? ['--offset', String(offset)] : []),
    ...(hydrostatic() ? ['--hydrostatic'] : []), '--', text.trim()];
}

// The standard at the form's inputs, or an InputError that says what is
// allowed: a value the standard (or the offset's day) has no state for is
// refused with atmtable's own message for the same words.
function compute() {
  const typed = readAltitude();
  const offset = readOffset();
  const state = stateFor(typed.kind, typed.si, offset, typed.flightLevel);
  if (state && isOk(state)) return state;
  const said = commandMessage(commandWords(typed, offset, form.elements.altitude.value));
  throw new InputError(said !== '' || !state ? `${said}.` : `The altitude: ${state.status}.`);
}

function showError(message) {
  errorBox.textContent = message;
  errorBox.hidden = false;
  form.elements.altitude.setAttribute('aria-invalid', 'true');
}

function clearError() {
  errorBox.hidden = true;
  errorBox.textContent = '';
  form.elements.altitude.removeAttribute('aria-invalid');
}

function showState(state) {
  const units = displayUnits(form.elements.units.value);
  const digits = Number(form.elements.digits.value) || defaultDigits;
  for (const { q, row, value, unit } of rows) {
    const si = state ? state[q.name] : NaN;
    const shown = units[q.name];
    row.dataset.si = Number.isNaN(si) ? '' : shortest(si);
    value.textContent = formatNumber(shown.fromSi(si), digits);
    unit.textContent = shown.unit;
  }
}

const profile = createProfile(document.getElementById('profile'),
  document.getElementById('profile-readout'), {
    minAltitude: ussa76.minAltitude,
    maxAltitude: ussa76.maxAltitude,
    state: (z) => ussa76.atGeometric(z),
    units: () => displayUnits(form.elements.units.value),
    describe(z) {
      const s = ussa76.atGeometric(z);
      const units = displayUnits(form.elements.units.value);
      const part = (name) => `${name} ${formatNumber(units[name].fromSi(s[name]), 4)} ${units[name].unit}`;
      const altitude = units.Z.unit === 'm' ? `${formatNumber(z / 1000, 4)} km`
        : `${formatNumber(units.Z.fromSi(z), 5)} ${units.Z.unit}`;
      return `Z ${altitude}: ${part('T')}, ${part('p')}, ${part('rho').replace('rho', 'ρ')}`;
    },
  });

const panel = createAirdataPanel(airdataForm, () => Number(form.elements.digits.value) || defaultDigits);
const exporter = createExportPanel(exportForm, () => {
  let offset = null;
  try {
    offset = readOffset();
  } catch (e) {
    if (!(e instanceof InputError)) throw e;
  }
  return { kind: form.elements['altitude-kind'].value, units: form.elements.units.value, offset,
    hydrostatic: hydrostatic() };
});

function update() {
  saveToUrl(forms, stateNames);
  let state = null;
  try {
    state = compute();
    clearError();
  } catch (e) {
    if (!(e instanceof InputError)) throw e;
    showError(e.message);
  }
  showState(state);
  profile.setMarker(state ? state.Z : NaN);
  panel.update(state);
  exporter.update();
}

loadFromUrl(forms, stateNames);
for (const f of forms) {
  f.addEventListener('input', update);
  f.addEventListener('change', update);
}
form.addEventListener('submit', (e) => e.preventDefault());
airdataForm.addEventListener('submit', (e) => e.preventDefault());
update();
document.documentElement.dataset.ready = 'true';

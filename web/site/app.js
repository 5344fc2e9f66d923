// The page: reads the form, asks the library, shows every quantity, keeps
// the inputs in the address and the profile's marker at the altitude.
import { airdata, atmtable, ussa76, unitTable } from 'atmcalc';
import { formatNumber, parseDecimal, shortest, splitUnit } from './format.js';
import { Dimension, displayUnits, findUnit, prettyUnit, spellings } from './units.js';
import { loadFromUrl, saveToUrl } from './url_state.js';
import { createProfile } from './profile.js';
import { createAirdataPanel, fieldNames } from './airdata_panel.js';
import { createExportPanel, exportNames } from './export_panel.js';

const { differenceToSi, fromSi, toSi, unitBySymbol } = unitTable;
const { commandLine, tableCsv } = atmtable;

window.ussa76 = ussa76;
window.airdata = airdata;
window.atmtable = { tableCsv, commandLine };

const form = document.getElementById('inputs');
const airdataForm = document.getElementById('airdata-inputs');
const exportForm = document.getElementById('export-inputs');
const forms = [form, airdataForm, exportForm];
const errorBox = document.getElementById('error');
const resultsBody = document.querySelector('#results tbody');
const stateNames = ['altitude', 'altitude-unit', 'altitude-kind', 'offset', 'units', 'digits', ...fieldNames,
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

// The limits of the standard in the form's terms, for messages.
const lowest = ussa76.atGeometric(ussa76.minAltitude);
const highest = ussa76.atGeometric(ussa76.maxAltitude);

// A bound shown in the fewest digits (nine at least) that still lie inside
// the standard, so the message never names a number it would refuse.
function shownBound(bound, accepts) {
  for (let digits = 9; digits <= 17; ++digits) {
    const text = formatNumber(bound, digits);
    if (accepts(parseDecimal(text))) return text;
  }
  return shortest(bound);
}

// What a typed value may be, in its unit: "geometric altitudes from -5 to 1000 km".
function rangeMessage(kind, unit) {
  const quantity = { geometric: 'Z', geopotential: 'H', pressure: 'p', density: 'rho' }[kind];
  const ends = [lowest[quantity], highest[quantity]].map((si) => fromSi(unit, si)).sort((a, b) => a - b);
  const accepts = (x) => stateFor(kind, toSi(unit, x), 0).status === 'ok';
  const what = { geometric: 'geometric altitudes', geopotential: 'geopotential altitudes',
    pressure: 'pressures', density: 'densities' }[kind];
  return `${what} from ${shownBound(ends[0], accepts)} to ${shownBound(ends[1], accepts)} ` +
    `${prettyUnit(unit.symbol)}`;
}

// The standard for a typed value in SI: an altitude, or a pressure or
// density whose altitude it is. An offset day keeps the standard's pressure
// at the pressure altitude, as atmtable's --pressure does.
function stateFor(kind, si, offset) {
  switch (kind) {
    case 'geopotential': return ussa76.atGeopotential(si, offset);
    case 'pressure': {
      const s = ussa76.fromPressure(si);
      return s.status === 'ok' && offset !== 0 ? ussa76.atGeometric(s.Z, offset) : s;
    }
    case 'density': return ussa76.fromDensity(si);
    default: return ussa76.atGeometric(si, offset);
  }
}

class InputError extends Error {}

const typedDimensions = [Dimension.length, Dimension.pressure, Dimension.density];
const allowedUnits = () => `allowed: an altitude in ${spellings(Dimension.length)}; ` +
  `a pressure in ${spellings(Dimension.pressure)}; or a density in ${spellings(Dimension.density)}`;

// The typed value: what kind it is, in SI, and as typed.
function readAltitude() {
  const text = form.elements.altitude.value;
  const parts = splitUnit(text);
  let unit = unitBySymbol(form.elements['altitude-unit'].value);
  if (parts && parts.unit !== '') {
    const found = findUnit(parts.unit);
    if (!found.unit || !typedDimensions.includes(found.unit.dimension)) {
      throw new InputError(`Unknown unit “${parts.unit}” for the altitude; ${allowedUnits()}.`);
    }
    unit = found.unit;
  }
  let kind = form.elements['altitude-kind'].value;
  if (unit.dimension === Dimension.pressure) kind = 'pressure';
  else if (unit.dimension === Dimension.density) kind = 'density';
  else if (unit.symbol === 'FL') kind = 'geopotential';  // pressure altitude, on the standard's scale
  const number = parts ? parseDecimal(parts.number) : NaN;
  if (!Number.isFinite(number)) {
    throw new InputError(`The altitude “${text.trim()}” is not a number; allowed: ` +
      `${rangeMessage(kind, unit)}.`);
  }
  return { kind, si: toSi(unit, number), unit, number };
}

// The ISA offset in kelvin; a typed unit of temperature gives its size
// (10 degF of difference is 10/1.8 K).
function readOffset() {
  const text = form.elements.offset.value;
  const parts = splitUnit(text);
  let unit = unitBySymbol('K');
  if (parts && parts.unit !== '') unit = findUnit(parts.unit, Dimension.temperature).unit;
  const offset = parts && unit ? differenceToSi(unit, parseDecimal(parts.number)) : NaN;
  if (!Number.isFinite(offset)) {
    throw new InputError(`The ISA offset “${text.trim()}” is not a temperature difference; ` +
      `allowed: a number from -${ussa76.maxTemperatureOffset} to ${ussa76.maxTemperatureOffset} K, ` +
      `or with a unit of ${spellings(Dimension.temperature)}.`);
  }
  return offset;
}

// The standard at the form's inputs, or an InputError that says what is allowed.
function compute() {
  const typed = readAltitude();
  const offset = readOffset();
  if (typed.kind === 'density' && offset !== 0) {
    throw new InputError('A density altitude is the standard’s own; allowed: an ISA offset of 0 ' +
      'with a density.');
  }
  const state = stateFor(typed.kind, typed.si, offset);
  switch (state.status) {
    case 'ok':
      return state;
    case 'invalid_offset':
      throw new InputError(`An ISA offset of ${formatNumber(offset, 9)} K is not allowed here; ` +
        'allowed: an offset only below 86 km, keeping the temperature above 0 K, ' +
        `at most ${ussa76.maxTemperatureOffset} K either way.`);
    default:
      throw new InputError(`${formatNumber(typed.number, 9)} ${prettyUnit(typed.unit.symbol)} is ` +
        `outside the standard; allowed: ${rangeMessage(typed.kind, typed.unit)}.`);
  }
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
    describe(z) {
      const s = ussa76.atGeometric(z);
      const units = displayUnits(form.elements.units.value);
      const part = (name) => `${name} ${formatNumber(units[name].fromSi(s[name]), 4)} ${units[name].unit}`;
      return `Z ${formatNumber(z / 1000, 4)} km: ${part('T')}, ${part('p')}, ${part('rho').replace('rho', 'ρ')}`;
    },
  });

const panel = createAirdataPanel(airdataForm);
const exporter = createExportPanel(exportForm, () => {
  let offset = null;
  try {
    offset = readOffset();
  } catch (e) {
    if (!(e instanceof InputError)) throw e;
  }
  return { kind: form.elements['altitude-kind'].value, units: form.elements.units.value, offset };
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

// The page: reads the form, asks the library, shows every quantity, keeps
// the inputs in the address and the profile's marker at the altitude.
import ussa76 from './ussa76.js';
import { formatNumber, parseDecimal, shortest, splitUnit } from './format.js';
import { altitudeUnitOf, altitudeUnits, displayUnits } from './units.js';
import { loadFromUrl, saveToUrl } from './url_state.js';
import { createProfile } from './profile.js';

window.ussa76 = ussa76;

const form = document.getElementById('inputs');
const errorBox = document.getElementById('error');
const resultsBody = document.querySelector('#results tbody');
const stateNames = ['altitude', 'altitude-unit', 'altitude-kind', 'offset', 'units', 'digits'];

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
function shownBound(bound, inward, accepts) {
  for (let digits = 9; digits <= 17; ++digits) {
    const text = formatNumber(bound, digits);
    if (accepts(parseDecimal(text))) return text;
  }
  return formatNumber(inward, 17);
}

function rangeMessage(geopotential, unitName) {
  const perUnit = altitudeUnits[unitName].metres;
  const low = (geopotential ? lowest.H : lowest.Z) / perUnit;
  const high = (geopotential ? highest.H : highest.Z) / perUnit;
  const at = geopotential ? ussa76.atGeopotential : ussa76.atGeometric;
  const accepts = (x) => at(x * perUnit).status === 'ok';
  const kind = geopotential ? 'geopotential' : 'geometric';
  return `${kind} altitudes from ${shownBound(low, high, accepts)} to ` +
    `${shownBound(high, low, accepts)} ${unitName}`;
}

class InputError extends Error {}

// The altitude as typed: metres, whether geopotential, and the unit used.
function readAltitude() {
  const text = form.elements.altitude.value;
  const parts = splitUnit(text);
  let unitName = form.elements['altitude-unit'].value;
  if (parts && parts.unit !== '') {
    const typed = altitudeUnitOf(parts.unit);
    if (typed === null) {
      throw new InputError(`Unknown unit “${parts.unit}” for the altitude; allowed: m, km, ft, FL.`);
    }
    unitName = typed;
  }
  const unit = altitudeUnits[unitName];
  const geopotential = unit.geopotential === true || form.elements['altitude-kind'].value === 'geopotential';
  const number = parts ? parseDecimal(parts.number) : NaN;
  if (!Number.isFinite(number)) {
    throw new InputError(`The altitude “${text.trim()}” is not a number; allowed: ` +
      `${rangeMessage(geopotential, unitName)}.`);
  }
  return { metres: number * unit.metres, geopotential, unitName, number };
}

function readOffset() {
  const text = form.elements.offset.value;
  const parts = splitUnit(text);
  const ok = parts && (parts.unit === '' || parts.unit === 'K');
  const offset = ok ? parseDecimal(parts.number) : NaN;
  if (!Number.isFinite(offset)) {
    throw new InputError(`The ISA offset “${text.trim()}” is not a number of kelvin; allowed: ` +
      `-${ussa76.maxTemperatureOffset} to ${ussa76.maxTemperatureOffset} K.`);
  }
  return offset;
}

// The standard at the form's inputs, or an InputError that says what is allowed.
function compute() {
  const altitude = readAltitude();
  const offset = readOffset();
  const at = altitude.geopotential ? ussa76.atGeopotential : ussa76.atGeometric;
  const state = at(altitude.metres, offset);
  switch (state.status) {
    case 'ok':
      return state;
    case 'invalid offset':
      throw new InputError(`An ISA offset of ${formatNumber(offset, 9)} K is not allowed here; ` +
        'allowed: an offset only below 86 km, keeping the temperature above 0 K, ' +
        `at most ${ussa76.maxTemperatureOffset} K either way.`);
    default:
      throw new InputError(`${formatNumber(altitude.number, 9)} ${altitude.unitName} is ` +
        `outside the standard; allowed: ${rangeMessage(altitude.geopotential, altitude.unitName)}.`);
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

function update() {
  saveToUrl(form, stateNames);
  try {
    const state = compute();
    clearError();
    showState(state);
    profile.setMarker(state.Z);
  } catch (e) {
    if (!(e instanceof InputError)) throw e;
    showError(e.message);
    showState(null);
    profile.setMarker(NaN);
  }
}

loadFromUrl(form, stateNames);
form.addEventListener('input', update);
form.addEventListener('change', update);
form.addEventListener('submit', (e) => e.preventDefault());
update();
document.documentElement.dataset.ready = 'true';

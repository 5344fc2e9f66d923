// A day that is not the standard, for JavaScript: ussa76::Day and airdata's
// altimetry on it. The names are the Python package's (ussa76.Day) in
// camelCase; the altimeter's arguments are the library's description of
// them (dayFunctions), an object of named numbers as airdata's functions
// take, in SI (altitudes geopotential metres, m').
//
//   import { Day } from 'atmcalc';
//   const cold = Day.offset(-35);                   // ISA-35, pressure held
//   cold.trueAltitude({ indicatedAltitude: 914.4, altimeterSetting: 101325,
//                       stationElevation: 0 }).trueAltitude   // 803.33 m'
//   Day.offset(15, { hydrostatic: true }).atPressure(50000).H  // 5864.6 m'
import { wasm, doubles } from './wasm.js';
import { statusNames } from './catalogue.js';
import { dayFunctions, described, take } from './functions.js';
import { number, options } from './arguments.js';
import { readState } from './state.js';

const dayStatuses = statusNames('dayStatus');
const airdataStatuses = statusNames('airdataStatus');
const held = 0;
const hydrostatic = 1;
const standardSeaLevelPressure = 101325;

// The day the module holds now (the last one built), so a Day builds its
// own again only when another was built since.
let current = null;

let valueBlock = doubles(wasm.value_block(), wasm.value_block_size());
function value(info) {
  if (valueBlock.length === 0) valueBlock = doubles(wasm.value_block(), wasm.value_block_size());
  return { status: airdataStatuses[valueBlock[0] | 0], [info.results[0].jsName]: valueBlock[1] };
}

const trueInfo = described('true_altitude', dayFunctions);
const indicatedInfo = described('indicated_altitude', dayFunctions);

export class Day {
  #build;
  #status;

  constructor(build, secret) {
    if (secret !== Day.#made) throw new TypeError('Day: made by Day.standard() or Day.offset(dT, options)');
    this.#build = build;
    this.#status = dayStatuses[build()];
    current = this;
    Object.freeze(this);
  }

  static #made = Symbol('Day');

  // The standard day: every query gives what atGeopotential gives.
  static standard() {
    return new Day(() => wasm.day_standard(), Day.#made);
  }

  // ISA + dT (K), its pressure held at the standard's at each altitude (as
  // atGeometric(z, dT)), or with { hydrostatic: true } carried from
  // seaLevelPressure (Pa, 101325 unless given) at 0 m' through the day's
  // temperatures: the air of a real hot or cold day.
  static offset(dT, settings = undefined) {
    number('Day.offset', 'dT', dT);
    const o = options('Day.offset', settings, ['hydrostatic', 'seaLevelPressure']);
    if (o.hydrostatic !== undefined && typeof o.hydrostatic !== 'boolean') {
      throw new TypeError('Day.offset: hydrostatic must be true or false');
    }
    const p0 = o.seaLevelPressure === undefined ? standardSeaLevelPressure
      : number('Day.offset', 'seaLevelPressure', o.seaLevelPressure);
    const pressure = o.hydrostatic ? hydrostatic : held;
    return new Day(() => wasm.day_offset(dT, pressure, p0), Day.#made);
  }

  // Whether the day was built: "ok", or the library's name of why not
  // (catalogue.dayStatus has its sentence); a day not built answers every
  // query with "invalid_offset".
  get status() { return this.#status; }

  #use() {
    if (current !== this) {
      this.#build();
      current = this;
    }
  }

  // The day at a geometric (m) or geopotential (m') altitude, or at the
  // lowest altitude where its pressure is p (Pa): a State as atGeometric's.
  atGeometric(z) { return this.#state(wasm.day_at_geometric, number('Day.atGeometric', 'z', z)); }
  atGeopotential(h) { return this.#state(wasm.day_at_geopotential, number('Day.atGeopotential', 'h', h)); }
  atPressure(p) { return this.#state(wasm.day_at_pressure, number('Day.atPressure', 'p', p)); }

  #state(query, x) {
    this.#use();
    query(x);
    return readState();
  }

  // The true altitude on this day of an indicated altitude, the altimeter
  // set to altimeterSetting at a station at stationElevation:
  // { status, trueAltitude }, m'.
  trueAltitude(args) {
    const get = take(trueInfo, args);
    this.#use();
    wasm.day_true_altitude(get('indicated_altitude'), get('altimeter_setting'), get('station_elevation'));
    return value(trueInfo);
  }

  // Its inverse: what that altimeter reads at a true altitude:
  // { status, indicatedAltitude }, m'.
  indicatedAltitude(args) {
    const get = take(indicatedInfo, args);
    this.#use();
    wasm.day_indicated_altitude(get('true_altitude'), get('altimeter_setting'), get('station_elevation'));
    return value(indicatedInfo);
  }
}
Object.freeze(Day);
Object.freeze(Day.prototype);

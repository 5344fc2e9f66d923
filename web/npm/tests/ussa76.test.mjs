// The package's ussa76 face, imported by name as a consumer does, against
// the 1976 standard's published values (its tables give five figures).
import assert from 'node:assert/strict';
import test from 'node:test';
import { atGeometric, atGeopotential, fromPressure, quantities, ussa76, Day } from 'atmcalc';

const close = (got, expected, relative) =>
  assert.ok(Math.abs(got / expected - 1) <= relative, `${got} is not ${expected}`);

test('the published values at sea level and at the tropopause', () => {
  const sea = atGeometric(0);
  assert.equal(sea.p, 101325);
  assert.equal(sea.T, 288.15);
  close(sea.rho, 1.2250, 5e-5);
  close(sea.a, 340.29, 5e-5);
  const tropopause = atGeopotential(11000);
  assert.equal(tropopause.T, 216.65);
  close(tropopause.p, 22632, 5e-5);
  close(fromPressure(22632.06).H, 11000, 1e-6);
});

test('every quantity of the table is in each result, and the face is frozen', () => {
  const state = atGeometric(500000);
  for (const q of quantities) assert.ok(q.name in state, q.name);
  assert.ok(Object.isFrozen(ussa76));
  assert.ok(Object.isFrozen(quantities));
});

test('what is not a number is a TypeError; NaN is missing data', () => {
  for (const bad of [null, '', '0', false, [], new Date(0)]) {
    assert.throws(() => atGeometric(bad), TypeError);
  }
  assert.ok(Number.isNaN(atGeometric(NaN).T));
  assert.notEqual(atGeometric(NaN).status, 'ok');
});

test('a day: the offset held or hydrostatic, and the altimeter on it', () => {
  // ISA+15 from 101325 Pa puts 500 hPa at 5864.6 m'; held, the standard's 5574.4 m'.
  const warm = Day.offset(15, { hydrostatic: true });
  assert.equal(warm.status, 'ok');
  assert.ok(Math.abs(warm.atPressure(50000).H - 5864.6) < 0.05);
  assert.ok(Math.abs(Day.offset(15).atPressure(50000).H - 5574.4) < 0.05);
  assert.equal(ussa76.Day, Day);
  // ISA-35 at a sea-level station, the standard's setting: equal pressures
  // lie where the temperatures' ratio to the station's is the same, so the
  // true altitude is h (T0 - 35)/T0. Each Day answers for itself.
  const cold = Day.offset(-35);
  const standard = Day.standard();
  const at = { altimeterSetting: 101325, stationElevation: 0 };
  const ta = cold.trueAltitude({ indicatedAltitude: 914.4, ...at });
  assert.ok(Math.abs(standard.trueAltitude({ indicatedAltitude: 914.4, ...at }).trueAltitude - 914.4) < 1e-9);
  assert.ok(Math.abs(ta.trueAltitude / (914.4 * 253.15 / 288.15) - 1) < 1e-12);
  assert.ok(Math.abs(cold.indicatedAltitude({ trueAltitude: ta.trueAltitude, ...at }).indicatedAltitude - 914.4) < 1e-9);
  // Refusals: the library's day status; unknown names are TypeErrors naming the accepted.
  assert.equal(Day.offset(2000).status, 'invalid_offset');
  assert.equal(Day.offset(2000).atGeometric(0).status, 'invalid_offset');
  assert.throws(() => Day.offset(5, { seaLevel: 1 }), (e) => e instanceof TypeError && e.message.includes('seaLevelPressure'));
  assert.throws(() => cold.trueAltitude({ indicated: 1 }), (e) => e instanceof TypeError && e.message.includes('indicatedAltitude'));
  assert.throws(() => Day.offset('5'), TypeError);
  assert.throws(() => new Day(), TypeError);
  assert.ok(Object.isFrozen(cold));
});

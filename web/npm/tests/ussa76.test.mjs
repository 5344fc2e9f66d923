// The package's ussa76 face, imported by name as a consumer does, against
// the 1976 standard's published values (its tables give five figures).
import assert from 'node:assert/strict';
import test from 'node:test';
import { atGeometric, atGeopotential, fromPressure, quantities, ussa76 } from 'atmcalc';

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

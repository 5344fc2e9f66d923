// The package's air data, grammar and catalogue, imported by name as a
// consumer does, against values worked by hand from the definitions.
import assert from 'node:assert/strict';
import test from 'node:test';
import { airdata, catalogue, functions, isOk, readAirspeed, readQuantity, standardPressure } from 'atmcalc';

test('the standard pressure at sea level and the pitot relations at rest', () => {
  assert.equal(standardPressure(0).pressure, 101325);
  const still = airdata.airspeeds({ pressure: 101325, temperature: 288.15, cas: 0 });
  assert.ok(isOk(still));
  assert.equal(still.tas, 0);
  assert.equal(still.impactPressure, 0);
});

test('typed quantities read by the grammar, in SI', () => {
  // 5000 ft is 1524 m (the international foot, 0.3048 m); FL-10 is -1000 ft.
  assert.equal(readQuantity('5000 ft', 'length', 'm').value, 1524);
  const fl = readQuantity('FL-10', 'length', 'm');
  assert.equal(fl.unit, 'FL');
  assert.ok(Math.abs(fl.value + 304.8) < 1e-12);
  assert.equal(readQuantity('15C', 'temperature', 'K').value, 288.15);
  assert.ok(!isOk(readQuantity('5000 parsec', 'length', 'm')));
  assert.throws(() => readQuantity('5', 'lenght', 'm'), TypeError);
  // A bare QNH that is no altimeter setting, with the library's suggestion.
  assert.ok(readQuantity('30.12', 'pressure', 'hPa', 'altimeter_setting').message.includes('30.12inHg'));
});

test('airspeeds and Mach numbers read as a field gives them', () => {
  // 250 kt is 250·1852/3600 m/s; "M0.8" is Mach 0.8 whatever speed is given.
  const cas = readAirspeed('250', 'cas', 'kt');
  assert.equal(cas.speed, 'cas');
  assert.ok(Math.abs(cas.value - 250 * 1852 / 3600) < 1e-12);
  assert.deepEqual([readAirspeed('M0.8', 'tas', 'kt').speed, readAirspeed('M0.8', 'tas', 'kt').value], ['mach', 0.8]);
  assert.equal(readAirspeed('Mach 1.2', 'cas', 'kt').value, 1.2);
  // A Mach number has no unit, and the library says what it should be.
  const wrong = readAirspeed('0.8 kt', 'mach', 'kt');
  assert.equal(wrong.status, 'wrong_dimension');
  assert.equal(wrong.message, 'a Mach number, alone or after M (M0.8)');
  assert.throws(() => readAirspeed('1', 'ias', 'kt'), TypeError);
});

test('the catalogue and the description come from the module, frozen', () => {
  assert.ok(Object.isFrozen(catalogue));
  for (const entries of Object.values(catalogue)) {
    assert.ok(Object.isFrozen(entries));
    entries.forEach((entry, code) => assert.equal(entry.code, code));
  }
  const density = functions.find((f) => f.jsName === 'densityAltitude');
  assert.deepEqual(density.arguments.map((a) => a.jsName), ['pressure', 'temperature', 'dewpoint', 'density']);
  assert.throws(() => airdata.densityAltitude({ pressure: 101325, temperature: 288.15, dew_point: 280 }),
    (e) => e instanceof TypeError && e.message.includes('dew_point') && e.message.includes('dewpoint'));
  const wet = airdata.densityAltitude({ pressure: 101325, temperature: 303.15, dewpoint: 298.15 });
  const dry = airdata.densityAltitude({ pressure: 101325, temperature: 303.15 });
  assert.ok(wet.density < dry.density);
});

test('ICAO\'s cold-temperature correction and the aerodrome deviation, by the formula', () => {
  // (-dT/L0) ln(1 + L0 h/(T0 + L0 h_aero)), dT the deviation at the aerodrome.
  const L0 = -0.0065;
  const cases = [[914.4, 253.15, 0], [1500, 258.15, 600], [300, 230.15, -100]];
  for (const [h, t, e] of cases) {
    const standard = 288.15 + L0 * e;
    const expected = (-(t - standard) / L0) * Math.log(1 + L0 * h / standard);
    const c = airdata.coldTemperatureCorrection({ heightAboveAerodrome: h, aerodromeTemperature: t, aerodromeElevation: e });
    assert.equal(c.status, 'ok');
    assert.ok(Math.abs(c.correction / expected - 1) < 1e-12, `${h} ${t} ${e}`);
    const d = airdata.aerodromeDeviation({ aerodromeTemperature: t, aerodromeElevation: e });
    assert.ok(Math.abs(d.deviation - (t - standard)) < 1e-12);
  }
  assert.equal(airdata.coldTemperatureCorrection({ heightAboveAerodrome: -1, aerodromeTemperature: 253.15,
    aerodromeElevation: 0 }).status, 'out_of_range');
  assert.deepEqual(airdata.dayFunctions.map((f) => f.jsName),
    ['trueAltitude', 'indicatedAltitude', 'coldTemperatureCorrection', 'aerodromeDeviation']);
  assert.throws(() => airdata.coldTemperatureCorrection({ height: 1 }),
    (e) => e instanceof TypeError && e.message.includes('heightAboveAerodrome'));
});

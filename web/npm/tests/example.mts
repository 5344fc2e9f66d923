// A TypeScript program using the package, checked by tsc --noEmit against
// its declarations.
import { atGeometric, atGeopotential, ussa76, type State } from "atmcalc";

const tropopause: State = atGeopotential(11000);
const kelvin: number = tropopause.T;
const status: string = atGeometric(86000, 0).status;
const names: readonly string[] = ussa76.quantities.map((q) => q.name);
export const summary = [kelvin, status, names.length] as const;

// @ts-expect-error: an altitude is a number
atGeometric("11000");

import { airdata, readQuantity, type Airspeeds, type QuantityReading } from "atmcalc";

const speeds: Airspeeds = airdata.airspeeds({ pressure: 69681.7, temperature: 268.338, cas: 128.6 });
const qnh: QuantityReading = readQuantity("29.92inHg", "pressure", "hPa", "altimeter_setting");
const humid: number = airdata.densityAltitude({ pressure: 101325, temperature: 303.15, dewpoint: 290 }).densityAltitude;
export const more = [speeds.impactPressure, qnh.value, humid] as const;

// @ts-expect-error: the dewpoint is one word
airdata.densityAltitude({ pressure: 101325, temperature: 303.15, dew_point: 290 });
// @ts-expect-error: exactly one speed
airdata.airspeeds({ pressure: 69681.7, temperature: 268.338, cas: 128.6, mach: 0.5 });

import { Day, atmtable } from "atmcalc";

const cold: Day = Day.offset(-35, { hydrostatic: true });
const trueAltitude: number = cold.trueAltitude({ indicatedAltitude: 914.4, altimeterSetting: 101325,
  stationElevation: 0 }).trueAltitude;
const correction: number = airdata.coldTemperatureCorrection({ heightAboveAerodrome: 914.4,
  aerodromeTemperature: 253.15, aerodromeElevation: 0 }).correction;
export const day = [trueAltitude, correction, atmtable.numberText(trueAltitude, 6)] as const;

// @ts-expect-error: a Day is made by Day.standard() or Day.offset()
new Day();

// Declarations of the atmcalc package: the 1976 U.S. Standard Atmosphere and
// air data, compiled from the project's C++ libraries to WebAssembly.

/** A status's stable name, the C++ library's own ("ok", "out_of_range", ...). */
export type StatusName = string;

/** The standard at one altitude, SI units; NaN where the standard leaves a
 * quantity undefined, and everywhere when `status` is not "ok". */
export interface State {
  readonly status: StatusName;
  /** geometric altitude, m */ Z: number;
  /** geopotential altitude, m' */ H: number;
  /** kinetic temperature, K */ T: number;
  /** molecular-scale temperature, K */ TM: number;
  /** pressure, Pa */ p: number;
  /** density, kg/m^3 */ rho: number;
  /** acceleration of gravity, m/s^2 */ g: number;
  /** mean molecular weight, kg/kmol */ M: number;
  /** pressure scale height, m */ Hp: number;
  /** specific weight, N/m^3 */ sw: number;
  /** number density, 1/m^3 */ n: number;
  /** mean particle speed, m/s */ V: number;
  /** mean collision frequency, 1/s */ nu: number;
  /** mean free path, m */ L: number;
  /** speed of sound, m/s */ a: number;
  /** dynamic viscosity, Pa s */ mu: number;
  /** kinematic viscosity, m^2/s */ eta: number;
  /** thermal conductivity, W/(m K) */ k: number;
  /** number densities of N2, O, O2, Ar, He and H, 1/m^3 */
  nN2: number; nO: number; nO2: number; nAr: number; nHe: number; nH: number;
}

/** One row of the library's quantity table. */
export interface QuantityInfo {
  readonly name: string;
  readonly description: string;
  readonly siUnit: string;
  readonly usUnit: string;
  readonly usPerSi: number;
}

/** The standard at geometric altitude z, m, on a day `offset` K off it. */
export function atGeometric(z: number, offset?: number): State;
/** The standard at geopotential altitude h, m'. */
export function atGeopotential(h: number, offset?: number): State;
/** The pressure altitude of p, Pa, on a day `offset` K off the standard. */
export function fromPressure(p: number, offset?: number): State;
/** The altitude where the standard's (or that day's) density is rho, kg/m^3. */
export function fromDensity(rho: number, offset?: number): State;
export const quantities: readonly QuantityInfo[];
export const minAltitude: number;
export const maxAltitude: number;
export const maxTemperatureOffset: number;

/** A day that is not the standard: ISA + dT with its pressure held at the
 * standard's at each altitude (the default), or hydrostatic from a
 * sea-level pressure. Altitudes m (geometric) or m' (geopotential), SI. */
export class Day {
  private constructor();
  static standard(): Day;
  static offset(dT: number, options?: { hydrostatic?: boolean; seaLevelPressure?: number }): Day;
  /** "ok", or the library's name of why the day could not be built. */
  readonly status: StatusName;
  atGeometric(z: number): State;
  atGeopotential(h: number): State;
  /** At the lowest altitude where the day's pressure is p, Pa. */
  atPressure(p: number): State;
  /** The true altitude on the day of an indicated altitude, the altimeter
   * set to altimeterSetting (Pa) at a station at stationElevation (m'). */
  trueAltitude(args: { indicatedAltitude: number; altimeterSetting: number; stationElevation: number }):
    Result & { trueAltitude: number };
  indicatedAltitude(args: { trueAltitude: number; altimeterSetting: number; stationElevation: number }):
    Result & { indicatedAltitude: number };
}

export const ussa76: {
  readonly Day: typeof Day;
  readonly atGeometric: typeof atGeometric;
  readonly atGeopotential: typeof atGeopotential;
  readonly fromPressure: typeof fromPressure;
  readonly fromDensity: typeof fromDensity;
  readonly quantities: typeof quantities;
  readonly minAltitude: number;
  readonly maxAltitude: number;
  readonly maxTemperatureOffset: number;
};

/** Whether a result's status is its enumeration's ok. */
export function isOk(result: { readonly status: StatusName }): boolean;

/** One entry of the catalogue: a status's code, stable name and sentence
 * (what it asks of the input; a reading's per dimension). */
export interface CatalogueEntry {
  readonly code: number;
  readonly name: string;
  readonly sentence?: string;
  readonly sentences?: { readonly [dimension: string]: string };
}
/** Every enumeration of the libraries, code -> entry, frozen. */
export const catalogue: {
  readonly [enumeration: string]: readonly CatalogueEntry[];
};

/** airdata::Dimension's names. */
export type DimensionName =
  | "speed" | "pressure" | "temperature" | "length" | "density" | "temperature_difference";

export interface ArgumentDescription {
  readonly name: string;
  readonly jsName: string;
  readonly dimension: DimensionName | null;
  readonly unit: string;
  readonly lowest: number;
  readonly highest: number;
  readonly optional: boolean;
  readonly oneOfGroup: boolean;
}
export interface ResultDescription {
  readonly name: string;
  readonly jsName: string;
  readonly dimension: DimensionName | null;
  readonly unit: string;
}
/** The library's description of the air-data functions. */
export interface FunctionDescription {
  readonly name: string;
  readonly jsName: string;
  readonly description: string;
  readonly arguments: readonly ArgumentDescription[];
  readonly results: readonly ResultDescription[];
}
export const functions: readonly FunctionDescription[];

interface Result { readonly status: StatusName }

export interface Airspeeds extends Result {
  cas: number; eas: number; tas: number; mach: number;
  impactPressure: number; dynamicPressure: number;
}
/** Exactly one of cas, eas, tas (m/s) or mach. */
export type GivenSpeed =
  | { cas: number; eas?: undefined; tas?: undefined; mach?: undefined }
  | { eas: number; cas?: undefined; tas?: undefined; mach?: undefined }
  | { tas: number; cas?: undefined; eas?: undefined; mach?: undefined }
  | { mach: number; cas?: undefined; eas?: undefined; tas?: undefined };
export function airspeeds(args: { pressure: number; temperature: number } & GivenSpeed): Airspeeds;
export function pressureAltitude(pressure: number): Result & { pressureAltitude: number };
export function standardPressure(pressureAltitude: number): Result & { pressure: number };
export function altimeterSetting(args: { stationPressure: number; stationElevation: number }):
  Result & { altimeterSetting: number };
export function indicatedAltitude(args: { pressure: number; altimeterSetting: number }):
  Result & { indicatedAltitude: number };
export function pressureAltitudeFromIndicated(args: { indicatedAltitude: number; altimeterSetting: number }):
  Result & { pressureAltitude: number };
export function densityAltitude(
  args: { pressure: number; temperature: number; dewpoint?: number } | { density: number }):
  Result & { densityAltitude: number; density: number };

/** A typed quantity read by the library's grammar. */
export interface QuantityReading {
  readonly status: StatusName;
  /** SI; NaN unless ok */
  readonly value: number;
  /** the symbol of the unit read in (or of another dimension's); null for none */
  readonly unit: string | null;
  readonly bare: boolean;
  /** the number as typed */
  readonly number: string;
  /** what the text should have been, or why a bare value is implausible; "" otherwise */
  readonly message: string;
  readonly plausibility?: string;
}
export function readQuantity(text: string, dimension: DimensionName, bareUnit?: string | null,
  meaning?: "altimeter_setting" | "air_temperature" | "dewpoint"): QuantityReading;
/** An airspeed read as a speed of the grammar or a Mach number ("M0.8"). */
export interface AirspeedReading {
  readonly status: StatusName;
  /** the speed the text gives: the one given, or "mach" after M */
  readonly speed: "cas" | "eas" | "tas" | "mach";
  /** m/s, or the Mach number; NaN unless ok */
  readonly value: number;
  /** the symbol of the speed's unit; null for a Mach number */
  readonly unit: string | null;
  readonly bare: boolean;
  /** what the text should have been; "" when ok */
  readonly message: string;
}
export function readAirspeed(text: string, given: "cas" | "eas" | "tas" | "mach",
  bareUnit?: string | null): AirspeedReading;
export const maxMach: number;
/** ICAO's cold-temperature correction (PANS-OPS, Doc 8168), m': the
 * aircraft is lower than the altimeter shows by it. */
export function coldTemperatureCorrection(args: { heightAboveAerodrome: number; aerodromeTemperature: number;
  aerodromeElevation: number }): Result & { correction: number };
/** An aerodrome temperature's deviation from the standard's at its elevation, K. */
export function aerodromeDeviation(args: { aerodromeTemperature: number; aerodromeElevation: number }):
  Result & { deviation: number };
/** The altimeter's functions on a day, described as `functions` are. */
export const dayFunctions: readonly FunctionDescription[];

export const airdata: {
  readonly airspeeds: typeof airspeeds;
  readonly pressureAltitude: typeof pressureAltitude;
  readonly standardPressure: typeof standardPressure;
  readonly altimeterSetting: typeof altimeterSetting;
  readonly indicatedAltitude: typeof indicatedAltitude;
  readonly pressureAltitudeFromIndicated: typeof pressureAltitudeFromIndicated;
  readonly densityAltitude: typeof densityAltitude;
  readonly coldTemperatureCorrection: typeof coldTemperatureCorrection;
  readonly aerodromeDeviation: typeof aerodromeDeviation;
  readonly readQuantity: typeof readQuantity;
  readonly readAirspeed: typeof readAirspeed;
  readonly maxMach: number;
  readonly functions: typeof functions;
  readonly dayFunctions: typeof dayFunctions;
  readonly catalogue: typeof catalogue;
  readonly isOk: typeof isOk;
};

/** One row of airdata's table of units. */
export interface Unit {
  readonly index: number;
  readonly symbol: string;
  readonly name: string;
  readonly dimension: DimensionName;
}
export const unitTable: {
  readonly units: readonly Unit[];
  findUnit(spelling: string, dimension?: DimensionName): { unit: Unit | null; other?: Unit };
  unitBySymbol(symbol: string): Unit | undefined;
  toSi(unit: Unit, value: number): number;
  fromSi(unit: Unit, si: number): number;
  differenceToSi(unit: Unit, difference: number): number;
  spellings(dimension: DimensionName): string;
};

/** atmtable's table code: the CSV bytes of `atmtable -f csv -q all`. */
export interface TableSettings {
  kind: "geometric" | "geopotential" | "pressure" | "density";
  lengthUnit: string;
  units: "si" | "us" | "aviation";
  offset: number;
  /** The offset day's pressure from sea level (atmtable's --hydrostatic). */
  hydrostatic?: boolean;
  value: string;
}
export const atmtable: {
  readonly maxRows: number;
  commandLine(settings: TableSettings): string;
  /** atmtable's message for the words of a command (after "atmtable"); "" when it prints its table. */
  commandMessage(words: readonly string[]): string;
  tableCsv(settings: TableSettings): { bytes: Uint8Array; error?: undefined } | { error: string; bytes?: undefined };
  quantityDimension(i: number): number;
  systemUnit(system: "si" | "us" | "aviation", dimension: number): Unit;
  /** x to `digits` significant digits as atmtable's text tables write it (printf's %g). */
  numberText(x: number, digits: number): string;
};

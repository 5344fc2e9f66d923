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
/** The lowest altitude where the standard's pressure is p, Pa. */
export function fromPressure(p: number): State;
/** The lowest altitude where the standard's density is rho, kg/m^3. */
export function fromDensity(rho: number): State;
export const quantities: readonly QuantityInfo[];
export const minAltitude: number;
export const maxAltitude: number;
export const maxTemperatureOffset: number;

export const ussa76: {
  readonly atGeometric: typeof atGeometric;
  readonly atGeopotential: typeof atGeopotential;
  readonly fromPressure: typeof fromPressure;
  readonly fromDensity: typeof fromDensity;
  readonly quantities: typeof quantities;
  readonly minAltitude: number;
  readonly maxAltitude: number;
  readonly maxTemperatureOffset: number;
};

/** Air data: every result has `status` and its values by name, SI. */
export const airdata: { readonly [name: string]: any };
export const unitTable: { readonly [name: string]: any };
export const atmtable: { readonly [name: string]: any };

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

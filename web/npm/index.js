// atmcalc: the 1976 U.S. Standard Atmosphere and air data for JavaScript,
// the project's C++ libraries compiled to WebAssembly, so every number is
// theirs to the last bit. One module for browsers, workers and Node:
//
//   import { atGeometric, airdata } from 'atmcalc';
//   atGeometric(11000).T   // 216.77351270445553, K
export * from './ussa76.js';
export * from './airdata.js';
export { default as ussa76 } from './ussa76.js';
export { default as airdata } from './airdata.js';
export * as unitTable from './unit_table.js';
export * as atmtable from './table_export.js';

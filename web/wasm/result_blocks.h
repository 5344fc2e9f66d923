// The blocks through which the exports give their results: a State
// (ussa76_exports.cpp holds its block) and one airdata Value
// (airdata_exports.cpp), for the day's exports to fill as well.
#ifndef WEB_WASM_RESULT_BLOCKS_H
#define WEB_WASM_RESULT_BLOCKS_H

#include "airdata/airdata.h"
#include "ussa76/ussa76.h"

void put_state(const ussa76::State& s) noexcept;
void put_value(const airdata::Value& v) noexcept;

#endif  // WEB_WASM_RESULT_BLOCKS_H

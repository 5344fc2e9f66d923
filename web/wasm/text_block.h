// The module's text block, through which JavaScript hands texts to the
// exports (units_exports.cpp holds it), and the one reading of command
// words from it.
#ifndef WEB_WASM_TEXT_BLOCK_H
#define WEB_WASM_TEXT_BLOCK_H

#include <string>
#include <vector>

extern "C" char* text_block() noexcept;
extern "C" int text_block_capacity() noexcept;

// The `count` words of a command written into the text block by the page,
// each ended by a NUL, in its first `length` bytes. When they are not
// there (`length` beyond the block, which the page then left unwritten, or
// another number of words than `count`: a word that holds a NUL) there
// are none, and `refusal` says why, as atmtable's messages do.
std::vector<std::string> text_block_words(int length, int count, std::string& refusal);

#endif  // WEB_WASM_TEXT_BLOCK_H
